// Hint point, marquee and festival tables.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/PointQueryTable.h"
#include "data/tables/RunScrollQueryTable.h"
#include "data/tables/SendTreasureQueryTable.h"

using namespace gametables;

// Loads small hand-written sheets, one string per row with its cells split by bars, and checks
// what three tables make of them. Sheet turns the text into a ready table, and the tests then read
// rows back by id. The hint table is also asked for the ids of a type, which come in row order.
TEST(PointTable, HintIdsByType) {
    auto t = Sheet<PointQueryTable>({"1|hint_1|1|1200|1", "2|hint_2|1|1201|2", "3|hint_3|2|1202|3", "1|again|1|1200|1"});
    ASSERT_NE(t->GetIDs(1), nullptr);
    EXPECT_EQ(*t->GetIDs(1), (std::vector<int>{1, 2, 1}));  // a repeated id appears again
    EXPECT_EQ(*t->GetIDs(2), (std::vector<int>{3}));
    // A type that no row carries gives null and not an empty list, so a caller must check the
    // pointer before reading through it.
    EXPECT_EQ(t->GetIDs(3), nullptr);
    EXPECT_EQ(t->GetDataByID(3)->m_TextIndex, 1202);
    EXPECT_EQ(t->GetDataByID(1)->m_Icon, "hint_1");
}

TEST(RunScrollTable, OneCellPerColumn) {
    auto t = Sheet<RunScrollQueryTable>({"3|5|Arena season two has begun.|202603010000|202605312359"});
    EXPECT_EQ(t->GetDataByID(3)->m_Type, eRST_PVP);
    EXPECT_EQ(t->GetDataByID(3)->m_EndTime, "202605312359");
}

TEST(SendTreasureTable, TreasuresOfARow) {
    auto t = Sheet<SendTreasureQueryTable>({"1|Golden Dragon|Dragon Festival|10|10|60|1|10|100|1000|10002|Gem|500|"
                                            "For the slayer!|10001|Gold|50000|Well fought.||||||||"});
    const SendTreasureQueryRow* row = t->GetDataByID(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Rank4, 1000);
    // After the cell read as m_Rank4 the row goes on in groups of four: id, name, count, message.
    // The eight empty cells at its end make two more entries, so the list has 4 while only two are
    // filled; a blank one has id 0.
    ASSERT_EQ(row->m_SendItemDataList.size(), 4u);
    EXPECT_EQ(row->m_SendItemDataList[0].m_Message, "For the slayer!");
    EXPECT_EQ(row->m_SendItemDataList[1].m_Count, 50000);
    EXPECT_EQ(row->m_SendItemDataList[3].m_ID, 0);
}
