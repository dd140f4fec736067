// The sorted indexes tables build over their rows: whatever order the
// entries come in (already in key order or not, keys repeated or not), the
// index holds what a map of the same entries would, a key's entries in the
// order they were added.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "data/tables/FlatIndex.h"

namespace {
struct Added {
    int group;
    int key;
};

struct Case {
    const char* name;
    std::vector<Added> added;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"empty", {}},
        {"one", {{1, 5}}},
        {"in group and key order", {{1, 1}, {1, 2}, {2, 1}, {3, 0}, {3, 7}}},
        {"groups apart", {{2, 1}, {1, 4}, {2, 3}, {1, 2}, {3, 3}}},
        {"keys out of order", {{1, 9}, {1, 3}, {1, 5}}},
        {"key repeated in order", {{1, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 2}}},
        {"key repeated apart", {{1, 4}, {2, 1}, {1, 4}, {1, 2}, {2, 1}, {1, 4}}},
        {"same key in other groups", {{1, 1}, {2, 1}, {3, 1}, {2, 1}}},
    };
    return cases;
}

TEST(FlatGroups, HoldWhatTheMapOfMapsHolds) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The model: per group, the first entry of each key, in the order added.
        std::map<int, std::vector<std::pair<int, int>>> groups;
        std::map<int, std::map<int, int>> seen;
        std::vector<uint32_t> repeatedModel;
        FlatGroups<int, int, int> index;
        for (size_t i = 0; i < c.added.size(); ++i) {
            const Added& a = c.added[i];
            const int value = static_cast<int>(i) * 10;
            index.Add(a.group, a.key, value);
            if (seen[a.group].emplace(a.key, value).second)
                groups[a.group].emplace_back(a.key, value);
            else
                repeatedModel.push_back(static_cast<uint32_t>(i));
        }
        std::vector<uint32_t> repeated;
        index.Build([&](uint32_t place) { repeated.push_back(place); });
        EXPECT_EQ(repeated, repeatedModel);
        EXPECT_EQ(index.GroupCount(), groups.size());
        for (const auto& [group, entries] : groups) {
            const auto* found = index.Find(group);
            ASSERT_NE(found, nullptr) << group;
            const std::vector<std::pair<int, int>> got(found->begin(), found->end());
            EXPECT_EQ(got, entries) << group;
        }
        EXPECT_EQ(index.Find(99), nullptr);
    }
}

TEST(FlatIndex, KeyOrderWithEachKeysEntriesInTheOrderAdded) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::multimap<int, int> model;  // keeps equal keys in insertion order
        FlatIndex<int, int> index;
        for (size_t i = 0; i < c.added.size(); ++i) {
            index.Add(c.added[i].key, static_cast<int>(i));
            model.emplace(c.added[i].key, static_cast<int>(i));
        }
        index.Build();
        std::vector<std::pair<int, int>> got;
        for (const auto& e : index.Entries()) got.emplace_back(e.key, e.value);
        const std::vector<std::pair<int, int>> want(model.begin(), model.end());
        EXPECT_EQ(got, want);
    }
}
TEST(FlatIndex, AKeysEntriesAreFoundAsTheTwoBoundsOfTheKeyFindThem) {
    // Runs of one key of every length up to past a few doubling steps, at
    // the start, the middle and the end, and keys before, between and past.
    for (const int run : {1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 100}) {
        FlatIndex<int, int> index;
        int value = 0;
        for (const int key : {10, 20, 30})
            for (int i = 0; i < (key == 20 ? run : key == 10 ? run + 1 : run + 2); ++i) index.Add(key, value++);
        index.Build();
        const auto entries = index.Entries();
        for (const int key : {5, 10, 15, 20, 25, 30, 35}) {
            const auto first = std::lower_bound(entries.begin(), entries.end(), key,
                                                [](const auto& e, int k) { return e.key < k; });
            const auto last = std::upper_bound(entries.begin(), entries.end(), key,
                                               [](int k, const auto& e) { return k < e.key; });
            const auto found = index.Find(key);
            EXPECT_EQ(found.data(), entries.data() + (first - entries.begin())) << run << " " << key;
            EXPECT_EQ(found.size(), static_cast<size_t>(last - first)) << run << " " << key;
        }
        EXPECT_EQ(index.Find(20).size(), static_cast<size_t>(run));
    }
    EXPECT_TRUE((FlatIndex<int, int>{}.Find(1).empty()));
}
}  // namespace
