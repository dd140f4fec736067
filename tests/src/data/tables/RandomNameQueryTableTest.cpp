// Random name parts.
#include <gtest/gtest.h>

#include <memory>

#include <set>

#include "data/tables/RandomNameQueryTable.h"

namespace {
// Builds small name tables in memory, with ids counted up from 1, and draws from them repeatedly
// to pin down which rows can come up. The last row of a type is left out of the draw unless it is
// the only one.
std::unique_ptr<RandomNameQueryTable> Make(std::initializer_list<std::pair<const char*, ERandomNameType>> parts) {
    auto t = std::make_unique<RandomNameQueryTable>();
    int id = 1;
    for (auto [text, type] : parts) {
        RandomNameQueryRow r;
        r.m_ID = id++;
        r.m_Text = text;
        r.m_Type = type;
        t->m_TableData.push_back(r);
    }
    t->RuntimeInitQueryTable();
    return t;
}
}  // namespace

TEST(RandomNameQueryTableTest, LastRowOfATypeIsNeverDrawn) {
    auto t = Make({{"A", eRN_First}, {"X", eRN_Last}, {"B", eRN_First}, {"C", eRN_First}});
    std::set<std::string> seen;
    // With 300 draws both A and B are practically certain to appear, while C, the third row of its
    // type, must not.
    for (int i = 0; i < 300; ++i) seen.insert(t->GetRandom(eRN_First));
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B"}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(t->GetRandom(eRN_Last), "X");
    EXPECT_EQ(t->GetRandom(eRN_None), "");
    EXPECT_EQ(t->GetRandom(7), "");
    // C is still in the list of its type; only the draw passes it over.
    ASSERT_EQ(t->m_RandomNameMap.at(eRN_First).size(), 3u);
    EXPECT_EQ(t->m_RandomNameMap.at(eRN_First)[2]->m_Text, "C");
}

TEST(RandomNameQueryTableTest, TwoRowsAlwaysGiveTheFirst) {
    auto t = Make({{"A", eRN_Last}, {"B", eRN_Last}});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(t->GetRandom(eRN_Last), "A");
}
