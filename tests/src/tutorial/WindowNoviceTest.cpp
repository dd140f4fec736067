// The paged picture guide: its pages round at both ends, a neighbour of the
// first page shows the first page, one marker per page, and the field walk
// stops while it is open.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/Ref.h"
#include "tutorial/WindowNovice.h"
#include "ui/framework/MainUI.h"

namespace tutorialtest {
namespace {

using TzUI::WindowNovice;

// Opens the guide through the window loader and keeps it in a member, so that the helpers can read
// its elements after the load callback has returned.
class PictureGuide : public TutorialFixture {
protected:
    // The pages and titles are filled in before Init, which builds the guide from them. If the
    // callback gets no window, its assertion leaves just the callback; the member stays empty and
    // the caller sees null.
    WindowNovice* Open(std::vector<std::string> pictures, std::vector<int> titles) {
        TzUI::MainUI::LoadWindowUI<WindowNovice>(TzUI::UIName::EUI::window_novice, [=, this](WindowNovice* window) {
            ASSERT_NE(window, nullptr);
            window->m_PopOutDatas = pictures;
            window->m_PopOutDatas2 = titles;
            window->Init();
            m_Window = engine::Ref<WindowNovice>(window);
        });
        Arrive();
        return m_Window.get();
    }
    // Lists the picture names in the order of the element list, with "-" for an empty slot.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& element : m_Window->m_PopOutList) out.push_back(element ? element->PopOutImageName : "-");
        return out;
    }
    engine::Ref<WindowNovice> m_Window;
};

// Stepping back from page 0 of three gives page 2 and moves the middle from 0 to -1. Three steps
// forward then take the page through 0 and 1 to 2, and the middle through 0 and 1 back to -1.
TEST_F(PictureGuide, PagesRoundAtBothEndsAndTheWalkStopsWhileItIsOpen) {
    int stops = 0;
    int walks = 0;
    EventNote::Add(EventKeys::STOP_AUTO_PATH_MOVE, EventNote::Message<>::FromCallable([&stops] { ++stops; }));
    EventNote::Add(EventKeys::DO_AUTO_PATH_MOVE, EventNote::Message<>::FromCallable([&walks] { ++walks; }));
    WindowNovice* window = Open({"a", "b", "c"}, {1053, 1055, 1056});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(window->m_PageList.size(), 2u) << "one marker per page beside the template";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "a", "b"})) << "the left neighbour of page 0 shows page 0";
    window->OnPageChange(-1);
    EXPECT_EQ(window->m_NowPage, 2);
    EXPECT_EQ(window->m_NowMid, -1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"c", "a", "a"}));
    window->OnPageChange(1);
    window->OnPageChange(1);
    window->OnPageChange(1);
    EXPECT_EQ(window->m_NowPage, 2);
    EXPECT_EQ(window->m_NowMid, -1) << "the middle element rounds from 1 to -1";
    window->CloseBtn();
    EXPECT_EQ(walks, 1);
}

// With a single page the previous and the next page are both page 0, so the three elements show
// the same picture.
TEST_F(PictureGuide, OnePageMakesNoMarkersAndShowsItEverywhere) {
    WindowNovice* window = Open({"only"}, {1053});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->m_PageList.empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"only", "only", "only"}));
}

}  // namespace
}  // namespace tutorialtest
