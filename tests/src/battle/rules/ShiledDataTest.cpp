// Shields: value and count parts over the hits of one settlement, the
// piercing rules with their draws, and what the view reads.
#include <gtest/gtest.h>

#include <vector>

#include "StandInBattle.h"
#include "TestRules.h"
#include "battle/rules/ShiledData.h"

namespace {

using tztest::CountingObserver;
using tztest::StandInBattle;

TEST(ShiledData, TheHitsOfOneSettlementSeeWhatIsLeft) {
    struct Case {
        int value;
        int count;
        std::vector<int> hits;
        std::vector<int> passed;
        int valueAfter;
        int totalAfter;
        int countAfter;
    };
    const Case cases[] = {
        {100, 2, {50, 50, 50}, {0, 0, 0}, 50, 100, 0},  // two blocked by count, the third soaked
        {30, 0, {100}, {70}, 0, 0, 0},                  // the whole hit counts as harm; value and total empty
        {30, 0, {20, 20}, {0, 10}, 0, 0, 0},            // the second sees 10 left
        {0, 1, {0, 25}, {0, 0}, 0, 0, 0},               // no damage uses up no count
        {0, 0, {25}, {25}, 0, 0, 0},                    // no shield
    };
    int index = 0;
    for (const Case& c : cases) {
        StandInBattle battle;  // no flags set: no draw is made
        ShiledData& shield = *battle.Away1().Totals().Shiled;
        if (c.value > 0) shield.AddShieldValue(c.value);
        if (c.count > 0) shield.AddShiledCount(c.count);
        std::vector<int> passed;
        for (int hit : c.hits) passed.push_back(shield.ComputerDamge(1, hit));
        EXPECT_EQ(passed, c.passed) << "case " << index;
        shield.DoComputerHarm();
        EXPECT_EQ(shield.NowShieldValue, c.valueAfter) << "case " << index;
        EXPECT_EQ(shield.TotalShieldValue, c.totalAfter) << "case " << index;
        EXPECT_EQ(shield.ShieldSubTimes, c.countAfter) << "case " << index;
        EXPECT_EQ(shield.NowTurnShiledHarm() + shield.NowTurnShiledTimeHarm() + shield.NowViewerShiledHarm(), 0);
        EXPECT_TRUE(battle.RollsUsed());
        ++index;
    }
}

TEST(ShiledData, AOnceCountPierceClearsItsFlag) {
    StandInBattle battle({10});
    ShiledData& shield = *battle.Away1().Totals().Shiled;
    shield.AddShiledCount(1);
    shield.OnceIgnoreCount = true;
    shield.OnceIgnoreProb = 50;
    EXPECT_EQ(shield.ComputerDamge(1, 30), 30);  // the count shield is ignored for this hit
    EXPECT_FALSE(shield.OnceIgnoreCount);
    EXPECT_EQ(shield.OnceIgnoreProb, 0);  // no once-value flag keeps it
    EXPECT_EQ(shield.RemainShiledCount(), 1);
    EXPECT_EQ(battle.ProbTable(), std::vector<bool>{true});
    EXPECT_TRUE(battle.RollsUsed());
}

TEST(ShiledData, AOnceValuePierceStaysForLaterHits) {
    StandInBattle battle({20, 90});
    ShiledData& shield = *battle.Away1().Totals().Shiled;
    shield.AddShieldValue(100);
    shield.OnceIgnoreValue = true;
    shield.OnceIgnoreProb = 50;
    EXPECT_EQ(shield.ComputerDamge(1, 40), 40);
    EXPECT_TRUE(shield.OnceIgnoreValue);
    EXPECT_EQ(shield.OnceIgnoreProb, 50);
    EXPECT_EQ(shield.ComputerDamge(1, 40), 0);  // this draw fails: soaked
    EXPECT_EQ(shield.RemainShiledValue(), 60);
    EXPECT_EQ(battle.ProbTable(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(battle.RollsUsed());
}

TEST(ShiledData, BothOnceFlagsWinningClearEachOther) {
    StandInBattle battle({0, 0});
    ShiledData& shield = *battle.Away1().Totals().Shiled;
    shield.AddShieldValue(100);
    shield.AddShiledCount(1);
    shield.OnceIgnoreCount = true;
    shield.OnceIgnoreValue = true;
    shield.OnceIgnoreProb = 30;
    EXPECT_EQ(shield.ComputerDamge(1, 40), 40);
    EXPECT_FALSE(shield.OnceIgnoreCount);
    EXPECT_FALSE(shield.OnceIgnoreValue);
    EXPECT_EQ(shield.OnceIgnoreProb, 0);
    EXPECT_TRUE(battle.RollsUsed());
}

TEST(ShiledData, TheAttackersPiercingDrawsOnlyForItsCounters) {
    StandInBattle battle({0});
    ShiledData& defender = *battle.Away1().Totals().Shiled;
    ShiledData& attacker = *battle.Home1().Totals().Shiled;
    defender.AddShiledCount(2);
    defender.AddShieldValue(10);
    attacker.IgnoreCount = 1;  // IgnoreValue 0: no draw for value piercing
    attacker.IgonreProb = 100;
    EXPECT_EQ(defender.ComputerDamge(1, 30), 20);  // past the count part, into the value part
    EXPECT_EQ(defender.RemainShiledCount(), 2);
    EXPECT_EQ(battle.ProbTable(), std::vector<bool>{true});
    EXPECT_TRUE(battle.RollsUsed());
}

TEST(ShiledData, WhatTheViewReads) {
    StandInBattle battle;
    ShiledData& shield = *battle.Away1().Totals().Shiled;
    CountingObserver observer;
    shield.AddObserver(&observer);
    EXPECT_EQ(shield.ShiledPer(), 0.0f);
    shield.AddShieldValue(200);
    shield.SubShieldValue(150);
    EXPECT_FLOAT_EQ(shield.ShiledPer(), 0.25f);
    EXPECT_EQ(shield.ComputerDamge(1, 20), 0);
    shield.HitShiled(50.0f);  // half of the pending 20 shown
    EXPECT_EQ(shield.NowViewerShiledHarm(), 10);
    EXPECT_FLOAT_EQ(shield.ShiledPer(), 0.2f);
    EXPECT_EQ(observer.notified, 4);
    shield.AddShiledCount(3);
    EXPECT_EQ(shield.NowShiledCount(), 3);
    shield.SubShiledCount(5);
    EXPECT_EQ(shield.NowShiledCount(), 0);
    const int before = observer.notified;
    shield.AddShiledCount(2);
    shield.ClearShiled(true, false);  // empties the value part only, tells nobody
    EXPECT_EQ(observer.notified, before + 1);
    EXPECT_EQ(shield.NowShieldValue + shield.TotalShieldValue, 0);
    EXPECT_EQ(shield.ShieldSubTimes, 2);
    shield.AddNowTurnHarm(0, 1);
    EXPECT_EQ(shield.RemainShiledCount(), 1);
    shield.RemoveObserver(&observer);
}

}  // namespace
