// A short two-against-two fight with recorded draws: spell buffs with their
// chances, an instruction value drawn from a range, a buff transition, a
// shield that soaks a multi-hit settlement, buffs running out; replaying the
// recorded draws in a fresh battle gives the identical state.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "StandInBattle.h"
#include "TestRules.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/BuffQuery.h"
#include "data/tables/SpellQueryTable.h"

namespace {

using tztest::Inst;
using tztest::StandInBattle;

constexpr int kAttackUp = 1920;
constexpr int kRandomDefence = 1940;  // defence + a share of 100 drawn from [0] to [1]
constexpr int kShield = 1941;         // shield value [0] and count [1]

std::string Snapshot(StandInBattle& battle) {
    std::ostringstream out;
    for (int uid : {1, 2, 11, 12}) {
        tztest::StandInCombatant& c = battle.Combatant(uid);
        const ShiledData& shield = *c.Totals().Shiled;
        out << uid << ": hp " << c.GetHp() << " atk+" << c.Totals().AtkAdd << " def+" << c.Totals().DefAdd
            << " shield " << shield.NowShieldValue << "/" << shield.TotalShieldValue << " x" << shield.ShieldSubTimes;
        for (const auto& command : c.Buffs().GetAllBuffCommand()) {
            const BuffCommandData& d = *command->buffCommandData();
            out << " [" << d.buffID << (d.isTransferBuff ? "t" : "") << " s" << d.buffStack << " r"
                << d.buffRemainTime << " cd" << d.buffTransRemainCD << "]";
        }
        out << "\n";
    }
    return out.str();
}

// The fight; gives the damage that passed the shield in the multi-hit attack
// and the state after the first two attacks.
int Fight(StandInBattle& b, std::string& midway) {
    SpellQueryRow spell;
    spell.m_ID = 5400;
    spell.m_BuffAddID = 301;
    spell.m_BuffProb = 50;
    spell.m_BuffExistTime = 2;
    std::vector<IBattleAttrData*> targets{&b.Away1(), &b.Away2()};

    BuffProcessStrategy::AddBuff(&b.Home1(), &b.Home1(), 302, BuffQuery::ETERNAL_TIME, false, true);
    BuffProcessStrategy::AddBuff(&b.Away2(), &b.Away2(), 303, 5, false, true);
    BuffProcessStrategy::AddSpellBuff(&b.Home1(), &spell, &targets, true);  // draws: 10 (+ range 35), 70
    const int passed = b.Attack(b.Home1(), b.Away2(), 60, 3);               // transfer draw 20
    b.Attack(b.Home1(), b.Away1(), 100);                                    // cooling down
    midway = Snapshot(b);
    b.EndTurnAll();
    b.EndTurnAll();
    BuffProcessStrategy::AddSpellBuff(&b.Home1(), &spell, &targets, true);  // 40 (+ 12), 49 (+ 49)
    b.Attack(b.Home1(), b.Away1(), 50);                                     // transfer draw 60 fails
    b.EndTurnAll();
    return passed;
}

class BattleReplayTest : public tztest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        tztest::DefineInst(kAttackUp, {eBIST_Continue, {{eBIT_T1_Pass, eBIR_R10AtkAdd}}});
        tztest::DefineInst(kRandomDefence, {eBIST_Continue, {{eBIT_T1_Pass, eBIR_R12DefAdd}}});
        tztest::DefineInst(kShield, {eBIST_Continue, {{eBIT_T1_Pass, eBIR_R41ShiledCount}}});
        Buff(301, eBFT_Negative, {Inst(kRandomDefence, {10, 50})});
        // Its only instruction belongs to the transferred form.
        BuffQueryRow& transfer = Buff(302, eBFT_Positive, {Inst(kAttackUp, {10})});
        transfer.m_TransMethod = eBTM_FightTarget;
        transfer.m_TransProb = 50;
        transfer.m_TransCD = 1;
        transfer.m_TransTIme = 2;
        transfer.m_TransInst = 1;
        Buff(303, eBFT_Positive, {Inst(kShield, {150, 1})});
        Keep();
    }
};

TEST_F(BattleReplayTest, ReplayingTheRecordedDrawsGivesTheSameBattle) {
    StandInBattle& played = NewBattle({10, 35, 70, 20, 40, 12, 49, 49, 60});
    // Three hits of 60: the first blocked by the count, the other two soaked.
    std::string midway;
    EXPECT_EQ(Fight(played, midway), 0);
    const std::string state = Snapshot(played);
    EXPECT_NE(midway.find("12: hp 1000 atk+10 def+0 shield 30/150 x0 [303 s1 r5 cd0] [302t s1 r2 cd0]"),
              std::string::npos)
        << midway;
    EXPECT_TRUE(played.RollsUsed());
    EXPECT_EQ(played.ProbTable(), (std::vector<bool>{true, false, true, true, true, false}));
    EXPECT_EQ(played.RangeTable(), (std::vector<int>{35, 12, 49}));
    EXPECT_EQ(state,
              "1: hp 1000 atk+0 def+0 shield 0/0 x0 [302 s1 r-2 cd0]\n"
              "2: hp 1000 atk+0 def+0 shield 0/0 x0\n"
              "11: hp 850 atk+0 def+12 shield 0/0 x0 [301 s1 r1 cd-1]\n"
              "12: hp 1000 atk+0 def+49 shield 30/150 x0 [303 s1 r2 cd-1] [301 s1 r1 cd-1]\n");

    auto replay = StandInBattle::Replay(played);
    std::string replayMidway;
    EXPECT_EQ(Fight(*replay, replayMidway), 0);
    EXPECT_EQ(replayMidway, midway);
    EXPECT_EQ(Snapshot(*replay), state);
    EXPECT_TRUE(replay->RecordUsed());
}

}  // namespace
