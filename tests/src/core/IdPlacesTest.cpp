// The places of a list's entries by id, kept in an open table.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <unordered_map>
#include <vector>

#include "core/IdPlaces.h"

namespace {

// A list of ids and the map of their places the table stands for: an id
// appended once, taken out of the middle (the later places moving up), all
// cleared.
struct MapOfPlaces {
    std::vector<int> list;
    std::unordered_map<int, std::size_t> places;

    bool Append(int id) {
        if (!places.try_emplace(id, list.size()).second) return false;
        list.push_back(id);
        return true;
    }
    // The place the id had; npos when it had none.
    std::size_t Remove(int id) {
        const auto it = places.find(id);
        if (it == places.end()) return IdPlaces::npos;
        const std::size_t at = it->second;
        places.erase(it);
        for (auto& [other, place] : places)
            if (place > at) --place;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        return at;
    }
    std::size_t Find(int id) const {
        const auto it = places.find(id);
        return it != places.end() ? it->second : IdPlaces::npos;
    }
};

}  // namespace

// Appends, repeated ids, removals from anywhere (runs of ids that share a
// home slot included: few ids over many steps) and clears, on both; every
// id read alike after each step.
TEST(IdPlaces, PlacesReadAsAMapOfPlacesOnTheSameChanges) {
    for (const int spread : {40, 3000}) {
        SCOPED_TRACE(spread);
        IdPlaces table;
        MapOfPlaces map;
        std::mt19937 random(7);
        for (int step = 0; step < 6000; ++step) {
            const int id = static_cast<int>(random() % static_cast<unsigned>(spread)) - spread / 4;
            const unsigned op = random() % 100;
            if (op < 60) {
                const bool fresh = map.Append(id);
                ASSERT_EQ(table.Insert(id, map.list.size() - (fresh ? 1 : 0)), fresh) << id;
            } else if (op < 99) {
                const std::size_t had = map.Remove(id);
                ASSERT_EQ(table.EraseShifting(id), had) << id;
            } else {
                map = MapOfPlaces{};
                table.clear();
            }
            ASSERT_EQ(table.size(), map.places.size());
            ASSERT_EQ(table.Find(id), map.Find(id)) << id;
            if (step % 200 == 0) {
                for (int other = -spread / 4; other < spread; ++other) {
                    ASSERT_EQ(table.Find(other), map.Find(other)) << other;
                }
            }
        }
        for (std::size_t i = 0; i < map.list.size(); ++i) {
            EXPECT_EQ(table.Find(map.list[i]), i);
        }
    }
}

TEST(IdPlaces, AnEmptyTableFindsNothingAndRemovesNothing) {
    IdPlaces table;
    EXPECT_EQ(table.Find(0), IdPlaces::npos);
    EXPECT_EQ(table.EraseShifting(5), IdPlaces::npos);
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(table.Insert(0, 0));  // id 0 is an id like any other
    EXPECT_FALSE(table.Insert(0, 3));
    EXPECT_EQ(table.Find(0), 0u);
    table.clear();
    EXPECT_EQ(table.Find(0), IdPlaces::npos);
    EXPECT_TRUE(table.Insert(0, 2));
    EXPECT_EQ(table.Find(0), 2u);
}
