// Level, hero collection and costume tables.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/CostumeQueryTable.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/LevelQueryTable.h"

using namespace gametables;

// Checks level, hero collection and costume tables built from text rows, mostly through figures
// and indexes the tables derive and not just the plain cells. The level table turns its rows into
// love thresholds, the collection table groups heroes and orders them for display, and the costume
// table cuts time texts into parts. Where a repeated key is expected, the test holds back the
// index step and runs it itself to see its result.
TEST(LevelTable, LoveThresholdsProgressAndValue) {
    auto t = Sheet<LevelQueryTable>({"1|0|0|0|100", "2|10|0|10|300", "3|30|0|30|0"});
    // A row's level less one is its love level, and a threshold of 0 adds no entry. Three rows
    // thus give two: 100 for love level 0 and 300 for love level 1.
    EXPECT_EQ(t->m_LoveMapping.size(), 2u);
    // Progress is measured between the previous threshold and this one: (200 - 100) / (300 - 100)
    // = 0.5. Level 0 has none before it, so 50 / 100 is also half, and a level without an entry
    // counts as full.
    EXPECT_FLOAT_EQ(t->GetLovePercent(1, 200), 0.5f);
    EXPECT_FLOAT_EQ(t->GetLovePercent(0, 50), 0.5f);
    EXPECT_FLOAT_EQ(t->GetLovePercent(2, 0), 1.0f);
    EXPECT_EQ(t->GetLoveValue(1, 20), 320);
    EXPECT_EQ(t->GetLoveValue(0, 20), 20);
    // A level above the last entry uses the last threshold, so 5 gives 300 + 20 just as 1 does.
    EXPECT_EQ(t->GetLoveValue(5, 20), 320);
}

TEST(LevelTable, UnsignedExperienceColumns) {
    auto t = Sheet<LevelQueryTable>({"80|100|0|4000000000|0|0|40|3000000000"});
    // Both figures are above 2147483647, the most a signed 32-bit integer holds, so these columns
    // must be read as unsigned.
    EXPECT_EQ(t->GetDataByID(80)->m_HeroExp, 4000000000u);
    EXPECT_EQ(t->GetDataByID(80)->m_FamilyExp, 3000000000u);
}

TEST(LevelTable, RepeatedLoveLevelKeepsTheFirstThreshold) {
    auto t = Sheet<LevelQueryTable>({"2|0|0|0|100", "2|0|0|0|900"}, false);
    EXPECT_FALSE(t->RuntimeInitQueryTable());
    EXPECT_FLOAT_EQ(t->GetLovePercent(1, 50), 0.5f);
    EXPECT_EQ(Errors("Table:等級表 Love Level Repeating:1 In Row:1"), 1);
}

TEST(CollectionTable, GroupsInDisplayOrderWithTheirTitles) {
    auto t = Sheet<HeroCollectQueryTable>({
        "1|1001|2|423|img_a|3|1|1|1|1|1",
        "2|1002|2|999|img_b|1|1|1|1|1|1",
        "3|1003|1|422|img_c|1|1|1|1|1|1",
        "4|1004|2|999|img_d|2|1|1|1|1|1",
        "5|1002|1|422|img_c|2|1|1|1|1|1",
    });
    const auto* group = t->GetGroupHeros(2);
    ASSERT_NE(group, nullptr);
    std::vector<int> sorts;
    for (const HeroCollectQueryRow* r : *group) sorts.push_back(r->m_Sort);
    // The group holds rows 1, 2 and 4 with sort values 3, 1 and 2, so row 1 is shown last although
    // it supplies the title.
    EXPECT_EQ(sorts, (std::vector<int>{1, 2, 3}));
    // Title and image come from the group's first row in row order.
    ASSERT_NE(t->GetGroupData(2), nullptr);
    EXPECT_EQ(t->GetGroupData(2)->BelongName(), 423);
    EXPECT_EQ(t->GetGroupData(2)->BelongImg(), "img_a");
    EXPECT_EQ(t->GetGroupHeros(5), nullptr);
    EXPECT_EQ(t->GetGroupData(5), nullptr);
    EXPECT_EQ(t->GetCollectHeroByGroupID(2, 1003), nullptr);
    ASSERT_NE(t->GetCollectHeroByGroupID(1, 1003), nullptr);
    // The hero of two groups is found in the group met first (group 2).
    ASSERT_NE(t->GetDataByHeroID(1002), nullptr);
    EXPECT_EQ(t->GetDataByHeroID(1002)->m_ID, 2);
    EXPECT_EQ(t->GetDataByHeroID(1003)->m_ID, 3);
    EXPECT_EQ(t->GetDataByHeroID(7777), nullptr);
}

TEST(CostumeTable, TimeCellsAreCutIntoTheirParts) {
    auto t = Sheet<CostumeQueryTable>({"1|2|5|Hat|x|y|201712312359|2018010100"});
    const CostumeQueryRow* row = t->GetDataByID(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_CostumeType, ECostumeType::eCT_Head);
    EXPECT_EQ(row->m_Name, "Hat");
    EXPECT_EQ(row->m_BeginTime.m_Year, 2017);
    EXPECT_EQ(row->m_BeginTime.m_Month, 12);
    EXPECT_EQ(row->m_BeginTime.m_Day, 31);
    EXPECT_EQ(row->m_BeginTime.m_Hour, 23);
    EXPECT_EQ(row->m_BeginTime.m_Min, 59);
    // A shorter text leaves the missing parts 0.
    EXPECT_EQ(row->m_EndTime.m_Year, 2018);
    EXPECT_EQ(row->m_EndTime.m_Hour, 0);
    // The text has ten digits, so its hour is really given as 00 and only the minutes are missing.
    EXPECT_EQ(row->m_EndTime.m_Min, 0);
    EXPECT_FALSE(row->m_IsShow);
    EXPECT_EQ(row->m_LocalLimit, 0);
}
