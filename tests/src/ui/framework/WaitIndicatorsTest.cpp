// The loading screen, the two spinners, the patch window and the blocking
// wait overlay, made from the test's built-in templates.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "assets/AssetBundleManager.h"
#include "data/tables/HeroQueryTable.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/TestTables.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/LoadingUI.h"
#include "ui/framework/WaitScreen.h"
#include "ui/framework/WindowPatch.h"

using namespace uitest;
using TzUI::ConnectingRoll;
using TzUI::LoadingRoll;
using TzUI::LoadingUI;
using TzUI::WaitScreen;
using PatchType = TzUI::WindowPatch::WindowPatchType;

namespace {

class WaitIndicators : public UIFramework {
protected:
    void SetUp() override {
        // The base SetUp loads the text table from m_Texts, so the tip texts and the download
        // caption must be in the map before it runs.
        for (int id = TzUI::WindowPatch::kFirstTip; id < TzUI::WindowPatch::kTipEnd; ++id)
            m_Texts[id] = "tip " + std::to_string(id);
        m_Texts[1327] = "Downloading";
        UIFramework::SetUp();
        // The spinners and the loading screen come from this resources root, not from the folder
        // loader; a test that points the root elsewhere gets no window.
        engine::Resources::SetRoot(TZ_SOURCE_DIR "/content/sample/resources");
        // Captured messages let the tests look for the transfer time warning and count missing-row
        // errors.
        engine::Log::SetCapture(true);
    }
    // A hero table with one showcase hero (id 7): the other ids of the
    // showcase's range have no row, as in the sample's table.
    void AddTables(tztest::TestTables& tables) override {
        HeroQueryRow hero;
        hero.m_Id = 7;
        hero.m_HeroStandPic = "stand_7";
        tables.Row<HeroQueryTable>(std::move(hero));
    }
    // Reads the page's own flag, not its visibility in the hierarchy. The spinner must have a
    // page_roll child.
    static bool PageShown(engine::SceneObject* roll) { return roll->FindChild("page_roll")->activeSelf(); }
    // Needs a loading window, as window() is used without a check. A path that is not found counts
    // as not active, so a false result alone does not prove that the page exists.
    static bool Active(const char* path) {
        engine::Ref<engine::SceneObject> n = LoadingUI::window()->gameObject()->FindChild(path);
        return n && n->activeSelf();
    }
    static float DownloadSlider() { return LoadingUI::window()->m_DownLoadSlider->value(); }
    // Sends a progress report through the shared delegate, as the bundle manager's listeners
    // receive it. ui_menu goes in first and carries the percentage; ui_hero's 99 would show on the
    // slider if the listener read another entry. Calling it with no subscriber does nothing.
    static void Progress(float percent) {
        AssetBundles::ProgressMap map;
        map.insert_or_assign("ui_menu", percent);
        map.insert_or_assign("ui_hero", 99.0f);
        AssetBundles::AssetBundleManager::LoadingUpdate()(map);
    }
};

}  // namespace

TEST_F(WaitIndicators, TheTwoSpinnersAreTwoKeptObjectsClosedApart) {
    LoadingRoll::ShowWaitLoading(true);
    ConnectingRoll::ShowWaitLoading(true);
    // These references turn false once their objects are destroyed, which the later checks use to
    // tell a closed spinner from a hidden one.
    engine::Ref<engine::SceneObject> loading = engine::SceneObject::FindByName("window_roll");
    engine::Ref<engine::SceneObject> connecting = engine::SceneObject::FindByName("connecting_roll");
    ASSERT_TRUE(loading && connecting);
    EXPECT_TRUE(PageShown(loading.get()));
    EXPECT_TRUE(PageShown(connecting.get()));
    EXPECT_TRUE(loading->IsKept());
    LoadingRoll::ShowWaitLoading(true);  // one spinner only
    Frame();
    EXPECT_EQ(LoadingRoll::window()->gameObject(), loading.get());

    ConnectingRoll::CloseWaitLoading();
    // Closing clears the flag, but the object goes away with a frame step, so one is run before
    // the reference is checked.
    Frame();
    EXPECT_FALSE(connecting);
    EXPECT_FALSE(ConnectingRoll::IsShow());
    EXPECT_TRUE(loading);
    EXPECT_TRUE(LoadingRoll::IsShow());
    LoadingRoll::ShowWaitLoading(false);
    Frame();
    EXPECT_FALSE(loading);
    EXPECT_FALSE(LoadingRoll::IsShow());
}

TEST_F(WaitIndicators, ASpinnerMadeUnderTheLoadingScreenKeepsItsPageHiddenUntilMadeAgain) {
    LoadingUI::Show(true);
    LoadingRoll::ShowWaitLoading(true);
    // Returns the spinner's object whose page is tested. The loading screen was up when the
    // spinner was made, and that moment decides whether the page is shown.
    engine::SceneObject* roll = LoadingRoll::_LoadPage();
    ASSERT_NE(roll, nullptr);
    EXPECT_FALSE(PageShown(roll));
    LoadingUI::Show(false);
    Frame();
    EXPECT_FALSE(PageShown(roll));  // not revealed when the loading screen goes
    LoadingRoll::CloseWaitLoading();
    // The old spinner must be gone before the next show, because an existing one would be kept
    // with its page still hidden.
    Frame();
    LoadingRoll::ShowWaitLoading(true);
    EXPECT_TRUE(PageShown(LoadingRoll::_LoadPage()));
    // The connecting spinner shows its page under the loading screen too.
    LoadingUI::Show(true);
    ConnectingRoll::ShowWaitLoading(true);
    EXPECT_TRUE(PageShown(ConnectingRoll::_LoadPage()));
}

TEST_F(WaitIndicators, TimedSpinnersCloseOnTimeAndASetFlagIgnoresTheDelayedShow) {
    // The single number is the time until the spinner closes: the frames of 0.6 s and 0.5 s add up
    // to 1.1 s, just past the 1 s asked for.
    LoadingRoll::ShowWaitLoading(1.0f);
    EXPECT_TRUE(LoadingRoll::IsShow());
    LoadingRoll::ShowWaitLoading(0.5f, 6.0f);  // the flag is set: nothing, not even a longer close
    Frame(0.6f);
    EXPECT_TRUE(LoadingRoll::IsShow());
    Frame(0.5f);
    EXPECT_FALSE(LoadingRoll::IsShow());
    // The flag is already clear here; this extra frame lets the object itself go before it is
    // searched by name.
    Frame();
    EXPECT_FALSE(engine::SceneObject::FindByName("window_roll"));
    // With the flag clear, the show happens at once and closes after its seconds.
    LoadingRoll::ShowWaitLoading(5.0f, 2.0f);
    EXPECT_TRUE(engine::SceneObject::FindByName("window_roll"));
    Frame(1.0f);
    EXPECT_TRUE(LoadingRoll::IsShow());
    Frame(1.1f);
    EXPECT_FALSE(LoadingRoll::IsShow());
}

TEST_F(WaitIndicators, ATemporaryCloseBringsTheSpinnerBackOnlyWhenItWasAskedForMeanwhile) {
    LoadingRoll::ShowWaitLoading(true);
    // A temporary close takes the spinner down and clears the flag. Ending it does not restore the
    // earlier state: the first round has no show in between and stays closed, the second has one
    // and brings the spinner back.
    LoadingRoll::TempClose(true);
    Frame();
    EXPECT_FALSE(LoadingRoll::IsShow());
    LoadingRoll::TempClose(false);
    EXPECT_EQ(LoadingRoll::window(), nullptr);
    LoadingRoll::TempClose(true);
    LoadingRoll::ShowWaitLoading(true);
    LoadingRoll::TempClose(false);
    EXPECT_NE(LoadingRoll::window(), nullptr);
}

TEST_F(WaitIndicators, AMissingTemplateLeavesTheFlagSetAndNoIndicator) {
    // The test's temporary directory holds no templates, so making an indicator fails. The flag
    // follows the request and not the window, which is why IsShow and window() disagree below.
    engine::Resources::SetRoot(m_Dir.Path());
    LoadingRoll::ShowWaitLoading(true);
    EXPECT_TRUE(LoadingRoll::IsShow());
    EXPECT_EQ(LoadingRoll::window(), nullptr);
    LoadingUI::ShowDownload(true, true);
    EXPECT_TRUE(LoadingUI::IsShow());
    EXPECT_EQ(LoadingUI::window(), nullptr);
    EXPECT_TRUE(AssetBundles::AssetBundleManager::LoadingUpdate().Empty());  // nothing to follow
    // Reports and patch updates must cope with a missing window, since they can arrive when the
    // screen could not be made.
    Progress(50.0f);
    LoadingUI::UpdatePatchUI("db", 10.0f);
    // Hiding clears the flag even though there is no window to close.
    LoadingUI::ShowDownload(false, true);
    EXPECT_FALSE(LoadingUI::IsShow());
}

TEST_F(WaitIndicators, TheLoadingScreenKeepsItsPageAndFollowsProgressOncePerSubscription) {
    LoadingUI::ShowDownload(true, true);
    ASSERT_NE(LoadingUI::window(), nullptr);
    engine::SceneObject* window = LoadingUI::window()->gameObject();
    EXPECT_EQ(window->name(), "window_loading");
    EXPECT_TRUE(window->IsKept());
    EXPECT_EQ(LoadingUI::window()->type(), PatchType::EWPT_Download);
    // The caption is text 1327, which SetUp put into the table.
    EXPECT_EQ(LoadingUI::window()->m_DownLoadText->text(), "Downloading");
    Progress(40.0f);
    EXPECT_FLOAT_EQ(DownloadSlider(), 40.0f);  // the first entry

    // This show subscribes to the progress reports a second time, so the count goes from one to
    // two. Show(false) takes away one and ShowDownload(false, true) the other; an unmatched show
    // would leave the delegate filled.
    LoadingUI::Show(true);  // the window exists: its page stays
    EXPECT_EQ(LoadingUI::window()->gameObject(), window);
    EXPECT_EQ(LoadingUI::window()->type(), PatchType::EWPT_Download);
    LoadingUI::Show(false);
    // No frame is stepped between showing and hiding, so the logged time is 0.00.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "transfer time:<color=magenta>0.00</color> sec"));
    Frame();
    EXPECT_EQ(LoadingUI::window(), nullptr);
    // One of the two subscriptions is left.
    EXPECT_TRUE(AssetBundles::AssetBundleManager::LoadingUpdate().Contains(
        engine::Delegate<void(const AssetBundles::ProgressMap&)>(&LoadingUI::UpdateLoadingUI)));
    Progress(10.0f);  // no window: nothing
    LoadingUI::ShowDownload(false, true);
    EXPECT_TRUE(AssetBundles::AssetBundleManager::LoadingUpdate().Empty());
    LoadingUI::Show(false);  // not subscribed: nothing
}

TEST_F(WaitIndicators, ADownloadPageWithoutBundlesAndThePatchPage) {
    // The second argument decides whether the page follows bundle progress. With false nothing is
    // subscribed, so the report of 40 leaves the slider at 0.
    LoadingUI::ShowDownload(true, false);
    Progress(40.0f);
    EXPECT_FLOAT_EQ(DownloadSlider(), 0.0f);
    LoadingUI::ShowDownload(false, false);
    // The download window goes in this frame; otherwise the next call would find it and keep its
    // page instead of showing the patch page.
    Frame();

    LoadingUI::ShowObbPatch(true);
    ASSERT_NE(LoadingUI::window(), nullptr);
    EXPECT_TRUE(Active("page_patch"));
    EXPECT_FALSE(Active("page_download"));
    EXPECT_FALSE(Active("page_connect"));
    LoadingUI::UpdatePatchUI("ui_menu", 30.0f);
    EXPECT_EQ(LoadingUI::window()->m_PatchText->text(), "ui_menu");
    EXPECT_FLOAT_EQ(LoadingUI::window()->m_PatchSlider->value(), 30.0f);
    LoadingUI::UpdatePatchUI("ui_hero", -1.0f);  // the text only
    EXPECT_EQ(LoadingUI::window()->m_PatchText->text(), "ui_hero");
    EXPECT_FLOAT_EQ(LoadingUI::window()->m_PatchSlider->value(), 30.0f);
    // Moves the slider alone, the counterpart of the negative percentage above, which changes the
    // text alone.
    LoadingUI::UpdatePatchProgressUI(75.0f);
    EXPECT_FLOAT_EQ(LoadingUI::window()->m_PatchSlider->value(), 75.0f);
}

TEST_F(WaitIndicators, TheDownloadPageShowsOnceTheHeroPictureAndNicknameHaveArrived) {
    LoadingUI::ShowDownload(true, false);
    TzUI::WindowPatch* patch = LoadingUI::window();
    ASSERT_NE(patch, nullptr);
    Frame();
    EXPECT_TRUE(Active("page_connect"));
    EXPECT_FALSE(Active("page_download"));
    // The picture and the nickname are set by hand in place of their loading. The page looks at
    // both when a frame is stepped, so a Frame follows each change.
    patch->m_HeroImg->SetSprite(std::make_shared<engine::Sprite>("hero_0"));
    Frame();
    EXPECT_TRUE(Active("page_connect"));  // the nickname is still missing
    patch->m_HeroTitleText->SetText("The Brave");
    Frame();
    EXPECT_TRUE(Active("page_download"));
    EXPECT_FALSE(Active("page_connect"));
    EXPECT_TRUE(patch->m_HeroImg->enabled());
    // Clearing the nickname must not bring the connect page back: the switch is made once and is
    // not undone.
    patch->m_HeroTitleText->SetText("");
    Frame();
    EXPECT_TRUE(Active("page_download"));  // for good
}

TEST_F(WaitIndicators, ATapChangesTheTipAndTheHeroChangesEverySixtySecondsOfPageTime) {
    LoadingUI::ShowDownload(true, false);
    TzUI::WindowPatch* patch = LoadingUI::window();
    ASSERT_NE(patch, nullptr);
    EXPECT_TRUE(patch->m_HintText->text().empty());
    // The page is revealed for the tap to land.
    patch->m_HeroImg->SetSprite(std::make_shared<engine::Sprite>("hero_0"));
    patch->m_HeroTitleText->SetText("The Brave");
    Frame();
    ASSERT_TRUE(Tap(patch, "page_download/background"));
    const std::string tip = patch->m_HintText->text();
    // rfind from position 0 tests for a prefix. Any tip of the range may come up, so the test
    // checks how the text starts and not which tip it is.
    EXPECT_EQ(tip.rfind("tip 1", 0), 0u) << "[" << tip << "]";

    Frame(1.0f);
    patch->LoadInfo();  // no hero yet: one is chosen now
    EXPECT_GE(patch->heroNum(), 1);
    EXPECT_LE(patch->heroNum(), TzUI::WindowPatch::kHeroCount);
    // Page time stands at 1 s when the first hero is chosen, so the next change is set to 1 + 60 =
    // 61 s.
    EXPECT_FLOAT_EQ(patch->nextTime(), 61.0f);
    for (int k = 0; k < 60; ++k) {
        Frame(1.0f);
        patch->LoadInfo();
    }
    EXPECT_FLOAT_EQ(patch->nextTime(), 61.0f);  // 61 s of page time: not past it yet
    // This step brings page time to 62 s, past the limit of 61, so a new hero is chosen and the
    // limit becomes 62 + 60 = 122 s.
    Frame(1.0f);
    patch->LoadInfo();
    EXPECT_FLOAT_EQ(patch->nextTime(), 122.0f);
    // Progress reports step the showcase too.
    LoadingUI::window()->ShowPage(PatchType::EWPT_Patch);
    patch->LoadInfo();  // only on the download page
    EXPECT_FLOAT_EQ(patch->nextTime(), 122.0f);
}

TEST_F(WaitIndicators, AShowcaseHeroWithoutARowShowsNoPictureAndLogsNoError) {
    LoadingUI::ShowDownload(true, false);
    TzUI::WindowPatch* patch = LoadingUI::window();
    ASSERT_NE(patch, nullptr);
    // Clears what opening the page logged, so that the count below covers the hero changes alone.
    engine::Log::ClearCaptured();
    int withoutRow = 0;
    for (int change = 0; change < 40; ++change) {
        // 61 s is longer than the 60 s a hero stays, so each round is due for a new one.
        Frame(61.0f);
        patch->LoadInfo();
        if (patch->heroNum() != 7) ++withoutRow;
    }
    // Guards the test itself: if each choice had been hero 7, the one with a row, the missing-row
    // case would not have been reached.
    ASSERT_GT(withoutRow, 0);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "找不到ID"), 0);
    EXPECT_FALSE(patch->m_HeroImg->enabled());
}

TEST_F(WaitIndicators, AZeroSecondWaitShowsAndLiftsTheOverlayInOneStep) {
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    WaitScreen* wait = WaitScreen::instance();
    EXPECT_FALSE(wait->IsShown());
    EXPECT_EQ(wait->canvas()->sortingOrder(), 5);
    // The dim layer does not catch touches; a wait blocks input by switching the event system off.
    EXPECT_FALSE(wait->dimLayer()->raycastTarget);
    EXPECT_TRUE(wait->gameObject()->IsKept());
    // The first step of the wait runs inside StartWait. Zero seconds are already over at that
    // step, so the overlay is down and input is back when the call returns.
    wait->StartWait(true, 0.0f);
    EXPECT_FALSE(wait->IsShown());
    EXPECT_TRUE(events->enabled());
}

TEST_F(WaitIndicators, ATimedWaitBlocksInputUntilItEnds) {
    engine::EventSystem* events = engine::EventSystem::current();
    WaitScreen* wait = WaitScreen::instance();
    // The first argument chooses whether the screen is dimmed; input is blocked either way.
    wait->StartWait(false, 2.0f);
    EXPECT_TRUE(wait->IsShown());
    EXPECT_FALSE(wait->dimLayer()->enabled());
    EXPECT_FALSE(events->enabled());
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_NE(wait->cursor()->localRotation().z, 0.0f);  // the cursor turns
    // A new wait replaces it and starts its time again; its first step
    // counts the time of the frame it starts in (0.5 s here).
    wait->StartWait(true, 2.0f);
    EXPECT_TRUE(wait->dimLayer()->enabled());
    Frame(1.0f);
    Frame(0.4f);
    Frame(0.4f);
    EXPECT_TRUE(wait->IsShown());  // 1.9 s at the last check
    // Each step compares the sum so far and then adds its frame's time. The new wait starts with
    // 0.5, reaches 1.5 and 1.9, passes the check at 1.9 and grows to 2.3, so the wait ends at this
    // step whatever its length.
    Frame(0.1f);
    EXPECT_FALSE(wait->IsShown());
    EXPECT_TRUE(events->enabled());
}

TEST_F(WaitIndicators, APredicateWaitAndAStopWithoutAWait) {
    engine::EventSystem* events = engine::EventSystem::current();
    WaitScreen* wait = WaitScreen::instance();
    bool done = false;
    // The predicate holds a reference to done, so the variable must outlive the wait.
    wait->StartWait(true, [&done] { return done; });
    // A predicate wait has no time limit that these 30 s would reach; it ends at the first step
    // after the predicate turns true.
    Frame(30.0f);
    EXPECT_TRUE(wait->IsShown());
    EXPECT_FALSE(events->enabled());
    done = true;
    Frame();
    EXPECT_FALSE(wait->IsShown());
    EXPECT_TRUE(events->enabled());

    // Input is switched off here without a wait. StopWait switches it on all the same, so it also
    // overrides a block set by other code.
    events->SetEnabled(false);
    wait->StopWait();
    EXPECT_TRUE(events->enabled());
    EXPECT_FALSE(wait->IsShown());
}
