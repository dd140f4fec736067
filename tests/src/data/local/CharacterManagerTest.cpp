// The character manager facade: display helpers, tower and abyss reach, the
// drops of a map node, the progress checks of the notice points, tutorial
// gating and the lock buttons of a screen.
#include <gtest/gtest.h>

#include "LocalServicesFixture.h"
#include "data/local/CharacterManager.h"
#include "data/player/AchievementDB.h"
#include "data/player/AchievementInfo.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/DailyActivityDB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/ExpeditionData.h"
#include "data/player/ItemData.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/DailyActivityRewardQueryTable.h"
#include "data/tables/ENoviceType.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "engine/Object.h"
#include "support/ServiceStandIns.h"

namespace {

// Signs a player in for each test and offers short ways to add table rows. A test adds its rows
// and parameters first, then calls LoadTables, then uses the static methods of the manager. The
// player's state is changed through me, and the manager's answers follow it.
class Facade : public localtest::LocalServices {
protected:
    void SetUp() override {
        LocalServices::SetUp();
        me = SignIn(12345);
        CharacterManager::instance();
    }
    // The experience is the running total at which the level starts, not the amount needed to pass
    // it.
    void Level(int level, int exp) {
        LevelQueryRow row;
        row.m_Level = level;
        row.m_CharExp = exp;
        Row<LevelQueryTable>(row);
    }
    // A stack limit of 0 means that the item does not stack at all.
    void Item(int id, int stackLimit) {
        ItemQueryRow row;
        row.m_ID = id;
        row.m_StackLimit = stackLimit;
        row.m_LookIcon = "look" + std::to_string(id);
        Row<ItemQueryTable>(row);
    }
    // Tower start 0, end 6, abyss from 100 to 110; the player at tower level 7.
    void TowerTables(const char* rewardRule) {
        // The rule decides what CheckCanGo accepts: with "1" every level up to the next one, with
        // "0" the next one alone.
        Parameter(224, rewardRule);
        Parameter(225, "0");
        Parameter(226, "6");
        Parameter(523, "100");
        Parameter(524, "110");
        LoadTables();
        CharacterManager::GetActiviesData()->SetNowTowerLevel(7);
    }
    // Keeps the order of the list, so a test can tell which stack was filled first.
    static std::vector<int> Amounts(const std::vector<std::shared_ptr<ItemData>>* list) {
        std::vector<int> out;
        for (const auto& item : *list) out.push_back(item->Amount());
        return out;
    }

    std::shared_ptr<CharData> me;
};

}  // namespace

TEST_F(Facade, IconsByIndexAndByGender) {
    // An index from 0 to 13 gives a photo numbered one higher. Any other index tried here falls
    // back to the gender picture: 1 gives char01 and 0 gives char02.
    EXPECT_EQ(CharacterManager::GetCharIcon(14, 1), "char01");
    EXPECT_EQ(CharacterManager::GetCharIcon(-1, 0), "char02");
    EXPECT_EQ(CharacterManager::GetCharIcon(0, 0), "photo01");
    EXPECT_EQ(CharacterManager::GetCharIcon(13, 0), "photo14");
    // With no photo chosen, the gender comes from the first field of the style text: "g" leads to
    // char02 and "b" to char01. A valid icon, as set below, takes precedence over it.
    me->SetIcon(-1);
    me->SetCharacterStyle("g|1|2");
    EXPECT_EQ(CharacterManager::GetCharIcon(), "char02");
    me->SetCharacterStyle("b|1|2");
    EXPECT_EQ(CharacterManager::GetCharIcon(), "char01");
    me->SetIcon(2);
    EXPECT_EQ(CharacterManager::GetCharIcon(), "photo03");
}

TEST_F(Facade, TheExperienceBar) {
    Level(1, 0);
    Level(2, 100);
    Level(3, 300);
    Parameter(67, "3");
    LoadTables();
    struct Case {
        int level, exp;
        float bar;
    };
    // The bar is the share of the way between two level totals. At level 2 with 150 it is (150 -
    // 100) / (300 - 100) = 0.25. The last level and anything above it show a full bar. The order
    // of the cases matters: going from 3 to 7 leaves 3 as the previous level for the check after
    // the loop.
    for (const Case& c : {Case{2, 150, 0.25f}, Case{1, 50, 0.5f}, Case{3, 350, 1.0f}, Case{7, 5, 1.0f}}) {
        me->SetLV(c.level);
        me->SetEXP(c.exp);
        EXPECT_FLOAT_EQ(CharacterManager::GetExpBarValue(), c.bar) << c.level;
    }
    EXPECT_FLOAT_EQ(CharacterManager::GetOldExpBarValue(), 1.0f) << "the previous level 3 is the last one";
    // With the manager gone the bar reads 0, although level 7 gave 1 just before.
    engine::Object::DestroyImmediate(CharacterManager::instance()->gameObject());
    EXPECT_EQ(CharacterManager::GetExpBarValue(), 0.0f);
}

TEST_F(Facade, TowerReachWithTheRewardRule) {
    TowerTables("1");
    EXPECT_TRUE(CharacterManager::CheckCanGo(3)) << "every level up to the next";
    EXPECT_TRUE(CharacterManager::CheckCanGo(8));
    EXPECT_FALSE(CharacterManager::CheckCanGo(9));
    // The tower end limits this maximum but not CheckCanGo: at level 7 that accepts 8, while the
    // maximum stays at 6.
    EXPECT_EQ(CharacterManager::GetCanGoMaxTower(), 6) << "the tower end caps it";
}

TEST_F(Facade, TowerReachWithoutTheRewardRuleAndTheAbyss) {
    TowerTables("0");
    EXPECT_FALSE(CharacterManager::CheckCanGo(3)) << "only the next level";
    EXPECT_TRUE(CharacterManager::CheckCanGo(8));
    EXPECT_FALSE(CharacterManager::CheckCanGo(9));
    // Abyss levels are counted from the start value: 100 + 4 = 104 is the current one, so 105 is
    // next and is the only one of the two accepted. It lies below the end of 110, so no cap
    // applies.
    DB::instance()->ExpeditionDB()->ExpedIdionData->m_NowLevel = 4;
    EXPECT_TRUE(CharacterManager::CheckCanGoAbyss(105));
    EXPECT_FALSE(CharacterManager::CheckCanGoAbyss(104));
    EXPECT_EQ(CharacterManager::GetCanGoMaxAbyss(), 105);
}

TEST_F(Facade, DropsStackUpToTheirLimit) {
    Item(4100, 99);
    Item(4200, 0);
    LoadTables();
    // The second drop first fills the open stack and the rest opens a new one: 90 + 20 = 110
    // becomes 99 and 11.
    CharacterManager::SetItemDropList(4100, 90);
    CharacterManager::SetItemDropList(4100, 20);
    EXPECT_EQ(Amounts(CharacterManager::GetDropItemList()), (std::vector<int>{99, 11}));
    CharacterManager::SetItemFirstDropList(4100, 5);
    EXPECT_EQ(Amounts(CharacterManager::GetDropItemList()), (std::vector<int>{99, 16}));
    EXPECT_TRUE(CharacterManager::GetFirstDropItemList()->empty()) << "stacked onto the ordinary drop";
    // The open ordinary stack of 16 takes 83 to reach 99, and the remaining 117 go to the
    // first-drop list. That entry is not split, even though it exceeds the limit.
    CharacterManager::SetItemFirstDropList(4100, 200);
    EXPECT_EQ(Amounts(CharacterManager::GetFirstDropItemList()), (std::vector<int>{117})) << "one entry for the rest";

    CharacterManager::SetItemDropList(4200, 3);
    CharacterManager::SetItemDropList(4200, 3);
    // Two full stacks of item 4100 and two separate entries of item 4200.
    EXPECT_EQ(CharacterManager::GetDropItemList()->size(), 4u) << "no stack limit, no stacking";
    // Gold is added so that the zero after clearing shows a real change.
    CharacterManager::AddDropGold(30);
    CharacterManager::ClearNodeDrop();
    EXPECT_TRUE(CharacterManager::GetDropItemList()->empty());
    EXPECT_TRUE(CharacterManager::GetFirstDropItemList()->empty());
    EXPECT_EQ(CharacterManager::GetDropGold(), 0);
}

TEST_F(Facade, TheDailyRewardCheck) {
    DailyActivityQueryRow daily;
    daily.m_ID = 11;
    daily.m_activityTypeValue2 = 2;
    daily.m_dailyValue = 10;
    daily.m_dailyValueLimit = 30;
    Row<DailyActivityQueryTable>(daily);
    // The row object is reused, so all other fields carry over from activity 11 and only the
    // divisor becomes 0.
    daily.m_ID = 12;
    daily.m_activityTypeValue2 = 0;  // a damaged row
    Row<DailyActivityQueryTable>(daily);
    DailyActivityRewardQueryRow reward;
    reward.m_ID = 1;
    reward.m_Point = 30;
    Row<DailyActivityRewardQueryTable>(reward);
    LoadTables();
    DailyActivityDB* store = DB::instance()->DailyActivityDB();
    // The division is on whole numbers: 7 / 2 is 3, and 10 * 3 = 30 just meets the 30 points of
    // the reward. With 5 it would be 2 steps and 20 points.
    store->UpdateDailyActivityPoint(11, 7);
    EXPECT_TRUE(CharacterManager::CheckDailyActivityReward()) << "min(10 * (7 / 2), 30) reaches 30";
    store->UpdateDailyReward(1);
    EXPECT_FALSE(CharacterManager::CheckDailyActivityReward()) << "the reward was taken";
    store->ClearDailyReward();
    store->UpdateDailyActivityPoint(99, 50);
    EXPECT_FALSE(CharacterManager::CheckDailyActivityReward()) << "an activity without a row";
    // Removes the points of activity 99, so that the next check sees only the damaged row and a
    // good one. The damaged row is reported as an error and does not keep activity 11 from
    // counting.
    store->ClearDailyActivityPoint();
    store->UpdateDailyActivityPoint(12, 50);
    store->UpdateDailyActivityPoint(11, 7);
    EXPECT_TRUE(CharacterManager::CheckDailyActivityReward());
    EXPECT_GE(Errors("progress step 0"), 1);
}

TEST_F(Facade, TheAchievementCheckSkipsStarsAndHiddenOnes) {
    AchievementQueryRow row;
    row.m_ID = 1;
    row.m_resetType = eAR_OnceAWeek;
    row.m_achievementType = EAchievementType::eAT_NodeStar;
    Row<AchievementQueryTable>(row);
    row.m_ID = 2;
    row.m_achievementType = EAchievementType::eAT_None;
    // A value of 1 hides the achievement and 0 shows it. The same row object is reused, so the
    // value has to be put back to 0 for the third one.
    row.m_achievementShow = 1;
    Row<AchievementQueryTable>(row);
    row.m_ID = 3;
    row.m_achievementShow = 0;
    Row<AchievementQueryTable>(row);
    LoadTables();
    AchievementDB* store = DB::instance()->AchievementDB();
    // All three get the same progress, so only the table rows decide which of them counts.
    for (int id : {1, 2, 3}) store->UpdateAchievement(id, nullptr, std::make_shared<AchievementInfo>(id, 1, 1, 0));
    EXPECT_TRUE(CharacterManager::CheckAchievement(eAR_OnceAWeek));
    // Only the last argument changes, from 0 to 1, and that is enough for achievement 3 to stop
    // counting.
    store->UpdateAchievement(3, nullptr, std::make_shared<AchievementInfo>(3, 1, 1, 1));
    EXPECT_FALSE(CharacterManager::CheckAchievement(eAR_OnceAWeek)) << "only the star and the hidden one are left";
    EXPECT_FALSE(CharacterManager::CheckAchievement(eAR_Once)) << "no rows of that reset type";
}

// A tutorial whose items are missing never shows: asking which one is due
// marks it seen, reports it and gives the next one.
TEST_F(Facade, ATutorialWhosePreconditionsFailIsMarkedSeenAndReported) {
    LoadTables();
    StartScripts();
    tztest::WireStandIn<tztest::TutorialGuideStandIn>().checkNoviceItem = [](ENoviceType type) {
        return type != ENoviceType::eNT_FirstRoll;
    };
    // This query has side effects: it marks the refused tutorial as seen and sends the report
    // before it returns the next one. The second call below finds the mark, so it gives the same
    // answer without sending again.
    EXPECT_EQ(CharacterManager::GetCanUseNoviceTeaching(), ENoviceType::eNT_MissionHero);
    EXPECT_TRUE(CharacterManager::IsNovicelooked(ENoviceType::eNT_FirstRoll));
    EXPECT_EQ(Sent(), std::vector<std::string>{"UINoviceLooked(1)"});
    EXPECT_EQ(CharacterManager::GetCanUseNoviceTeaching(), ENoviceType::eNT_MissionHero);
    EXPECT_EQ(Sent().size(), 1u) << "reported once";
    EXPECT_FALSE(CharacterManager::IsNoviceCanUse(ENoviceType::eNT_HeroLvUp)) << "still locked";
}

TEST_F(Facade, LockButtonsOfAScreen) {
    // A screen with no lock buttons gives an empty list and not an error value.
    EXPECT_TRUE(CharacterManager::GetLockButton("ui_nowhere").empty());
    const std::vector<LockUIButton> equip = CharacterManager::GetLockButton("ui_hero_equip");
    // Stops the test here when the size is wrong, since the lines below index up to 3.
    ASSERT_EQ(equip.size(), 4u);
    EXPECT_EQ(equip[0].m_uiBtnName, "btn_upgrade");
    EXPECT_FALSE(equip[0].m_isLock);
    EXPECT_TRUE(equip[3].m_isLock);
}
