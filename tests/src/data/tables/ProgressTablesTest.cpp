// Achievement, activity, daily activity, daily reward and login reward tables.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/DailyActivityRewardQueryTable.h"
#include "data/tables/LoginRewardQueryTable.h"

using namespace gametables;

namespace {
// Checks the tables behind achievements, activities, daily goals and login rewards, with most of
// the weight on lookups by type, level, day or date. AchievementRow writes an achievement row with
// just the cells the tests vary, and Keys lists the ids in an index. The tests build a table with
// Sheet, then query it; the one with a repeated id runs RuntimeInitQueryTable itself to see it
// fail. Several lookups return true or false and set a pointer the caller passes in, which is null
// after a miss.
std::string AchievementRow(int id, int type, int v1, int v2, const std::string& reward, int dialog, int reset,
                           int start = 0, int end = 0) {
    return std::to_string(id) + "|icon|Name|Text|0|2|" + std::to_string(type) + "|" + std::to_string(v1) + "|" +
           std::to_string(v2) + "|" + reward + "|" + std::to_string(dialog) + "|" + std::to_string(reset) + "|" +
           std::to_string(start) + "|" + std::to_string(end) + "|0|0|0|0|0";
}

// A null map gives an empty list, so the tests check for null directly where a type has no rows.
std::vector<int> Keys(const AchievementQueryTable::AchievementMap* map) {
    std::vector<int> keys;
    if (map)
        for (const auto& [id, row] : *map) keys.push_back(id);
    return keys;
}
}  // namespace

TEST(AchievementTable, RewardsAndIndexes) {
    const std::string a = AchievementRow(1, 11, 5, 0, "1 24001 5:#:2 1 5000", 0, 3),
                      b = AchievementRow(2, 18, 1001, 1, "", 20, 3), c = AchievementRow(3, 18, 1001, 1, "3 10", 21, 1),
                      d = AchievementRow(4, 18, 1001, 2, "#", 0, 1), e = AchievementRow(5, 18, 1001, 3, "", 22, 3);
    auto t = Sheet<AchievementQueryTable>({a, b, c, d, e});
    const AchievementQueryRow* first = t->GetDataByID(1);
    ASSERT_NE(first, nullptr);
    // Colons split the cell into records and spaces split a record into numbers. The "#" between
    // the two rewards makes no record, so "1 24001 5:#:2 1 5000" gives two.
    ASSERT_EQ(first->m_achivementReward.size(), 2u);
    EXPECT_EQ(first->m_achivementReward[1].parameters, (std::vector<int>{2, 1, 5000}));
    EXPECT_TRUE(t->GetDataByID(4)->m_achivementReward.empty());  // a cell without records
    // For this type the two type values serve as hero id and love level, here 1001 and 1.
    EXPECT_EQ(t->GetDataByID(2)->HeroID(), 1001);
    EXPECT_EQ(t->GetDataByID(2)->HeroLoveLV(), 1);

    EXPECT_EQ(Keys(t->GetAchievementByResetType(eAR_Once)), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(Keys(t->GetAchievementByResetType(eAR_OnceAWeek)), (std::vector<int>{3, 4}));
    EXPECT_EQ(t->GetAchievementByResetType(eAR_OnceAMonth), nullptr);
    // The type index takes in all rows of the type, also row 4, which has no dialog and is left
    // out of the story.
    EXPECT_EQ(Keys(t->GetAchievementByType(EAchievementType::eAT_HeroIntimate)), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(t->GetAchievementByType(EAchievementType::eAT_PVPWin), nullptr);

    // Two steps of one hero and level: the first; a step without dialog is not in the story.
    EXPECT_EQ(t->GetHeroLoveDialog(1001, 1), 2);
    EXPECT_EQ(t->GetHeroLoveDialog(1001, 2), 0);
    // The answer is the id of the achievement and not its dialog number: level 3 gives 5, while
    // its dialog cell holds 22.
    EXPECT_EQ(t->GetHeroLoveDialog(1001, 3), 5);
    EXPECT_EQ(t->GetHeroLoveDialog(1002, 1), 0);
    const AchievementQueryTable::LoveStory* story = nullptr;
    ASSERT_TRUE(t->GetHeroLoveDialogs(1001, story));
    ASSERT_NE(story, nullptr);
    // Of the four steps, one repeats level 1 and one has no dialog, which leaves levels 1 and 3.
    EXPECT_EQ(story->size(), 2u);
    EXPECT_FALSE(t->GetHeroLoveDialogs(1002, story));
    // The pointer still held the story of hero 1001 before this call, so a miss must clear it and
    // not just return false.
    EXPECT_EQ(story, nullptr);
}

TEST(AchievementTable, ARepeatedIdIsLoggedAndTheOtherRowsAreStillIndexed) {
    const std::string a = AchievementRow(1, 11, 5, 0, "", 0, 3), b = AchievementRow(1, 11, 6, 0, "", 0, 3),
                      c = AchievementRow(2, 18, 1001, 1, "", 20, 3);
    auto t = Sheet<AchievementQueryTable>({a, b, c}, false);
    EXPECT_FALSE(t->RuntimeInitQueryTable());
    EXPECT_EQ(Errors("Table:功績表 ID Repeating:1 In Row:1"), 1);
    EXPECT_EQ(Keys(t->GetAchievementByType(EAchievementType::eAT_CharacterLevel)), (std::vector<int>{1}));
    // The first row with an id is the one kept: its value is 5, where the repeat has 6.
    EXPECT_EQ(t->GetAchievementByType(EAchievementType::eAT_CharacterLevel)->get(1)[0]->m_achievementTypeValue1, 5);
    EXPECT_EQ(t->GetHeroLoveDialog(1001, 1), 2);
}

TEST(AchievementTable, DateWindowByCalendarDay) {
    // Start and end are dates written as one number, 20260131 for 31 January 2026, and 0 leaves
    // that side open. Both days belong to the window, so row 3, which starts and ends on 20240229,
    // is shown for exactly that day.
    const std::string a = AchievementRow(1, 24, 1, 0, "", 0, 2, 20260131), b = AchievementRow(2, 24, 1, 0, "", 0, 2),
                      c = AchievementRow(3, 24, 1, 0, "", 0, 2, 20240229, 20240229),
                      d = AchievementRow(4, 24, 1, 0, "", 0, 2, -1, 19691231);
    auto t = Sheet<AchievementQueryTable>({a, b, c, d});
    // Times are seconds since 1970 in UTC, so 86400 is one day and a negative value lies before
    // 1970. The case on 1 February guards against comparing the day of the month alone, where 1
    // would seem to come before 31.
    struct Case {
        int id, time;
        bool shown;
    } cases[] = {
        {1, 1769817599, false},  // 2026-01-30 23:59:59, the day before the start
        {1, 1769817600, true},   // the start day itself
        {1, 1769947200, true},   // the first day of the next month
        {1, 1907712000, true},   // years later
        {2, 0, true},            // no dates
        {2, 2147483647, true},
        {3, 1709164800, true},  // a leap day window
        {3, 1709164800 - 1, false},
        {3, 1709164800 + 86400, false},
        {4, -3600, true},  // 1969-12-31
        {4, 0, false},
    };
    for (const Case& k : cases) EXPECT_EQ(t->GetDataByID(k.id)->CheckTime(k.time), k.shown) << k.id << " " << k.time;
}

TEST(ActivitiesTable, DaysAndTimeStamps) {
    auto t = Sheet<ActivitiesQueryTable>({"3|Raid|5|icon|20003|0|0|0|30|60|6;7|202601010500|202612312359|tip|1|2|1.5|-1",
                                          "4|Trial|6|icon|20004|0|0|0|20|60||||tip|0|0|0|0",
                                          "5|Bad|6|icon|0|0|0|0|0|0|1|2026x|-5|tip|0|0|0|0"});
    const ActivitiesQueryRow* raid = t->GetDataByID(3);
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->m_Type, EActiviesType::eAT_Raid);
    EXPECT_EQ(raid->m_Days, (std::vector<int>{6, 7}));
    // Year, month, day, hour and minute form one twelve-digit number, which is too large for 32
    // bits.
    EXPECT_EQ(raid->m_BeginTime, 202601010500u);
    EXPECT_EQ(raid->m_EndTime, 202612312359u);
    EXPECT_EQ(raid->m_Tip, "tip");
    EXPECT_FLOAT_EQ(raid->m_ModelOffsetY, 1.5f);
    EXPECT_FLOAT_EQ(raid->m_ModelOffsetZ, -1.0f);
    // An empty day cell gives a list with a single 0 and not an empty list, so code that walks the
    // days meets a 0.
    EXPECT_EQ(t->GetDataByID(4)->m_Days, (std::vector<int>{0}));
    EXPECT_EQ(t->GetDataByID(4)->m_BeginTime, 0u);
    // Text that isn't wholly an unsigned number gives 0 and an error: "2026x" is not read as 2026,
    // and "-5" is refused for its sign.
    EXPECT_EQ(t->GetDataByID(5)->m_BeginTime, 0u);
    EXPECT_EQ(Errors("Parse String:2026x To ULong Faild"), 1);
    EXPECT_EQ(Errors("Parse String:-5 To ULong Faild"), 1);
    auto stored = Stored(*t);
    ASSERT_NE(stored, nullptr);
    // The end time must come through Stored whole; a 32-bit member on the way would cut it.
    EXPECT_EQ(stored->m_TableData[0].m_EndTime, 202612312359u);
}

TEST(DailyActivityTable, GoalsByLevelAndKind) {
    auto t = Sheet<DailyActivityQueryTable>({
        "1|icon|10|5|1;3;5|A|c|t|3|0|1|10|10|1|1010",
        "2|icon|0|0|1;2|B|c|t|15|0|1|10|10|0|0",
        "3|icon|8|0||C|c|t|3|0|1|10|10|0|0",
        "4|icon|60|10|7|D|c|t|5|0|1|10|10|5|0",
        "5|icon|9|11|7|E|c|t|5|0|1|10|10|5|0",
    });
    // The third cell is the highest level and the fourth the lowest, both included, and a highest
    // level of 0 means no upper limit. Row 1 (10 and 5) thus appears at 5 and at 10, row 2 still
    // at 70, and row 5, with 9 below 11, at none.
    EXPECT_EQ(t->GetDailyActivityByLv(10), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(t->GetDailyActivityByLv(5), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t->GetDailyActivityByLv(70), (std::vector<int>{2}));
    EXPECT_EQ(t->GetDataByID(1)->m_appearDay, (std::vector<int>{1, 3, 5}));
    // As with the activities, an empty day cell reads as a single 0.
    EXPECT_EQ(t->GetDataByID(3)->m_appearDay, (std::vector<int>{0}));
    EXPECT_EQ(t->GetDataByID(1)->m_guideType, eDAG_Level);
    const DailyActivityQueryTable::GoalMap* goals = nullptr;
    ASSERT_TRUE(t->GetDailyActivityByType(eDAT_MissionComplete, goals));
    std::vector<int> ids;
    for (const auto& [id, row] : *goals) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
    EXPECT_FALSE(t->GetDailyActivityByType(eDAT_GemRefine, goals));
    // The map found above must not remain in the pointer after a type without rows.
    EXPECT_EQ(goals, nullptr);
}

TEST(DailyActivityRewardTable, RewardByPlayerLevel) {
    auto t = Sheet<DailyActivityRewardQueryTable>({"1|20|20|5101|40|5102|60|5103|0|0|0|0"});
    const DailyActivityRewardQueryRow* row = t->GetDataByID(1);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->m_RewardData.size(), 5u);
    // The row holds five pairs of highest level and reward, and a level takes the first pair that
    // reaches it: 20 still gives 5101, 21 gives 5102. Level 61 is past the last real pair, and the
    // unused 0 pairs must not catch it.
    struct Case {
        int level, reward;
    } cases[] = {{1, 5101}, {20, 5101}, {21, 5102}, {41, 5103}, {60, 5103}, {61, 0}};
    for (const Case& c : cases) {
        const DailyActivityRewardData* entry = row->GetRewardByLevel(c.level);
        // Null and an entry with reward 0 count alike here, so the case for 61 accepts either.
        EXPECT_EQ(entry ? entry->m_DailyRewardID : 0, c.reward) << c.level;
    }
}

TEST(LoginRewardTable, GroupsByWeekdayAndDayOfMonth) {
    auto t = Sheet<LoginRewardQueryTable>({
        "1|1|1|0|1|10001|1000",
        "2|1|2|5|1|24001|3",  // both days set: the weekly cycle only
        "3|2|0|7|1|10002|50",
        "4|2|0|7|1|10001|9",  // the first row of a day wins
        "5|3|0|0|1|10001|1",  // neither day: a group without rows in its maps
    });
    const LoginRewardData* weekly = t->GetLoginRewardByGroupID(1);
    ASSERT_NE(weekly, nullptr);
    // The third cell is the key in m_LoginRewardDayData and the fourth in m_LoginRewardWeekData.
    // Row 2 has both, 2 and 5, and is filed only under 2, so the second map stays empty.
    EXPECT_EQ(weekly->m_LoginRewardDayData.size(), 2u);
    EXPECT_TRUE(weekly->m_LoginRewardWeekData.empty());
    EXPECT_EQ((*weekly->m_LoginRewardDayData.get(2))->m_ID, 2);
    const LoginRewardData* monthly = t->GetLoginRewardByGroupID(2);
    ASSERT_NE(monthly, nullptr);
    EXPECT_EQ((*monthly->m_LoginRewardWeekData.get(7))->m_ID, 3);
    const LoginRewardData* empty = t->GetLoginRewardByGroupID(3);
    // Group 3 exists with both maps empty, while group 4, which no row names, gives null. Callers
    // have to allow for both.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->m_LoginRewardDayData.empty());
    EXPECT_TRUE(empty->m_LoginRewardWeekData.empty());
    EXPECT_EQ(t->GetLoginRewardByGroupID(4), nullptr);
}
