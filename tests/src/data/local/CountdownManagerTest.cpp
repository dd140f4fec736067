// The countdowns: key regeneration in whole seconds of real time, the timers
// of assignments, gacha, friend battles and the stage, and the refresh codes
// they raise.
#include <gtest/gtest.h>

#include "LocalServicesFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/CountdownManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendBattle.h"
#include "data/player/FriendDB.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/ItemmallData.h"
#include "data/tables/PointQueryTable.h"
#include "engine/App.h"
#include "support/ServiceStandIns.h"

namespace {

using CDT = CountdownManager::CountDownType;
using EUI = TzUI::UIName::EUI;

class Countdowns : public localtest::LocalServices {
protected:
    // The parameters and the treasure row have to be in place before LoadTables, which writes them
    // out and loads them. Parameter 47 is the main key period of 300 s that the regeneration test
    // counts with, and the 0 in parameter 51 is what makes the PvP key period invalid. Row 2301 is
    // the treasure notice that the last test marks as pending.
    void SetUp() override {
        LocalServices::SetUp();
        Parameter(47, "300");
        Parameter(49, "600");
        Parameter(51, "0");
        PointQueryRow treasure;
        treasure.m_ID = 2301;
        treasure.m_Type = eHT_FindTreasure;
        Row<PointQueryTable>(treasure);
        LoadTables();
        me = SignIn(12345);
        countdown = CharacterManager::instance()->CountdownMgr();
        engine::App::Step(0.01f);  // the countdown starts
    }
    // A frame of that many seconds of real time.
    static void Gap(float seconds) { engine::App::Step(seconds); }
    // Frames of those lengths, with the item mall's free gacha cooldown after each.
    static std::vector<double> CooldownAfter(std::initializer_list<float> gaps) {
        // One reading per frame, taken after the frame has run, so the result lines up with the
        // list of gaps index by index.
        std::vector<double> seen;
        for (float gap : gaps) {
            Gap(gap);
            seen.push_back(DB::instance()->ItemmellDB()->GachaCoolDownTime());
        }
        return seen;
    }

    std::shared_ptr<CharData> me;
    CountdownManager* countdown = nullptr;
};

}  // namespace

TEST(CountdownKeyUpdate, KeysGainedAndSecondsToTheNextKey) {
    struct Case {
        float remain, diff, period;
        int added;
        float after;
    };
    // A gap shorter than the remaining time yields no key and is just subtracted. Otherwise the
    // excess over the remaining time is divided by the period: 605 s with 5 left is 600 over, so
    // int(600 / 300) + 1 = 3 keys. Nothing is left over then, and a full period of 300 starts. An
    // excess of exactly 0 already counts as one key.
    const Case cases[] = {
        {10, 1000, 300, 4, 210},  // int(990 / 300) + 1 keys, 300 - 90 to the next
        {10, 4, 300, 0, 6},
        {10, 10, 300, 1, 300},
        {5, 605, 300, 3, 300},
    };
    for (const Case& c : cases) {
        float remain = c.remain;
        // Starting at -1 makes the case that expects 0 fail if KeyUpdate leaves the count
        // unwritten.
        int added = -1;
        CountdownManager::KeyUpdate(c.diff, c.period, remain, added);
        EXPECT_EQ(added, c.added) << c.remain << " " << c.diff;
        EXPECT_FLOAT_EQ(remain, c.after) << c.remain << " " << c.diff;
    }
}

// With 10 s left, a gap of 1000 s is 990 s over, which gives 4 keys and 210 s to the next. 3 + 4
// would be 7, so the maximum of 5 applies. The character's own key time then reads 0 while the
// countdown entry still holds the 210 until the following tick.
TEST_F(Countdowns, MainKeysRegenerateAcrossAClockGap) {
    localtest::RecordingScreen* menu = OpenScreen(EUI::ui_menu);
    int effects = 0;
    tztest::WireStandIn<tztest::MainMenuEffectsStandIn>().showGainKeyEffect = [&] { ++effects; };
    me->SetMainKey(3);
    me->SetMaxMainKey(5);
    countdown->Sync(CDT::eCDT_MainKey, 10);

    Gap(1000.0f);
    EXPECT_EQ(me->MainKey(), 5) << "four keys gained, capped at the maximum";
    EXPECT_EQ(me->MainKeyTime(), 0);
    EXPECT_DOUBLE_EQ(countdown->GetSyncTime(CDT::eCDT_MainKey), 210.0);
    EXPECT_EQ(menu->codes, (std::vector<int>{4, 5}));
    // The effect plays once for the whole gain, not once per key.
    EXPECT_EQ(effects, 1);

    menu->codes.clear();
    Gap(1.0f);
    EXPECT_EQ(countdown->GetSyncTime(CDT::eCDT_MainKey), 0.0) << "full keys keep their entry at 0";
    EXPECT_TRUE(menu->codes.empty());
}

// Compared with the main keys, a tick without a gain raises one code instead of two: 5 for the
// moved timer, but no 4.
TEST_F(Countdowns, KeysWithoutAGainOnlyMoveTheTimer) {
    localtest::RecordingScreen* menu = OpenScreen(EUI::ui_menu);
    me->SetActivitiesKey(3);
    me->SetMaxActivitiesKey(5);
    countdown->Sync(CDT::eCDT_ActivitiesKey, 10);
    Gap(4.0f);
    EXPECT_EQ(me->ActivitiesKey(), 3);
    EXPECT_EQ(me->ActivitiesKeyTime(), 6);
    EXPECT_EQ(menu->codes, (std::vector<int>{5}));
}

TEST_F(Countdowns, AZeroKeyPeriodIsRefusedWithAnError) {
    me->SetPVPKey(1);
    me->SetMaxPVPKey(5);
    countdown->Sync(CDT::eCDT_PVPKey, 10);
    // 20 s run past the 10 s left, so a period is needed to work out the gain. As it is 0, the
    // tick logs an error and leaves both the key count and the timer as they were.
    Gap(20.0f);
    EXPECT_EQ(me->PVPKey(), 1);
    EXPECT_DOUBLE_EQ(countdown->GetSyncTime(CDT::eCDT_PVPKey), 10.0);
    EXPECT_GE(Errors("Key recover period"), 1);
}

TEST_F(Countdowns, TheFractionOfASecondIsKeptForTheNextTick) {
    countdown->Sync(CDT::eCDT_FreeGachaCD, 10);
    EXPECT_EQ(CooldownAfter({2.7f, 0.3f, 0.5f}), (std::vector<double>{8, 7, 7}))
        << "2.7 s count 2, the 0.7 s left and 0.3 s make the third";
}

TEST_F(Countdowns, AGachaTimerRunsOutAndEnds) {
    localtest::RecordingScreen* shop = OpenScreen(EUI::ui_menu);
    countdown->Sync(CDT::eCDT_FreeGachaCD, 3);
    // The timer passes through -1 before it ends, and the cooldown then reads 0 again. Six frames
    // raise just five codes, because an ended timer stops refreshing the screen.
    EXPECT_EQ(CooldownAfter({1, 1, 1, 1, 1, 1}), (std::vector<double>{2, 1, 0, -1, 0, 0}));
    EXPECT_FALSE(countdown->HasSync(CDT::eCDT_FreeGachaCD));
    EXPECT_EQ(shop->codes, (std::vector<int>(5, 37)));
}

TEST_F(Countdowns, ScreenTimersTickWhileTheirScreensAreOpen) {
    localtest::RecordingScreen* menu = OpenScreen(EUI::ui_menu);
    // These entries are synced with 0 and still tick: they raise a code each frame until
    // RemoveSync takes them out, rather than running down to an end.
    countdown->Sync(CDT::eCDT_DailyActivityCD, 0);
    countdown->Sync(CDT::eCDT_GuildWar, 0);
    Gap(1.0f);
    EXPECT_EQ(menu->codes, (std::vector<int>{67, 71}));
    countdown->RemoveSync(CDT::eCDT_DailyActivityCD);
    menu->codes.clear();
    Gap(1.0f);
    EXPECT_EQ(menu->codes, (std::vector<int>{71}));
}

TEST_F(Countdowns, TheStageAndTheFriendBattlesAdvanceByTheElapsedSeconds) {
    localtest::RecordingScreen* menu = OpenScreen(EUI::ui_menu);
    std::vector<float> stage;
    tztest::WireStandIn<tztest::BattleStageStandIn>().tick = [&](float s) { stage.push_back(s); };
    auto raid = std::make_shared<FriendBattle>(77, "Ann", 5, 1000, 600, 0, false, true, 0);
    FriendDB::RaidMap& raids = DB::instance()->FriendDB()->RaidFightingDic();
    // 600 is both the inner key and the raid's starting EndTime, which the 2 s gap lowers to 598.
    raids[77].insert_or_assign(600, raid);
    countdown->Sync(CDT::eCDT_Stage, 0);
    countdown->Sync(CDT::eCDT_FriendBattle, 0);
    Gap(2.0f);
    EXPECT_EQ(raid->EndTime, 598);
    raids.clear();
    Gap(1.0f);
    // The stage receives the elapsed seconds of each tick, 2 and then 1, whether or not there are
    // raids.
    EXPECT_EQ(stage, (std::vector<float>{2, 1}));
    EXPECT_EQ(menu->codes, (std::vector<int>{63})) << "no refresh once the raid table is empty";
}

// Two assignments run side by side. The first holds an item and ends after two ticks, which sends
// one UIPoint request; the second just counts down from 100 to 98. The screen is refreshed on each
// of the three ticks, including the one that sends nothing.
TEST_F(Countdowns, AFinishedTreasureAssignmentAsksForItsNoticeWhileNoneIsPending) {
    StartScripts();
    localtest::RecordingScreen* maze = OpenScreen(EUI::ui_map_maze);
    std::shared_ptr<AssignData> found = CharacterManager::GetHeroAssignedData()->GetHeroAssigned(0);
    found->ItemID = 77;
    found->LeftTime = 2;
    std::shared_ptr<AssignData> running = CharacterManager::GetHeroAssignedData()->GetHeroAssigned(1);
    running->ItemID = 0;
    running->LeftTime = 100;
    countdown->Sync(CDT::eCDT_HeroAssign, 0);

    Gap(1.0f);
    EXPECT_EQ(found->LeftTime, 1);
    EXPECT_TRUE(Sent().empty());
    Gap(1.0f);
    EXPECT_EQ(found->LeftTime, 0);
    EXPECT_EQ(running->LeftTime, 98);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIPoint(23)"}));

    // Point 2301 is the eHT_FindTreasure row from SetUp, so from here on a treasure notice counts
    // as pending. The request list is never cleared, so a size of 1 means that the third tick
    // added nothing.
    CharacterManager::instance()->PointMgr()->AddPointID(2301);
    Gap(1.0f);
    EXPECT_EQ(Sent().size(), 1u) << "the treasure notice is pending";
    EXPECT_EQ(maze->codes, (std::vector<int>{30, 30, 30}));
}
