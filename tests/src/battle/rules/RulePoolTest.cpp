#include "battle/rules/RulePool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts its lives, so a test sees each one made and destroyed.
struct Counted {
    explicit Counted(int& lives, std::string name) : lives(lives), name(std::move(name)) { ++lives; }
    ~Counted() { --lives; }
    int& lives;
    std::string name;
};

TEST(BattleRulePoolTest, PooledObjectsLiveAndDieAsMadeOnesDo) {
    int lives = 0;
    std::weak_ptr<Counted> watch;
    {
        std::shared_ptr<Counted> first = MakePooled<Counted>(lives, "a name too long for the string's own room");
        watch = first;
        std::shared_ptr<Counted> second = first;
        EXPECT_EQ(lives, 1);
        first.reset();
        EXPECT_EQ(lives, 1);
        EXPECT_EQ(second->name, "a name too long for the string's own room");
    }
    EXPECT_EQ(lives, 0);
    EXPECT_TRUE(watch.expired());

    // A pooled vector grows, shrinks and copies as a vector; blocks past the
    // pooled sizes come from the heap.
    PooledVector<int> list;
    for (int k = 0; k < 1000; ++k) list.push_back(k);
    PooledVector<int> copy = list;
    copy.resize(3);
    EXPECT_EQ(list.size(), 1000u);
    EXPECT_EQ(list[999], 999);
    EXPECT_EQ(copy, (PooledVector<int>{0, 1, 2}));
}

TEST(BattleRulePoolTest, ABlockGivenBackIsTakenAgainForItsSize) {
    if (!rulepool::kPooling) GTEST_SKIP() << "the address sanitizer build takes every block from the heap";
    void* block = rulepool::Take(40, alignof(std::max_align_t));
    rulepool::Give(block, 40, alignof(std::max_align_t));
    // 33 to 48 bytes share a block size.
    void* again = rulepool::Take(48, alignof(std::max_align_t));
    EXPECT_EQ(again, block);
    void* other = rulepool::Take(48, alignof(std::max_align_t));
    EXPECT_NE(other, block);
    rulepool::Give(again, 48, alignof(std::max_align_t));
    rulepool::Give(other, 48, alignof(std::max_align_t));
}

}  // namespace
