/*
 * Checks a map that iterates in insertion order while still finding entries by key. Overwriting
 * must keep an entry's place, erasing must keep the order of the rest, and lookups must still work
 * after copies and moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/OrderedMap.h"

using engine::OrderedMap;

namespace {
// Collects keys by iterating, so the result shows the order the map itself yields.
template <class M>
std::vector<std::string> Keys(const M& m) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}
using Keys_t = std::vector<std::string>;
}  // namespace

TEST(EngineOrderedMap, IteratesInInsertionOrderNotHashOrder) {
    OrderedMap<std::string, int> m;
    const Keys_t order = {"zeta", "alpha", "mid", "beta", "omega", "a", "z"};
    // Each value is its insertion index, which is why "mid" gives 2 and "z" gives 6 below.
    for (size_t i = 0; i < order.size(); ++i) m[order[i]] = static_cast<int>(i);
    EXPECT_EQ(Keys(m), order);
    EXPECT_EQ(m.size(), order.size());
    EXPECT_EQ(m.find("mid")->second, 2);
    EXPECT_TRUE(m.contains("beta"));
    EXPECT_FALSE(m.contains("gamma"));
    EXPECT_EQ(m.find("gamma"), m.end());
    EXPECT_EQ(m.get("gamma"), nullptr);
    ASSERT_NE(m.get("z"), nullptr);
    EXPECT_EQ(*m.get("z"), 6);
}

TEST(EngineOrderedMap, AssignKeepsPlaceAndEraseKeepsTheOthersOrder) {
    OrderedMap<std::string, int> m{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_FALSE(m.insert_or_assign("b", 20).second);
    EXPECT_FALSE(m.try_emplace("c", 99).second);  // present: left alone
    EXPECT_EQ(m["c"], 3);
    EXPECT_EQ(m.erase("a"), 1u);
    EXPECT_EQ(m.erase("a"), 0u);
    // An erased key leaves no place behind, so "a" returns after "d" and the bool reports an
    // insertion.
    EXPECT_TRUE(m.insert_or_assign("a", 5).second);  // re-added at the end
    EXPECT_EQ(Keys(m), (Keys_t{"b", "c", "d", "a"}));
    EXPECT_EQ(m["b"], 20);

    // Erasing by iterator returns the entry that followed, here "d".
    auto it = m.erase(m.find("c"));
    EXPECT_EQ(it->first, "d");
    EXPECT_EQ(Keys(m), (Keys_t{"b", "d", "a"}));
    EXPECT_EQ(m["new"], 0);  // default-inserted at the end
    EXPECT_EQ(Keys(m), (Keys_t{"b", "d", "a", "new"}));
    m.clear();
    EXPECT_TRUE(m.empty());
    EXPECT_FALSE(m.contains("b"));
}

TEST(EngineOrderedMap, CopiesAreIndependentAndMovesKeepLookups) {
    OrderedMap<int, std::string> m;
    m[3] = "three";
    m[1] = "one";
    OrderedMap<int, std::string> copy = m;
    // Changes to the copy, an overwrite and an erase, must not reach m.
    copy[1] = "uno";
    copy.erase(3);
    EXPECT_EQ(m[1], "one");
    EXPECT_TRUE(m.contains(3));
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy.find(1)->second, "uno");

    OrderedMap<int, std::string> moved = std::move(m);
    EXPECT_EQ(moved.find(3)->second, "three");
    // Erasing after the move shows that lookup and stored order still agree: without 3, the first
    // key is 1.
    moved.erase(3);
    EXPECT_EQ(moved.begin()->first, 1);
    copy = moved;
    EXPECT_EQ(copy.find(1)->second, "one");
    EXPECT_TRUE(copy == moved);
}
