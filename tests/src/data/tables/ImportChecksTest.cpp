// The quick answers the import and the asset reader give per cell: whether
// an enumeration defines a value (the same answer however often and in
// whatever order values are asked), and whether a cell position is one a
// row type imports itself (whether the position is small or large, after
// adds, removals and a reset).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/tables/EBioType.h"
#include "data/tables/IQueryData.h"
#include "data/tables/QueryColumns.h"
#include "engine/Log.h"

namespace {
TEST(EnumValueDefined, AnswersAsTheEnumerationDoesInAnyOrder) {
    struct Asked {
        int value;
        bool defined;
    };
    // Defined: 0 to 10, 999 and 1000. Values asked again after others, small
    // and large, defined and not.
    const std::vector<Asked> asked = {
        {2, true},      {11, false}, {2, true},     {63, false}, {64, false}, {999, true},  {1000, true},
        {999, true},    {500, false}, {-1, false},  {11, false}, {0, true},   {10, true},   {1000, true},
        {-1000, false}, {3, true},   {1001, false}, {63, false}, {2, true},   {999, true},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Asked& a : asked) {
            EXPECT_EQ(EnumValueDefined(static_cast<EBioType>(a.value)), a.defined) << a.value;
            EXPECT_EQ(engine::EnumIsValid(static_cast<EBioType>(a.value)), a.defined) << a.value;
        }
    }
}

TEST(SpecialRowIndex, HoldsThePositionsAddedAndNotTheOnesTakenOut) {
    SpecialRowIndex index{3, 9, 70, -5, 3};
    const auto holds = [&index](std::vector<int> want) {
        for (int p : {-6, -5, -1, 0, 3, 4, 9, 63, 64, 70, 71, 200})
            EXPECT_EQ(index.contains(p), std::find(want.begin(), want.end(), p) != want.end()) << p;
    };
    holds({3, 9, 70, -5});
    EXPECT_EQ(index.size(), 5u);
    index.erase(3);  // both of its entries
    holds({9, 70, -5});
    index.erase(70);
    index.erase(64);  // not there: nothing changes
    holds({9, -5});
    index.push_back(63);
    index.push_back(64);
    holds({9, -5, 63, 64});
    index.clear();
    holds({});
    EXPECT_TRUE(index.empty());
    index = {0, 200};
    holds({0, 200});
}

TEST(SpecialRowIndex, KeepsEightPositionsAndLogsTheOthers) {
    engine::Log::ClearCaptured();
    SpecialRowIndex index;
    index = {1, 2, 3, 4, 5, 6, 7, 8, 9, 40000};
    EXPECT_EQ(index.size(), 8u);
    EXPECT_TRUE(index.contains(8));
    EXPECT_FALSE(index.contains(9));
    const char* const tooMany = "a row type names more than 8 cells of its own import, or a cell past 32767";
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, tooMany), 2);
    index = {40000, 5};
    EXPECT_EQ(index.size(), 1u);
    EXPECT_TRUE(index.contains(5));
    EXPECT_FALSE(index.contains(1));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, tooMany), 3);
}
}  // namespace
