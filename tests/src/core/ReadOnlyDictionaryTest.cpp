/*
 * Checks a view that passes reads to a dictionary it does not own and refuses writes by throwing.
 * Most tests wrap an insertion-ordered map, and the last one a hash map.
 */
#include "core/ReadOnlyDictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Dict = engine::OrderedMap<int, std::string>;

TEST(ReadOnlyDictionaryTest, ReadsPassToTheWrappedDictionaryInItsOrder) {
    // The keys are not in numeric order, so the checks below can tell insertion order from sorted
    // order.
    Dict members{{30, "c"}, {10, "a"}, {20, "b"}};
    ReadOnlyDictionary<int, std::string> view(members);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(view.Count(), 3);
    EXPECT_TRUE(view.ContainsKey(10));
    EXPECT_FALSE(view.ContainsKey(40));
    EXPECT_EQ(view[20], "b");
    EXPECT_THROW(view[40], std::out_of_range);
    std::string v = "x";
    EXPECT_TRUE(view.TryGetValue(30, v));
    EXPECT_EQ(v, "c");
    EXPECT_FALSE(view.TryGetValue(40, v));
    // A failed look-up overwrites the output with an empty value; the "c" from the call before is
    // not kept.
    EXPECT_EQ(v, "");
    EXPECT_EQ(view.Keys(), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(view.Values(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(view.Contains({10, "a"}));
    // The key exists, but a pair matches only when its value is equal too.
    EXPECT_FALSE(view.Contains({10, "b"}));
    std::vector<int> walked;
    for (const auto& kv : view) walked.push_back(kv.first);
    EXPECT_EQ(walked, (std::vector<int>{30, 10, 20}));

    std::vector<std::pair<int, std::string>> array(4);
    // Three entries from index 1 fill places 1 to 3 of four. Starting at 2 would need a place 4,
    // so that call throws.
    view.CopyTo(array, 1);
    EXPECT_EQ(array[1], (std::pair<int, std::string>{30, "c"}));
    EXPECT_EQ(array[3], (std::pair<int, std::string>{20, "b"}));
    EXPECT_THROW(view.CopyTo(array, 2), std::out_of_range);
}

TEST(ReadOnlyDictionaryTest, ChangesToTheWrappedDictionaryShowThrough) {
    Dict members{{1, "a"}};
    // The view refers to the dictionary instead of copying it, so the dictionary must outlive the
    // view.
    ReadOnlyDictionary<int, std::string> view(members);
    members[2] = "b";
    members.erase(1);
    EXPECT_EQ(view.Keys(), (std::vector<int>{2}));
}

TEST(ReadOnlyDictionaryTest, EveryWriteFailsAndChangesNothing) {
    Dict members{{1, "a"}};
    ReadOnlyDictionary<int, std::string> view(members);
    const std::vector<std::function<void()>> writes = {
        [&] { view.Add(2, "b"); },      [&] { view.Add({2, "b"}); }, [&] { view.Remove(1); },
        [&] { view.Remove({1, "a"}); }, [&] { view.Set(1, "z"); },   [&] { view.Clear(); },
    };
    for (const auto& write : writes) {
        try {
            write();
            // Reached only when a write returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "write did not fail";
        } catch (const NotSupportedError& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
    }
    EXPECT_EQ(members.size(), 1u);
    // Set, Remove and Clear all aimed at this entry, so its old value shows that they threw before
    // changing anything.
    EXPECT_EQ(members[1], "a");
}

TEST(ReadOnlyDictionaryTest, WrapsAHashMapToo) {
    std::unordered_map<int, int> counts{{1, 5}};
    // The wrapped type has to be named here because it is not the one used by default.
    ReadOnlyDictionary<int, int, std::unordered_map<int, int>> view(counts);
    EXPECT_EQ(view[1], 5);
    EXPECT_EQ(view.Count(), 1);
}

}  // namespace
