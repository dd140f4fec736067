// The daily activity screen, its guide and reward windows, against the
// sample server: the rows of three, an activity's points and finished mark,
// the point bar, the reset countdown, the strip of targets, the claims of a
// target and of claim-all, the reward window and the guides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchieveFixture.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DailyActivityDB.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/ActivityRows.h"
#include "ui/screens/collection/ActivityUI.h"
#include "ui/screens/collection/WindowGuide.h"
#include "ui/screens/collection/WindowReward.h"
#include "ui/screens/guild/GuildComponents.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/mall/GachaUI.h"
#include "ui/screens/mall/MallScreensLink.h"

using collectiontest::AchieveFixture;
using TzUI::ActivityUI;
using TzUI::ElementDailyActivity;
using TzUI::ElementDailyActivityTarget;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// The tests change the client's activity data through Daily() and read the result from the
// screen's rows and targets. Data written before the screen opens is part of its first drawing;
// later changes show after a refresh or a server update.
class Activity : public AchieveFixture {
protected:
    static DailyActivityDB& Daily() { return *CharacterManager::GetDailyActivityDB(); }
    // Collects the visible rows in cell order; hidden cells are left out, so the size of the
    // result is the number of rows on show.
    static std::vector<ElementDailyActivity*> Rows(ActivityUI* screen) {
        std::vector<ElementDailyActivity*> rows;
        for (TzUI::TableViewCellBase* cell : screen->m_ItemList()->Cells())
            if (auto row = cell->gameObject()->GetComponent<ElementDailyActivity>())
                if (cell->gameObject()->activeSelf()) rows.push_back(row.get());
        return rows;
    }
    // Reward ids start at 1 and the strip is indexed from 0, so id 4 is element 3. The id has to
    // name an existing target, as the index is not checked.
    static ElementDailyActivityTarget* Target(ActivityUI* screen, int id) {
        return screen->Targets()[static_cast<std::size_t>(id - 1)].get();
    }
    // Opens the guide without tapping an activity, which makes it usable for activities such as 8
    // and 9 that are not among today's five. The id is set before Init so that Init works on the
    // right activity, and the load hands over nullptr when it fails. The result is valid only
    // after Arrive has let the window load.
    TzUI::WindowGuide* OpenGuide(int activity) {
        TzUI::MainUI::LoadWindowUI<TzUI::WindowGuide>(EUI::window_guide, [activity](TzUI::WindowGuide* window) {
            if (window == nullptr) return;
            window->DailyActivityID = activity;
            window->Init();
        });
        Arrive();
        return MainUI::GetWindowUI<TzUI::WindowGuide>(EUI::window_guide);
    }
};

TEST_F(Activity, SevenActivitiesGiveRowsOfThreeThreeAndOne) {
    // Two more activities on top of the sample five give seven, which split into 3 + 3 + 1. They
    // are added before the screen opens so that its first build includes them.
    Daily().UpdateDailyActivityPoint(6, 1);
    Daily().UpdateDailyActivityPoint(7, 1);
    ActivityUI* screen = OpenActivity();
    ASSERT_NE(screen, nullptr);
    const std::vector<ElementDailyActivity*> rows = Rows(screen);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->DailyActivities.size(), 3u);
    EXPECT_EQ(rows[1]->DailyActivities.size(), 3u);
    ASSERT_EQ(rows[2]->DailyActivities.size(), 1u);
    EXPECT_EQ(rows[2]->DailyActivities[0].TempleID, 7);
    // The last row has a single record, so its two spare places must be hidden rather than show
    // old or blank content.
    EXPECT_TRUE(Shown(rows[2], "element1"));
    EXPECT_FALSE(Shown(rows[2], "element2"));
    EXPECT_FALSE(Shown(rows[2], "element3"));
    EXPECT_EQ(TextOf(rows[0], "element1/txt_action"), "activity1");
    EXPECT_EQ(TextOf(rows[0], "element3/txt_schedule"), "5/20");
    EXPECT_EQ(TextOf(rows[0], "element3/txt_reward"), "5");
    EXPECT_FALSE(Shown(rows[0], "element3/img_finish"));
    EXPECT_TRUE(Shown(rows[0], "element1/img_finish"));
    // 75 points come from the sample five; the two added activities bring 5 more between them, 80
    // in all.
    EXPECT_EQ(ActivityUI::GetTotalActivityPoint(), 75 + 5 + 0);
}

// Points are whole completions times 5, cut at 20. Progress 7 at 2 per completion is 3 completions
// and 15 points, the odd step being lost; 8 gives 4 and exactly 20; 30 would give 75 and is held
// at 20; 1 gives none. An activity counts as finished when its points reach the cap.
TEST_F(Activity, PointsPerCompletionStopAtTheCap) {
    struct Case {
        int progress, points;
        std::string schedule;
        bool finish;
    } cases[] = {{7, 15, "15/20", false}, {8, 20, "20/20", true}, {30, 20, "20/20", true}, {1, 0, "0/20", false}};
    const DailyActivityQueryRow* row = QueryDB::DailyActivity()->GetDataByID(9);
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(ActivityUI::GetActivityPoint(*row, c.progress), c.points) << c.progress;
        // The record takes its progress from the database in init, so the update has to come
        // first.
        Daily().UpdateDailyActivityPoint(9, c.progress);
        TzUI::SlotDailyActivity::DailyActivity record(9);
        ASSERT_TRUE(record.init());
        EXPECT_EQ(record.Schedule, c.schedule) << c.progress;
        EXPECT_EQ(record.Finish, c.finish) << c.progress;
    }
    // A row without a progress per completion gives nothing (no division by 0).
    DailyActivityQueryRow broken;
    broken.m_dailyValue = 5;
    broken.m_dailyValueLimit = 20;
    EXPECT_EQ(ActivityUI::GetActivityPoint(broken, 7), 0);
    // An activity without a table row makes the total 0 and drops out of its row.
    Daily().UpdateDailyActivityPoint(77, 5);
    EXPECT_EQ(ActivityUI::GetTotalActivityPoint(), 0);
    TzUI::SlotDailyActivity::DailyActivity missing(77);
    EXPECT_FALSE(missing.init());
}

// Targets are spaced evenly on the bar however far apart their points are, and the part between
// two targets is filled in proportion. For 20 points the first target (10) is full, then (20 - 10)
// / (30 - 10) = 0.5 of the next tenth, so 0.1 + 0.05 = 0.15. Beyond the last target the bar stays
// put: 75 gives the same 0.3 as 60.
TEST(ActivityBar, EachTargetFillsATenth) {
    const std::vector<int> thresholds{10, 30, 60};
    struct Case {
        int total;
        float value;
    } cases[] = {{0, 0.0f}, {10, 0.1f}, {20, 0.15f}, {60, 0.3f}, {75, 0.3f}, {5, 0.05f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ActivityUI::DetermineSlideValue(c.total, thresholds), c.value) << c.total;
    EXPECT_EQ(ActivityUI::DetermineSlideValue(40, {}), 0.0f);
    // A first target of 0 points is full at 0, not a division by 0.
    EXPECT_FLOAT_EQ(ActivityUI::DetermineSlideValue(0, {0, 10}), 0.1f);
}

// The reset hour 500 means 5:00, second 18000 of the day. At that very second the answer is 0, and
// one second later it is a whole day less one, 86399. Times past one day wrap around first, so
// 17999 + 2 * 86400 again leaves 1.
TEST(ActivityReset, TheTimeLeftNeverGoesBelowZero) {
    struct Case {
        int now, left;
    } cases[] = {{17999, 1}, {18000, 0}, {18001, 86399}, {0, 18000}, {18000 + 86400, 0}, {17999 + 2 * 86400, 1}};
    for (const Case& c : cases) EXPECT_EQ(ActivityUI::SecondsToReset(c.now, 500), c.left) << c.now;
}

TEST_F(Activity, TheResetTextRunsOnTheServerClock) {
    ActivityUI* screen = OpenActivity();
    ASSERT_NE(screen, nullptr);
    // The parts of the text are not padded with zeros: 1 second reads 0:0:1, and 86399 seconds
    // read 23:59:59.
    for (auto [now, text] : {std::pair{17999, "0:0:1"}, std::pair{18000, "0:0:0"}, std::pair{18001, "23:59:59"}}) {
        Me().SetServerTime(1'700'000'000.0);
        Me().SetServerSecondOfDay(now);
        // The clock is moved by hand, so the text is redrawn by an explicit call instead of
        // waiting for the countdown's tick.
        screen->SetRefreshTime();
        EXPECT_EQ(TextOf(screen, "top/area_reset/txt_time"), text) << now;
    }
    // The countdown's tick redraws it every second.
    Me().SetServerTime(1'700'000'000.0);
    Me().SetServerSecondOfDay(17990);
    screen->SetRefreshTime();
    EXPECT_EQ(TextOf(screen, "top/area_reset/txt_time"), "0:0:10");
    Run(3.2f);
    const std::string later = TextOf(screen, "top/area_reset/txt_time");
    // Ten seconds less 3.2 lands between two ticks, so both 8 and 7 are accepted, depending on
    // when the tick falls.
    EXPECT_TRUE(later == "0:0:8" || later == "0:0:7") << later;
}

TEST_F(Activity, TheStripStopsAtItsBorderEitherWay) {
    ActivityUI* screen = OpenActivity();
    ASSERT_NE(screen, nullptr);
    ElementDailyActivityTarget* target = Target(screen, 4);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(screen->DailyActivityRewardContainer);
    // The press at x 100 sets the point from which the first drag is measured.
    target->SetClickHoldDown(100.0f);
    target->SrcollContainer(100.0f + 5000.0f);
    EXPECT_FLOAT_EQ(screen->DailyActivityRewardContainer->localPosition().x, 344.8103f);
    target->SrcollContainer(5050.0f);
    // Each drag is measured from the previous pointer position, not from the press. The pointer
    // went from 5100 back to 5050, so the strip leaves its border by 50 at once; measured from the
    // press it would still be 4950 to the right and stuck at the border.
    EXPECT_FLOAT_EQ(screen->DailyActivityRewardContainer->localPosition().x, 344.8103f - 50.0f);
    target->SrcollContainer(-20000.0f);
    EXPECT_FLOAT_EQ(screen->DailyActivityRewardContainer->localPosition().x, -344.8103f);
    target->SetClickHoldUp();
    EXPECT_FALSE(target->m_IsClickHoldDown);
    // Letting go also clears the start position, so the next press begins from a clean state.
    EXPECT_EQ(target->m_StartX, 0.0f);
}

TEST_F(Activity, AReachedTargetIsClaimedAndShownTakenWhenTheServerSaysSo) {
    ActivityUI* screen = OpenActivity();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen, "area_tabs/num_activity"), "75");
    // Targets 20, 40 and 60 are full, which makes 0.3. The remaining 15 of the 20 points up to 80
    // fill three quarters of the fourth tenth, so the bar stands at 0.375.
    EXPECT_FLOAT_EQ(screen->SliderActivity()->value(), 0.3f + 15.0f / 20.0f * 0.1f);
    EXPECT_EQ(screen->RewardIDs(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(Usable(screen, "bottom/btn_get"));
    ElementDailyActivityTarget* two = Target(screen, 2);
    EXPECT_EQ(TextOf(two, "num_target"), "40");
    // The lit panel marks a target whose points are reached and img_get one whose reward is taken:
    // 2 is lit but not taken, 1 is taken, 4 is not lit yet.
    EXPECT_TRUE(Shown(two, "panel/off/on"));
    EXPECT_FALSE(Shown(two, "img_get"));
    EXPECT_TRUE(Shown(Target(screen, 1), "img_get"));
    EXPECT_FALSE(Shown(Target(screen, 4), "panel/off/on"));
    Sent();
    ASSERT_TRUE(Tap(two, "btn_reward"));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIDailyActivityReward(2)"}));
    // The id leaves the claimable list on the tap, so claim-all will not ask for it again, while
    // the taken mark waits for the server's update.
    EXPECT_EQ(screen->RewardIDs(), (std::vector<int>{3}));
    EXPECT_FALSE(Shown(two, "img_get"));
    ASSERT_TRUE(Net([] { return Daily().CheckDailyReward(2); }));
    Frame();
    EXPECT_TRUE(Shown(Target(screen, 2), "img_get"));
    EXPECT_EQ(screen->RewardIDs(), (std::vector<int>{3}));
    // Claim-all takes the rest and leaves the button disabled.
    CoolDown();
    ASSERT_TRUE(Tap(screen, "bottom/btn_get"));
    // Claim-all sends the single id 0 rather than a list of ids, unlike the achievement screen.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIDailyActivityReward(0)"}));
    ASSERT_TRUE(Net([] { return Daily().CheckDailyReward(3); }));
    Frame();
    EXPECT_TRUE(screen->RewardIDs().empty());
    EXPECT_FALSE(Usable(screen, "bottom/btn_get"));
    EXPECT_TRUE(Shown(Target(screen, 3), "img_get"));
}

TEST_F(Activity, TheServerRefusesARewardNotReached) {
    ActivityUI* screen = OpenActivity();
    ASSERT_NE(screen, nullptr);
    SendData::luaDailyActivityReward(4);  // 80 points, 75 reached
    SendData::luaDailyActivityReward(1);  // taken already
    // The valid claim goes last: waiting for its update gives the two refused ones before it time
    // to be handled.
    SendData::luaDailyActivityReward(3);
    ASSERT_TRUE(Net([] { return Daily().CheckDailyReward(3); }));
    Run(0.5f);
    EXPECT_FALSE(Daily().CheckDailyReward(4));
    // The exact list also shows that claiming 1 a second time did not enter it twice.
    EXPECT_EQ(Daily().m_DailyActivityRewardList, (std::vector<int>{1, 3}));
}

TEST_F(Activity, ATargetNotClaimableOpensTheRewardWindow) {
    ActivityUI* screen = OpenActivity();
    ASSERT_NE(screen, nullptr);
    Sent();
    ASSERT_TRUE(Tap(Target(screen, 1), "btn_reward"));
    Arrive();
    // A target that cannot be claimed opens its window without sending any claim.
    EXPECT_TRUE(Sent().empty());
    auto* window = MainUI::GetWindowUI<TzUI::WindowReward>(EUI::window_reward);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DailyActivityRewardID, 1);
    // A taken reward shows the stamp and its text, and hides both the point line and the claim
    // button. The title is the target's points, 20 for reward 1.
    EXPECT_TRUE(Shown(window, "window/area_rewardinfo/icon_recive"));
    EXPECT_EQ(TextOf(window, "window/area_rewardinfo/txt_success"), "Got it");
    EXPECT_FALSE(Shown(window, "window/area_rewardinfo/num_get01"));
    EXPECT_FALSE(Shown(window, "window/btn_get"));
    EXPECT_EQ(TextOf(window, "window/txt_title"), "20");
    // The first window is closed before the next tap, so that the window found afterwards is the
    // one opened for target 4.
    window->CloseBtnClick();
    Frame();
    // 80 points against the 75 reached: the point line and no stamp.
    ASSERT_TRUE(Tap(Target(screen, 4), "btn_reward"));
    Arrive();
    window = MainUI::GetWindowUI<TzUI::WindowReward>(EUI::window_reward);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "window/area_rewardinfo/num_get01"), "75/80");
    EXPECT_TRUE(Shown(window, "window/area_rewardinfo/num_get01"));
    EXPECT_FALSE(Shown(window, "window/area_rewardinfo/icon_recive"));
    EXPECT_FALSE(Shown(window, "window/area_rewardinfo/txt_success"));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Activity, AnUnfinishedActivityOpensItsGuideToTheGachaTab) {
    // The guide leads to the gacha screen, so the mall's components are registered before anything
    // is opened.
    TzUI::RegisterMallComponents();
    ActivityUI* screen = OpenActivity();
    ASSERT_NE(screen, nullptr);
    ElementDailyActivity* first = Rows(screen).at(0);
    // A finished activity opens nothing.
    ASSERT_TRUE(Tap(first, "element1"));
    Arrive();
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowGuide>(EUI::window_guide), nullptr);
    ASSERT_TRUE(Tap(first, "element3"));
    Arrive();
    auto* guide = MainUI::GetWindowUI<TzUI::WindowGuide>(EUI::window_guide);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->DailyActivityID, 3);
    // The row keeps a reference to the window it opened, and it must be the same one the framework
    // returns.
    EXPECT_EQ(first->WindowGuide.get(), guide);
    EXPECT_EQ(TextOf(guide, "window/txt_title"), "activity3");
    // The two texts count different things that have to agree: one completion out of four, and its
    // 5 points out of 20.
    EXPECT_EQ(TextOf(guide, "window/area_action/num_finish"), "1/4");
    EXPECT_EQ(TextOf(guide, "window/area_action/num_get"), "5/20");
    EXPECT_TRUE(Shown(guide, "window/btn_guide"));
    ASSERT_TRUE(Tap(guide, "window/btn_guide"));
    Arrive();
    // Following the guide closes its window as well as opening the target screen.
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowGuide>(EUI::window_guide), nullptr);
    auto* gacha = MainUI::GetUI<TzUI::GachaUI>(EUI::ui_gacha);
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(gacha->m_GachaTabType, TzUI::EGachaTabType::eGTT_Trophy);
}

TEST_F(Activity, TheGuildGuideWithoutAGuildSearchesAndOpensTheGuildList) {
    TzUI::RegisterGuildComponents();
    ASSERT_NE(OpenActivity(), nullptr);
    TzUI::WindowGuide* guide = OpenGuide(8);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(TextOf(guide, "window/area_action/num_finish"), "0/2");
    Sent();
    guide->GotoFinishTarget();
    // The messages are read before Arrive, so nothing the guild list might send while opening gets
    // mixed in with the guide's own requests.
    const std::vector<std::string> sent = Sent();
    // The search: no name, one page, in order 0 (the scripts' argument table).
    EXPECT_EQ(sent, (std::vector<std::string>{"UIGetFamilyJoin(,2,{1,0})", "UIGetCharApply()"}));
    Arrive();
    auto* join = MainUI::GetUI<TzUI::GuildJoinUI>(EUI::ui_guild_join);
    ASSERT_NE(join, nullptr);
    EXPECT_TRUE(join->m_AllowJoin);
}

TEST_F(Activity, AnActivityWithoutAGuideHidesTheGuideButton) {
    ASSERT_NE(OpenActivity(), nullptr);
    TzUI::WindowGuide* guide = OpenGuide(9);
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(Shown(guide, "window/btn_guide"));
}

TEST_F(Activity, BackOnTheScreenSendsThePendingUpdateFlags) {
    ActivityUI* screen = OpenActivity();
    ASSERT_NE(screen, nullptr);
    // Two flags are joined in one mask, but each goes out as its own message, and the mask must be
    // 0 afterwards so that they are not sent again.
    Me().AddUpdateFlag(eEPUF_Achievement | eEPUF_DailyActivity);
    // Emptying the taken rewards on the client means that finding reward 1 again below can only
    // come from the server's new data.
    Daily().ClearDailyReward();
    Sent();
    screen->Refresh(TzUI::ERefresh::eER_BackRefresh);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIPlayerUpdateFlagManager(1)", "UIPlayerUpdateFlagManager(2)"}));
    EXPECT_EQ(Me().UpdateFlag(), 0u);
    // The server sends the day's data again; the screen redraws on it.
    ASSERT_TRUE(Net([] { return Daily().CheckDailyReward(1); }));
    Frame();
    EXPECT_TRUE(Shown(Target(screen, 1), "img_get"));
}

}  // namespace
