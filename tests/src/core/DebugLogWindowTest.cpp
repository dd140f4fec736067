/*
 * Tests a log window with one shared instance that stores every logged line and builds its visible
 * text from those that match the current tag. Log stores the line and appends it to the text if
 * the tag fits, while a change of m_NowTag reaches older lines only through ReGenText. Both calls
 * also move the scroll position towards the newest line.
 */
#include "core/DebugLogWindow.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/ui/Screen.h"

namespace {

TEST(DebugLogWindowTest, StartsHiddenWithTheScreenSize) {
    DebugLogWindow* window = DebugLogWindow::instance();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->enabled());
    EXPECT_FALSE(DebugLogWindow::m_DebugLogEnable());
    EXPECT_EQ(window->m_Width, static_cast<float>(engine::Screen::width()));
    EXPECT_EQ(window->m_Height, static_cast<float>(engine::Screen::height()));
    EXPECT_EQ(window->m_NowTag, eAll);
    DebugLogWindow::SetVisible(true);
    EXPECT_TRUE(window->enabled());
    EXPECT_TRUE(DebugLogWindow::m_DebugLogEnable());
    DebugLogWindow::SetWindowPos(10, 20);
    DebugLogWindow::SetWindowSize(300, 200);
    EXPECT_EQ(window->m_WindowStartPosX, 10.0f);
    EXPECT_EQ(window->m_WindowStartPosY, 20.0f);
    EXPECT_EQ(window->m_Width, 300.0f);
    EXPECT_EQ(window->m_Height, 200.0f);
}

TEST(DebugLogWindowTest, LinesOfTheShownTagAreShownOthersOnlyStored) {
    DebugLogWindow::Log("one", eBattleTag);
    DebugLogWindow* window = DebugLogWindow::instance();
    EXPECT_EQ(window->m_TotalText, "one\n");

    window->m_NowTag = static_cast<EDebugLogTag>(7);  // a tag other than the line's
    DebugLogWindow::Log("two", eBattleTag);
    // The line is stored but not shown, hence two stored lines and one visible.
    EXPECT_EQ(window->m_TotalText, "one\n");
    EXPECT_EQ(window->LogTextList().size(), 2u);

    window->m_NowTag = eBattleTag;
    // Setting the tag alone leaves the text as it was; the rebuild brings in the stored "two".
    window->ReGenText();
    EXPECT_EQ(window->m_TotalText, "one\ntwo\n");
    // As a filter eAll shows every line, but a line tagged eAll is not shown under a narrower
    // filter.
    DebugLogWindow::Log("three", eAll);  // not a battle line
    EXPECT_EQ(window->m_TotalText, "one\ntwo\n");
    window->m_NowTag = eAll;
    window->ReGenText();
    EXPECT_EQ(window->m_TotalText, "one\ntwo\nthree\n");
}

TEST(DebugLogWindowTest, ScrollFollowsTheNewestLineUnlessScrolledFurther) {
    DebugLogWindow* window = DebugLogWindow::instance();
    DebugLogWindow::Log("a", eAll);
    DebugLogWindow::Log("b", eAll);
    // The position grows by 18 per line: two lines give 36, and three give the 54 expected at the
    // end.
    EXPECT_EQ(window->m_ScrollPostiion.y, 36.0f);
    window->m_ScrollPostiion = {5.0f, 500.0f};
    DebugLogWindow::Log("c", eAll);
    // 500 is already past the 54 for three lines, so logging does not pull the view back.
    EXPECT_EQ(window->m_ScrollPostiion.y, 500.0f);
    EXPECT_EQ(window->m_ScrollPostiion.x, 5.0f);
    window->m_ScrollPostiion.y = 0.0f;
    window->ReGenText();
    EXPECT_EQ(window->m_ScrollPostiion.y, 54.0f);
}

TEST(DebugLogWindowTest, ClearEmptiesAndShowsEveryTagAgain) {
    DebugLogWindow::Log("x", eBattleTag);
    DebugLogWindow* window = DebugLogWindow::instance();
    window->m_NowTag = eBattleTag;
    DebugLogWindow::Clear();
    EXPECT_TRUE(window->LogTextList().empty());
    EXPECT_EQ(window->m_TotalText, "");
    // Clear drops the filter too, so later lines of other tags are visible again.
    EXPECT_EQ(window->m_NowTag, eAll);
}

TEST(DebugLogWindowTest, VisibilityFlagIsResetWithTheWorld) {
    DebugLogWindow::SetVisible(true);
    engine::App::ResetWorld();
    EXPECT_FALSE(DebugLogWindow::m_DebugLogEnable());
    // The instance is fetched anew here, since a pointer from before the reset may no longer be
    // valid.
    EXPECT_FALSE(DebugLogWindow::instance()->enabled());
}

}  // namespace
