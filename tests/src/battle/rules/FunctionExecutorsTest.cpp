// The function executors' edge cases, each with the built-in instruction and
// executor tables in the two-against-two stand-in battle: extra hits through
// shields, once-only effects, locks held by several buffs, limits and gates
// at their boundaries, and the draws that a replay must find in the record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StandInBattle.h"
#include "TestRules.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/Instruction.h"
#include "battle/rules/InstructionCreator.h"
#include "battle/rules/ShiledData.h"
#include "battle/rules/ShowBuffData.h"
#include "engine/Log.h"
#include "support/TestTables.h"
#include "support/TempDir.h"

namespace {

using tztest::Inst;
using tztest::StandInBattle;
using tztest::StandInCombatant;

// Counts the errors captured since the last ClearCaptured, so a test clears the log right before
// the step it wants to measure.
int Errors(std::string_view needle) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

// A field actor: it carries instructions but has no battle attributes.
class FieldActor : public IInstAble {
public:
    int GetInstAbleID() override { return 77; }
    bool IsBattleInster() override { return false; }
    IBaseAttr* GetAttrData() override { return nullptr; }
    ShowBuffData* GetShowBuffData() override { return nullptr; }
};

// A holder with battle attributes and display totals (neither of this
// system's holders has both).
class DisplayHolder : public StandInCombatant {
public:
    using StandInCombatant::StandInCombatant;
    bool IsBattleInster() override { return false; }
    // Returns the holder's own totals, so the test can read from `Shown` what an instruction wrote
    // through the interface.
    ShowBuffData* GetShowBuffData() override { return &Shown; }
    ShowBuffData Shown;
};

// A test makes its rows, calls Keep, starts a battle and then adds buffs. The numbers given to
// NewBattle are the draws in the order in which the rules ask for them, so an extra or missing
// draw shifts every later outcome.
class FunctionExecutorsTest : public tztest::RulesTest {
protected:
    // The built-in instruction and executor tables, not the test ones.
    void SetUp() override {}

    // Buff `id` carrying the instructions; Keep() once all rows are made.
    BuffQueryRow& Row(int id, std::vector<InstVariables> insts, EBuffType type = eBFT_Positive) {
        return Buff(id, type, std::move(insts));
    }
    // The helper buffs without instructions: 301 negative, 302 positive.
    void Helpers() {
        Buff(301, eBFT_Negative, {});
        Buff(302, eBFT_Positive, {});
    }
    // Fires one trigger for the carrier with a fresh record and returns it as the executors left
    // it, so nothing carries over between two calls. Tests that need other input fields fill a
    // record themselves and pass it to the battle's Fire.
    BattleInstResultData Fire(StandInCombatant& carrier, EBattleInstTrigger trigger, StandInCombatant* target,
                              int totalAddDamge = 0) {
        BattleInstResultData record;
        record.AttackTarget = target;
        record.TotalAddDamge = totalAddDamge;
        carrier.GetBattleProcess()->GetInstControler()->TriggerBattleInst(carrier.GetId(), trigger, record);
        return record;
    }
    bool Holds(StandInCombatant& c, int id) { return Data(c, id) != nullptr; }
};

TEST_F(FunctionExecutorsTest, ExtraHitsPassTheTargetsShieldOneByOneAndAFailedDrawEndsTheChain) {
    // Pairs: 50 % for sure, a 0 % damage entry passed over, 20 % at chance 40.
    Row(910, {Inst(2029, {100, 50, 90, 0, 40, 20})});
    // 910 answers the normal attack trigger and 911 the spell trigger, so each Fire below shows
    // the hits of one row although both buffs are held.
    Row(911, {Inst(2030, {150, 50, 0, 0, 0, 0})});
    Keep();
    // Used in this order: 0 and 10 by the first attack, 0 and 60 by the second, 99 by the spell.
    // Each extra hit is a share of the 200 passed in: 50 % is 100, 20 % is 40.
    StandInBattle& b = NewBattle({0, 10, 0, 60, 99});
    Add(b.Home1(), 910, 5);
    Add(b.Home1(), 911, 5);
    ShiledData& shield = *b.Away1().Totals().Shiled;
    shield.AddShiledCount(1);

    // The count shield swallows the first extra hit whole; the 0 % entry
    // takes no draw; the third pair passes.
    EXPECT_EQ(Fire(b.Home1(), eBIT_T49_NormalAttackDoubleDamage, &b.Away1(), 200).DoubleDamageList,
              (std::vector<int>{0, 40}));
    // With the count at 0, the first extra hit of the next attack comes through at its full 100.
    EXPECT_EQ(shield.RemainShiledCount(), 0);  // used up for this turn
    // The second draw fails (60 against 40): the chain ends there.
    EXPECT_EQ(Fire(b.Home1(), eBIT_T49_NormalAttackDoubleDamage, &b.Away1(), 200).DoubleDamageList,
              (std::vector<int>{100}));
    // A chance above 100 draws with 100 (99 still wins), and takes its draw.
    EXPECT_EQ(Fire(b.Home1(), eBIT_T50_SpellAttackDoubleDamage, &b.Away1(), 200).DoubleDamageList,
              (std::vector<int>{100}));
    // Five entries for three attacks: the pair with 0 % damage left none in the first attack, and
    // the second attack never got as far as its third pair's damage.
    EXPECT_EQ(b.ProbTable(), (std::vector<bool>{true, true, true, false, true}));

    // The replay reads the same outcomes back.
    const auto replay = StandInBattle::Replay(b);
    // The record holds the draws and not the state, so buffs and shield have to be set up again in
    // the same order before the outcomes can match.
    Add(replay->Home1(), 910, 5);
    Add(replay->Home1(), 911, 5);
    replay->Away1().Totals().Shiled->AddShiledCount(1);
    EXPECT_EQ(Fire(replay->Home1(), eBIT_T49_NormalAttackDoubleDamage, &replay->Away1(), 200).DoubleDamageList,
              (std::vector<int>{0, 40}));
    EXPECT_EQ(Fire(replay->Home1(), eBIT_T49_NormalAttackDoubleDamage, &replay->Away1(), 200).DoubleDamageList,
              (std::vector<int>{100}));
    EXPECT_EQ(Fire(replay->Home1(), eBIT_T50_SpellAttackDoubleDamage, &replay->Away1(), 200).DoubleDamageList,
              (std::vector<int>{100}));
    EXPECT_TRUE(replay->RecordUsed());
}

TEST_F(FunctionExecutorsTest, ExtraHitsAgainstATargetAboveTheHpLimitTakeNoDraw) {
    // The first pair has chance 100 and would surely hit, so an empty result can come from the HP
    // limit of 50 alone.
    Row(910, {Inst(2032, {100, 50, 100, 20, 50, 0})});
    Keep();
    StandInBattle& b = NewBattle();
    Add(b.Home1(), 910, 5);
    b.Away1().SetHp(510);  // 51 % of its maximum
    EXPECT_TRUE(Fire(b.Home1(), eBIT_T49_NormalAttackDoubleDamage, &b.Away1(), 200).DoubleDamageList.empty());
    // The limit is tested before the chance. A draw made and then thrown away would end up in the
    // record and has to be kept out of it.
    EXPECT_TRUE(b.ProbTable().empty());
}

TEST_F(FunctionExecutorsTest, AnAbsorbWaitsPastItsBuffAndFeedsTheGiverOnce) {
    // The two numbers are the ends of a range, and the rate is drawn from it: the 15 given to the
    // battle lies between 10 and 20.
    Row(910, {Inst(1021, {10, 20})});
    Keep();
    StandInBattle& b = NewBattle({15});
    b.Home2().SetHp(500);
    // Home2 is the giver and Home1 the holder. The hit lands on Home1, yet the heal of 200 * 15 %
    // = 30 goes to Home2, from 500 to 530.
    Add(b.Home1(), 910, 1, &b.Home2());
    b.EndTurnAll();
    // The buff has to be gone before the hit; otherwise the test would not show that the absorb
    // outlasts it.
    ASSERT_FALSE(Holds(b.Home1(), 910));

    BattleInstResultData hit;
    hit.AttackTarget = &b.Home1();
    hit.FinalDamge = 200;
    b.Fire(b.Home1(), eBIT_T40_NormalSpellHit, hit);
    EXPECT_EQ(b.Home2().GetHp(), 530);  // 15 % of 200
    // Repeats the hit with the same damage. HP staying at 530 shows that the first hit used the
    // absorb up.
    BattleInstResultData next = hit;
    b.Fire(b.Home1(), eBIT_T40_NormalSpellHit, next);
    EXPECT_EQ(b.Home2().GetHp(), 530);
}

TEST_F(FunctionExecutorsTest, TheEndBuffComesOnlyWhenTheBuffRunsOut) {
    Helpers();
    // Chance, buff id and turns. Chance 100 rules out a lost draw as the reason for a missing 301,
    // so the way the buff ended is what decides.
    Row(910, {Inst(1084, {100, 301, 2})});
    Row(911, {Inst(1084, {100, 301, 2})});
    Keep();
    StandInBattle& b = NewBattle({0});
    Add(b.Home1(), 910, 5);
    Add(b.Away1(), 911, 1);
    // Dispelled: no draw, no buff.
    b.Home1().Buffs().RemoveBuffCommand(b.Home1().Buffs().GetBuffCommand(910, false), eRIT_BuffRemove, true);
    EXPECT_FALSE(Holds(b.Home1(), 301));
    EXPECT_TRUE(b.ProbTable().empty());
    // Run out: one draw, and the buff lands on its carrier.
    b.EndTurnAll();
    EXPECT_FALSE(Holds(b.Away1(), 911));
    // 301 is laid while the turn is ending and is still held afterwards, so the same turn end does
    // not take it away again.
    EXPECT_TRUE(Holds(b.Away1(), 301));
    EXPECT_EQ(b.ProbTable(), (std::vector<bool>{true}));
}

TEST_F(FunctionExecutorsTest, EnergyAtOnceIsDrawnFromTheRangeAndNeedsACombatant) {
    Row(910, {Inst(1003, {50, 50})});
    Row(911, {Inst(1004, {5, 10})});
    Keep();
    // One number is enough for two ranges: 50 to 50 leaves nothing to choose, so the 7 is kept for
    // 911.
    StandInBattle& b = NewBattle({7});
    Add(b.Home1(), 910, 1);
    EXPECT_EQ(b.HomeEp, 50);  // an empty range gives its low end, recorded
    Add(b.Away1(), 911, 1);
    // 1004 counts in tens, so the drawn 7 becomes 70, whereas 1003 adds its drawn number as it is.
    EXPECT_EQ(b.AwayEp, 70);
    EXPECT_EQ(b.RangeTable(), (std::vector<int>{50, 7}));

    // Drives the instruction by hand, without buff or battle, because a field actor returns no
    // attributes. Executor and variables have to be set before Execute, which then reports an
    // error and leaves the energy alone.
    FieldActor actor;
    const std::shared_ptr<Instruction> inst = InstructionCreator::CreateInstruction(1003, nullptr);
    inst->SetExecutor(&actor);
    inst->SetInstVariables(Inst(1003, {10, 20}));
    engine::Log::ClearCaptured();
    inst->Execute();
    EXPECT_EQ(Errors("Add Ep Need Is Battle Attr"), 1);
    EXPECT_EQ(b.HomeEp, 50);
}

TEST_F(FunctionExecutorsTest, ALockHoldsUntilEveryBuffThatSetItHasEnded) {
    // The second number switches on the attack lock. The others are 0, so the spell and heal locks
    // have to stay at 0 as well.
    Row(910, {Inst(2055, {0, 1, 0, 0, 0, 0})});
    Row(911, {Inst(2055, {0, 1, 0, 0, 0, 0})});
    Keep();
    StandInBattle& b = NewBattle();
    Add(b.Home1(), 910, 1);
    Add(b.Home1(), 911, 2);
    // The lock is a count and not a flag. With a flag, the end of 910 after one turn would free
    // the combatant while 911 still locks it.
    EXPECT_EQ(b.Home1().Totals().LockAttackCount, 2);
    EXPECT_EQ(b.Home1().Totals().LockSpellCount + b.Home1().Totals().LockHealCount, 0);
    b.EndTurnAll();
    EXPECT_EQ(b.Home1().Totals().LockAttackCount, 1);
    b.EndTurnAll();
    EXPECT_EQ(b.Home1().Totals().LockAttackCount, 0);
}

TEST_F(FunctionExecutorsTest, ABuffLockCountsEveryTimeAndBlocksOnlyOnItsChance) {
    // The last number is the chance, 30. The count goes up whether or not the draw wins, while
    // PosBuffEnable is switched off by a winning draw.
    Row(910, {Inst(2111, {1, 0, 30})});
    Row(911, {Inst(2111, {1, 0, 30})});
    Keep();
    StandInBattle& b = NewBattle({50, 10});
    BuffController& buffs = b.Home1().Buffs();
    Add(b.Home1(), 910, 1);
    EXPECT_EQ(b.Home1().Totals().LockPosBuffCount, 1);
    EXPECT_TRUE(buffs.PosBuffEnable);  // 50 against 30
    Add(b.Home1(), 911, 2);
    EXPECT_EQ(b.Home1().Totals().LockPosBuffCount, 2);
    EXPECT_FALSE(buffs.PosBuffEnable);
    // Ends 910, whose draw had lost. The count falls from 2 to 1, and the block set by 911 stays.
    b.EndTurnAll();
    EXPECT_EQ(b.Home1().Totals().LockPosBuffCount, 1);
    EXPECT_FALSE(buffs.PosBuffEnable);  // on again only at 0
    b.EndTurnAll();
    EXPECT_EQ(b.Home1().Totals().LockPosBuffCount, 0);
    EXPECT_TRUE(buffs.PosBuffEnable);
}

TEST_F(FunctionExecutorsTest, ShieldIgnoringTakenBackNeverGoesBelowZero) {
    Row(910, {Inst(2112, {1, 1, 20})});
    Keep();
    StandInBattle& b = NewBattle();
    Add(b.Home1(), 910, 1);
    ShiledData& shield = *b.Home1().Totals().Shiled;
    // The sum checks all three values at once: 1 + 1 + 20.
    EXPECT_EQ(shield.IgnoreValue + shield.IgnoreCount + shield.IgonreProb, 22);
    shield.IgnoreValue = shield.IgnoreCount = shield.IgonreProb = 0;  // reset elsewhere
    // The end of the buff takes 1, 1 and 20 away from values that are already 0. Each has to stop
    // at 0 instead of going to -1, -1 and -20.
    b.EndTurnAll();
    EXPECT_EQ(shield.IgnoreValue, 0);
    EXPECT_EQ(shield.IgnoreCount, 0);
    EXPECT_EQ(shield.IgonreProb, 0);
}

TEST_F(FunctionExecutorsTest, TheRandomBuffIsDrawnFromTheListedIdsOnly) {
    Helpers();
    // Pairs of buff id and turns. The middle pair has no id and drops out before the draw, which
    // then picks a place among 301 and 302; the 0 given to the battle picks the first.
    Row(910, {Inst(7004, {301, 2, 0, 9, 302, 3})});
    Row(911, {Inst(7003, {0, 0, 0, 0, 0, 2})});
    Keep();
    StandInBattle& b = NewBattle({0});
    Add(b.Home1(), 910, 1, &b.Away1());
    ASSERT_TRUE(Holds(b.Home1(), 301));
    EXPECT_EQ(Data(b.Home1(), 301)->buffRemainTime, 2.0f);  // its own turns; the 9 of the empty pair is never used

    // No id to draw from: the draw is still made (and recorded), nothing is added.
    engine::Log::ClearCaptured();
    Add(b.Away1(), 911, 1);
    EXPECT_EQ(Errors("R96: Inst(7003) has no buff id to draw from"), 1);
    // The second 0 belongs to 911. Since this draw is in the record, a replay has to make it too,
    // or its later draws would be out of step.
    EXPECT_EQ(b.RangeTable(), (std::vector<int>{0, 0}));
    EXPECT_FALSE(Holds(b.Away1(), 301) || Holds(b.Away1(), 302));
}

TEST_F(FunctionExecutorsTest, OneChancePerMatchingBuffHeld) {
    Helpers();
    Row(303, {}).m_HighQuaity = 3;
    Row(304, {}).m_HighQuaity = 4;
    Row(305, {}).m_HighQuaity = 7;
    // The first two numbers are the priorities that count, 3 and 4. Buff 301 comes at chance 50
    // for 2 turns, with a separate draw for each matching buff.
    Row(910, {Inst(1824, {3, 4, 1, 301, 50, 2})});
    Keep();
    StandInBattle& b = NewBattle({90, 10});
    for (int id : {303, 304, 305}) Add(b.Home1(), id, 5);
    Add(b.Home1(), 910, 1);
    // 90 loses against 50 and 10 wins. One win is enough for 301, and a lost draw does not stop
    // the ones after it.
    EXPECT_EQ(b.ProbTable(), (std::vector<bool>{false, true}));  // 303 and 304, not 305
    EXPECT_TRUE(Holds(b.Home1(), 301));
}

TEST_F(FunctionExecutorsTest, ACooldownRowCutShortKeepsTheGroupsReadSoFarAndChangesNothing) {
    // The row ends after three numbers, so reading the groups runs out of variables. That is
    // reported as one error and does not reach the caller.
    Row(910, {Inst(1085, {101, 0, 0})});
    Keep();
    StandInBattle& b = NewBattle();
    engine::Log::ClearCaptured();
    Add(b.Home1(), 910, 1);
    EXPECT_EQ(Errors("R99內部執行錯誤"), 1);
    EXPECT_EQ(b.Home1().Normal().NowCountDownTurn(), 2);
}

TEST_F(FunctionExecutorsTest, ACooldownLimitChangeByGroupUsesPositionOneForBoth) {
    Row(910, {Inst(2204, {7, 2, 0, 0, 0, 9})});
    Keep();
    StandInBattle& b = NewBattle();
    // Lasts one turn, so the end of the turn also undoes the changes made by the two spells below.
    Add(b.Home1(), 910, 1);
    const int spellGroups[] = {2, 40, 41};
    BattleInstResultData spell;
    spell.SkillGroups = spellGroups;
    b.Fire(b.Home1(), eBIT_T8_NormalSpell, spell);
    EXPECT_EQ(b.Home1().Normal().LimitSkillCDTurn(), 5);
    const int otherGroups[] = {7, 40, 41};
    BattleInstResultData other;
    other.SkillGroups = otherGroups;
    b.Fire(b.Home1(), eBIT_T9_UniqueSpell, other);
    EXPECT_EQ(b.Home1().Unique().LimitSkillCDTurn(), 9);
    b.EndTurnAll();  // both uses are taken back
    // These are the limits from before the two spells: the normal one had risen from 3 to 5 and
    // the unique one from 5 to 9.
    EXPECT_EQ(b.Home1().Normal().LimitSkillCDTurn(), 3);
    EXPECT_EQ(b.Home1().Unique().LimitSkillCDTurn(), 5);
}

TEST_F(FunctionExecutorsTest, DeathIsAvoidedAsOftenAsTheRowSays) {
    Helpers();
    // The numbers are how often death is avoided, the HP percent left, and the buff given with its
    // turns.
    Row(910, {Inst(2074, {1, 30, 301, 2})});
    Keep();
    StandInBattle& b = NewBattle();
    Add(b.Home1(), 910, 5);
    const BattleInstResultData first = Fire(b.Home1(), eBIT_T37_Dead, nullptr);
    EXPECT_TRUE(first.AvoidDead);
    EXPECT_EQ(first.AvoidDeadHpPer, 30);
    EXPECT_TRUE(Holds(b.Home1(), 301));
    // The buff still has turns left, but its one use is spent, so the second death is not
    // prevented.
    EXPECT_FALSE(Fire(b.Home1(), eBIT_T37_Dead, nullptr).AvoidDead);
}

TEST_F(FunctionExecutorsTest, ABuffIsBlockedWhenAnyDrawForItsPriorityWins) {
    Row(303, {}).m_HighQuaity = 3;
    // Pairs of priority and chance. The entry for priority 5 has chance 100, so it would surely
    // win if it were wrongly tried on a priority 3 buff.
    Row(910, {Inst(2113, {3, 50, 3, 50, 5, 100})});
    Keep();
    StandInBattle& b = NewBattle({70, 20});
    Add(b.Home1(), 910, 5);
    // 70 loses against 50, then 20 wins. The entries are separate attempts, and a single win
    // blocks the add.
    EXPECT_FALSE(Add(b.Home1(), 303, 2));
    EXPECT_FALSE(Holds(b.Home1(), 303));
    EXPECT_EQ(b.ProbTable(), (std::vector<bool>{false, true}));  // the priority-5 entry is not drawn
}

TEST_F(FunctionExecutorsTest, ADispelTakesItsCountInListOrderAndNeverAnUnremovableBuff) {
    Row(302, {});
    Row(305, {});
    Row(306, {}).m_BuffFlag = eBF_CantRemove;
    // The first two numbers are the chance and how many buffs to take. 910 takes one, while 911
    // may take five, more than are left.
    Row(910, {Inst(1821, {100, 1, 0, 0, 0, 0})}, eBFT_Negative);
    Row(911, {Inst(1821, {100, 5, 0, 0, 0, 0})}, eBFT_Negative);
    Keep();
    StandInBattle& b = NewBattle({0, 0, 0, 0});
    // The order of the adds is the order in which the dispel looks. The unremovable 306 stands
    // first, so it has to be passed over without using up the count of 910; 302 is then the one
    // taken.
    for (int id : {306, 302, 305}) Add(b.Home1(), id, 5);
    Add(b.Home1(), 910, 5);
    EXPECT_FALSE(Holds(b.Home1(), 302));
    EXPECT_TRUE(Holds(b.Home1(), 305) && Holds(b.Home1(), 306));
    Add(b.Home1(), 911, 5);
    EXPECT_FALSE(Holds(b.Home1(), 305));
    EXPECT_TRUE(Holds(b.Home1(), 306));
    // Two draws for each dispel and none per buff removed. All numbers given are 0: this wins
    // against 100 but loses against a chance of 0, because a draw has to be below its chance.
    EXPECT_EQ(b.ProbTable(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(FunctionExecutorsTest, CriticalBuffsOfTheSameIdAreOneEntry) {
    // Chance, buff id and turns. 910 and 911 both name 301, so both numbers are added up: 30 + 20
    // = 50 and 2 + 1 = 3 turns.
    Row(910, {Inst(2144, {30, 301, 2})});
    Row(911, {Inst(2144, {20, 301, 1})});
    Row(912, {Inst(2144, {5, 302, 4})});
    Keep();
    StandInBattle& b = NewBattle();
    for (int id : {910, 911, 912}) Add(b.Home1(), id, 5);
    const BattleInstResultData crit = Fire(b.Home1(), eBIT_T5_Critical, &b.Away1());
    // Stops here if the entries were not merged or are missing, since the lines below index them.
    // Entries keep the order in which their ids first came up.
    ASSERT_EQ(crit.CritExtraBuff.size(), 2u);
    EXPECT_EQ(crit.CritExtraBuff[0].BuffID, 301);
    EXPECT_EQ(crit.CritExtraBuff[0].Prob, 50);
    EXPECT_EQ(crit.CritExtraBuff[0].Turn, 3);
    EXPECT_EQ(crit.CritExtraBuff[1].BuffID, 302);
}

TEST_F(FunctionExecutorsTest, JobLimitsOfTheStatBonuses) {
    struct Case {
        InstVariables inst;
        // A pointer to the member lets one loop check different totals.
        int BattleInstTriggerResult::*field;
        int expected;  // on the melee carrier (job 2)
    } cases[] = {
        {Inst(2001, {3, 50}), &BattleInstTriggerResult::MaxHPAdd, 0},
        {Inst(2001, {2, 50}), &BattleInstTriggerResult::MaxHPAdd, 50},
        {Inst(2053, {10}), &BattleInstTriggerResult::ActionSpeedAdd, 10},  // no job limit
        {Inst(2081, {3, 0, 0, 0, 0, 10}), &BattleInstTriggerResult::ActionSpeedAdd, 0},
        {Inst(2081, {0, 0, 0, 0, 0, 10}), &BattleInstTriggerResult::ActionSpeedAdd, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inst.m_InstID);
        // The cases run in one test object, so the rows of the case before are still there and
        // have to go before 910 is made anew.
        m_Rows.clear();
        Row(910, {c.inst});
        Keep();
        StandInBattle& b = NewBattle();
        Add(b.Home1(), 910, 1);
        EXPECT_EQ(b.Home1().Totals().*c.field, c.expected);
        // For the cases that expect 0 this is the real check: taking back a bonus that was
        // withheld would leave -50 or -10.
        b.EndTurnAll();  // what was not given is not taken back
        EXPECT_EQ(b.Home1().Totals().*c.field, 0);
    }
}

TEST_F(FunctionExecutorsTest, HpGatesAtTheirBoundary) {
    // HP percent, threshold instruction, whether the heal bonus applies.
    struct Case {
        int hp;
        int id;
        // The threshold is 30 of 1000 HP. The percent is cut to a whole number, so 309 still
        // counts as 30 while 310 is 31. 2083 accepts 30 and below, 2084 accepts 30 and above, and
        // 299 falls to 29.
        bool applies;
    } cases[] = {{300, 2083, true}, {309, 2083, true}, {310, 2083, false}, {300, 2084, true}, {299, 2084, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at hp " << c.hp);
        m_Rows.clear();
        Row(910, {Inst(c.id, {30, 10, 0, 0, 0, 15})});
        Keep();
        StandInBattle& b = NewBattle();
        Add(b.Home1(), 910, 1);
        // HP is set after the buff was added, so the gate has to look at the HP when the trigger
        // fires and not when the buff was laid.
        b.Home1().SetHp(c.hp);
        EXPECT_EQ(Fire(b.Home1(), eBIT_T6_Heal, &b.Home2()).HealAddPer, c.applies ? 15 : 0);
        EXPECT_EQ(Fire(b.Home1(), eBIT_T7_NormalAttack, &b.Away1()).AttackDamageAddPer, c.applies ? 40 : 0);
    }
}

TEST_F(FunctionExecutorsTest, AngerByOccasion) {
    // Occasion, the triggers fired in order, the anger after them.
    struct Case {
        int occasion;
        int anger;
    } cases[] = {{4, 10}, {1, 10}, {7, 40}};
    // Each of the four triggers is fired once in every case. Occasions 4 and 1 answer one of them
    // for 10 anger; 7 answers all four, 4 * 10 = 40.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.occasion);
        m_Rows.clear();
        // The cast is needed: the variables are floats, and a braced list does not accept an int
        // variable for a float.
        Row(910, {Inst(2311, {static_cast<float>(c.occasion), 10, 0})});
        Keep();
        StandInBattle& b = NewBattle();
        Add(b.Home1(), 910, 1);
        for (EBattleInstTrigger t : {eBIT_T7_NormalAttack, eBIT_T8_NormalSpell, eBIT_T9_UniqueSpell, eBIT_T10_BeHurt})
            Fire(b.Home1(), t, &b.Away1());
        EXPECT_EQ(b.Home1().GetAngry(), c.anger);
    }
}

TEST_F(FunctionExecutorsTest, AnHpLossNeverGoesBelowZeroAndAnAwayLossCountsForTheStage) {
    Row(910, {Inst(1001, {-50, -10})});
    Row(911, {Inst(1002, {-20, -10, 0, 0})});
    Keep();
    StandInBattle& b = NewBattle({-45, -15});
    b.Home1().SetHp(30);
    Add(b.Home1(), 910, 1);
    // 30 - 45 would be -15; the loss stops at 0.
    EXPECT_EQ(b.Home1().GetHp(), 0);
    EXPECT_EQ(b.StageDamage, 0);  // a home-side loss
    Add(b.Away1(), 911, 1);
    // 1002 takes a percentage: the drawn -15 is 15 % of 1000, so 150 are lost and the same 150 go
    // to the stage damage.
    EXPECT_EQ(b.Away1().GetHp(), 850);
    EXPECT_EQ(b.StageDamage, 150);
}

TEST_F(FunctionExecutorsTest, AHealFromTheGiversAttackUsesTheHealFactor) {
    tztest::TempDir dir;
    tztest::TestTables tables(std::filesystem::path(dir.Path()) / "tables");
    // Parameter 32 is the heal factor. It has to be loaded before the buff is added, because the
    // heal is worked out at that moment.
    tables.Parameter(32, "0.1");
    tables.Load();
    Row(910, {Inst(1002, {0, 0, 50, 60})});
    Keep();
    // Giver attack, the drawn rate, the heal.
    struct Case {
        int attack;
        int rate;
        int heal;
    } cases[] = {{200, 50, 10}, {200, 59, 11}, {1, 55, 0}};
    // Attack times rate times 0.1, cut to a whole number: 200 * 50 % * 0.1 = 10, 200 * 59 % * 0.1
    // = 11.8 gives 11, and 1 * 55 % * 0.1 gives 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attack << " " << c.rate);
        StandInBattle& b = NewBattle({c.rate});
        // The giver has 100 attack of its own, so the bonus is the difference, down to -99 for the
        // case with attack 1.
        b.Home2().Totals().AtkAdd = c.attack - 100;
        b.Home1().SetHp(500);
        Add(b.Home1(), 910, 1, &b.Home2());
        EXPECT_EQ(b.Home1().GetHp(), 500 + c.heal);
    }
}

TEST_F(FunctionExecutorsTest, TheStackDecisionGatesTheRestOfItsBuff) {
    Row(301, {}, eBFT_Negative);
    // 3103 asks for 2 to 4 stacks of 301 and gates a bonus; 3104 the opposite.
    Row(910, {Inst(3103, {301, 2, 4}), Inst(2001, {0, 50})});
    Row(911, {Inst(3104, {301, 2, 4}), Inst(2001, {0, 50})});
    Row(912, {Inst(3103, {0, 0, 0}), Inst(2001, {0, 50})});
    Keep();
    struct Case {
        int stacks;  // of 301 held, 0 none
        bool satisfied;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stacks);
        StandInBattle& b = NewBattle();
        for (StandInCombatant* carrier : {&b.Home1(), &b.Away1()}) {
            // With no stacks the buff is not held at all, and there would be no data to write the
            // stack count to.
            if (c.stacks == 0) continue;
            Add(*carrier, 301, 5);
            // Written straight into the held buff, so the case does not depend on how repeated
            // adds stack.
            Data(*carrier, 301)->buffStack = c.stacks;
        }
        Add(b.Home1(), 910, 5);
        Add(b.Away1(), 911, 5);
        EXPECT_EQ(b.Home1().Totals().MaxHPAdd, c.satisfied ? 50 : 0);
        // 3104 answers the opposite of 3103, so in every case exactly one of the two carriers has
        // the 50.
        EXPECT_EQ(b.Away1().Totals().MaxHPAdd, c.satisfied ? 0 : 50);
    }
    // Buff id 0 names no buff: the decision answers no, with an error.
    StandInBattle& b = NewBattle();
    engine::Log::ClearCaptured();
    Add(b.Home1(), 912, 5);
    EXPECT_EQ(b.Home1().Totals().MaxHPAdd, 0);
    EXPECT_EQ(Errors("CheckBuffStackSatisfied error! Buff id is 0!!"), 1);
}

TEST_F(FunctionExecutorsTest, OverTimeHpChangesFollowTheBuffsInterval) {
    // Interval, the turn ends (1 to 9) at which HP changed.
    struct Case {
        int interval;
        std::vector<int> turns;
    } cases[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8}}, {2, {1, 3, 5, 7}}, {3, {2, 5, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        m_Rows.clear();
        Row(910, {Inst(3001, {-11, -10})}).m_EffectRange = c.interval;
        Keep();
        // Supplies as many draws as changes are expected, each the low end of the range.
        StandInBattle& b = NewBattle(std::vector<int>(c.turns.size(), -11));
        Add(b.Home1(), 910, 9);
        std::vector<int> changed;
        for (int turn = 1; turn <= 9; ++turn) {
            const int before = b.Home1().GetHp();
            b.EndTurnAll();
            if (b.Home1().GetHp() != before) changed.push_back(turn);
        }
        EXPECT_EQ(changed, c.turns);
    }
}

TEST_F(FunctionExecutorsTest, EquipmentAttributesOnAHolderWithDisplayTotals) {
    StandInBattle& b = NewBattle();
    DisplayHolder defender(b, 50, 1, eBJT_Defense, EBioType::eBT_Hero, 1000, 100);
    // Both rows act on the same defender and their totals add up. If the row for job 2 were let
    // through, every value below would be doubled.
    for (float job : {2.0f, 0.0f}) {
        const std::shared_ptr<Instruction> inst = InstructionCreator::CreateInstruction(5081, nullptr);
        inst->SetExecutor(&defender);
        inst->SetInstVariables(Inst(5081, {job, 1, 2, 3, 4, 5}));
        // True for the row of the wrong job too. The job limit takes effect inside Execute, so
        // this answer does not tell whether anything will be given.
        EXPECT_TRUE(inst->CanUseInst(nullptr));
        inst->Execute();
    }
    const ShowBuffData& s = defender.Shown;
    // The first variable is the job, and the five after it go to attack, defence, critical, energy
    // and action points in that order.
    EXPECT_EQ(s.m_AddAttack, 1);  // only the row without a job limit
    EXPECT_EQ(s.m_AddDef, 2);
    EXPECT_EQ(s.m_AddCrit, 3);
    EXPECT_EQ(s.m_AddEP, 4);
    EXPECT_EQ(s.m_AddActionPoint, 5);
}

}  // namespace
