// The read marks' list against the ordered map it stands in for: the same
// marks set, changed and cleared give the same marks in the same order.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "data/local/MarkList.h"
#include "engine/OrderedMap.h"

namespace {

template <class Map>
std::vector<std::pair<int, int>> Contents(const Map& marks) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [id, status] : marks) out.emplace_back(id, status);
    return out;
}

}  // namespace

TEST(MarkList, MarksReadAsTheOrderedMapsOnTheSameChanges) {
    MarkList<int> list;
    engine::OrderedMap<int, int> map;
    // Ids spread, repeated, negative and colliding in the table's low bits;
    // enough of them for the table to grow several times; a clear midway.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int step = 0; step < 6000; ++step) {
        if (step == 2500) {
            list.clear();
            map.clear();
            EXPECT_TRUE(list.empty());
        }
        const std::uint32_t r = next();
        const int id = r % 4 == 0 ? -static_cast<int>(r % 700) : r % 4 == 1 ? static_cast<int>(r % 3000) * 1024
                                                                             : static_cast<int>(r % 5000);
        const int status = static_cast<int>(next() % 4);
        list.insert_or_assign(id, status);
        map.insert_or_assign(id, status);
        const int probe = static_cast<int>(next() % 6000) - 700;
        const int* mine = list.get(probe);
        const int* theirs = map.get(probe);
        ASSERT_EQ(mine != nullptr, theirs != nullptr) << probe;
        if (mine != nullptr) {
            EXPECT_EQ(*mine, *theirs);
        }
    }
    EXPECT_EQ(list.size(), map.size());
    EXPECT_EQ(Contents(list), Contents(map));
    EXPECT_EQ(list.get(0x7fffffff), nullptr);
    MarkList<int> none;
    EXPECT_EQ(none.get(1), nullptr);
}
