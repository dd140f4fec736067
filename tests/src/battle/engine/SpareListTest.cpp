/*
 * Checks two helpers of the battle rules: StableSort against std::stable_sort, and SpareList,
 * whose storage is handed on from a list that has gone out of scope to the next one made.
 */
#include "battle/rules/SpareList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/rules/StableSort.h"

namespace {

using TzTurnBattle::SpareList;
using TzTurnBattle::StableSort;

// Equality includes the starting position, so two tied entries in swapped order make the lists
// differ.
struct Keyed {
    int key;
    int order;  // where it stood before the sort
    bool operator==(const Keyed&) const = default;
};

// Lists of every length around the in-place bound, with many ties.
TEST(BattleStableSortTest, SortsAsStdStableSortKeepingTiesInOrder) {
    for (int n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        std::vector<Keyed> list;
        // Keys run from -2 to 3, so ties are frequent: k = 0 gives 3 - 2 = 1, and k = 2 gives 17 %
        // 4 = 1 as well.
        for (int k = 0; k < n; ++k) list.push_back({(k * 7 + 3) % 4 - (k % 3 == 0 ? 2 : 0), k});
        std::vector<Keyed> expected = list;
        auto less = [](const Keyed& a, const Keyed& b) { return a.key < b.key; };
        std::stable_sort(expected.begin(), expected.end(), less);
        StableSort(list.begin(), list.end(), less);
        EXPECT_EQ(list, expected);
    }
}

TEST(BattleSpareListTest, ListsComeBackEmptyWithTheirRoomAndNestedOnesAreDistinct) {
    std::size_t room = 0;
    const int* storage = nullptr;
    {
        // The inner scope ends this list's life before the next one is made; only its capacity and
        // address are kept for comparison.
        SpareList<int> first;
        first->assign({1, 2, 3, 4, 5});
        room = first->capacity();
        storage = first->data();
    }
    SpareList<int> again;
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), room);
    EXPECT_EQ(again->data(), storage);
    // Made while the other list is still in use, so it must get storage of its own.
    SpareList<int> nested;
    nested->push_back(9);
    EXPECT_NE(nested->data(), again->data());
    EXPECT_TRUE(again->empty());
}

}  // namespace
