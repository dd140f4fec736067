// The buff controller in a two-against-two stand-in battle: buffs stack,
// refresh, are pushed out by priority, count down, dissolve, transfer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandInBattle.h"
#include "TestRules.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/BuffHelper.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/BuffQuery.h"
#include "battle/rules/EBuffTransitionInst.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"
#include "support/TestTables.h"
#include "support/TempDir.h"

namespace {

using tztest::CountingObserver;
using tztest::Inst;
using tztest::MakeBuff;
using tztest::RollBacks;
using tztest::StandInCombatant;

constexpr int kAttackUp = 1920;   // attack + [0] while the buff lasts
constexpr int kGate = 3103;       // a gate: "[0] is not 0"

// Tests fill in their buff rows first, then call Keep, and add buffs only after that. Rows made
// without an instruction list get the default one set here, which is why most expected attack
// totals are multiples of 10.
class BuffControllerTest : public tztest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        tztest::DefineInst(kAttackUp, {eBIST_Continue, {{eBIT_T1_Pass, eBIR_R10AtkAdd}}});
        tztest::DefineGateInst(kGate);
        m_DefaultInsts = {Inst(kAttackUp, {10})};
    }
};

// Each add below the limit runs the instruction again, so three stacks give 3 x 10 = 30, and a
// base attack of 100 becomes 130.
TEST_F(BuffControllerTest, AStackingBuffRunsItsInstructionsOncePerStack) {
    NewBattle();
    Buff(101).m_StackLimit = 3;
    Keep();
    StandInCombatant& hero = Battle().Home1();
    std::vector<int> stacks;
    for (int add = 0; add < 3; ++add) {
        ASSERT_TRUE(Add(hero, 101, 3));
        stacks.push_back(Data(hero, 101)->buffStack);
    }
    EXPECT_EQ(stacks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hero.Totals().AtkAdd, 30);
    EXPECT_EQ(hero.GetAtk(), 130);
    // One turn takes the time from 3 to 2, so that the next add has something to restore.
    Battle().EndTurnAll();
    EXPECT_EQ(Data(hero, 101)->buffRemainTime, 2.0f);
    ASSERT_TRUE(Add(hero, 101, 3));  // full: only the time starts again
    EXPECT_EQ(Data(hero, 101)->buffStack, 3);
    EXPECT_EQ(Data(hero, 101)->buffRemainTime, 3.0f);
    // Still 30: an add at the stack limit does not run the instructions a fourth time.
    EXPECT_EQ(hero.Totals().AtkAdd, 30);

    EXPECT_TRUE(hero.Buffs().RemoveBuff(101, eRIT_BuffRemove, false, true));
    EXPECT_EQ(hero.Totals().AtkAdd, 0);
    // One entry per stack. In these tests the number after the colon goes with the way a buff
    // ended: 3 for this explicit removal, 0 for time running out, 1 for a refresh or replacement,
    // 2 for dissolving after a hit or death.
    EXPECT_EQ(RollBacks(), (std::vector<std::string>{"9:3", "9:3", "9:3"}));
    EXPECT_EQ(hero.Buffs().GetBuffCommand(101, false), nullptr);
    engine::Log::ClearCaptured();
    EXPECT_FALSE(hero.Buffs().RemoveBuff(101, eRIT_BuffRemove, false, true));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "BuffCommand with BuffID 101 not found!!"), 1);
}

TEST_F(BuffControllerTest, AddingAgainRefreshesUnlessTheBuffForbidsIt) {
    NewBattle();
    Buff(102);
    Buff(103).m_BuffFlag = eBF_CantRefreshTurn;
    Keep();
    StandInCombatant& hero = Battle().Home1();
    // Time 2 falls to 1 at the end of the turn and the second add sets it back to 2. The old
    // effect is rolled back before the new one runs, so the attack bonus stays at 10 instead of
    // reaching 20.
    Add(hero, 102, 2);
    Battle().EndTurnAll();
    Add(hero, 102, 2);
    EXPECT_EQ(Data(hero, 102)->buffRemainTime, 2.0f);
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"9:1"});  // rolled back and started anew
    EXPECT_EQ(hero.Totals().AtkAdd, 10);

    // Drops the entry left by 102, so the emptiness check below speaks of 103 alone.
    RollBacks().clear();
    Add(hero, 103, 2);
    Battle().EndTurnAll();
    Add(hero, 103, 2);
    EXPECT_EQ(Data(hero, 103)->buffRemainTime, 1.0f);  // time untouched
    EXPECT_TRUE(RollBacks().empty());
    // 10 from 102, which still has a turn left, plus 10 for each of the two adds of 103.
    EXPECT_EQ(hero.Totals().AtkAdd, 30);  // its instructions ran once more
}

// Positive buffs with the same m_HighQuaity compete for one place, and m_LowQuaity ranks them. A
// newcomer gets in with an equal or higher rank, or with rank 0; otherwise the add returns false
// and the holder stays untouched.
TEST_F(BuffControllerTest, APriorityGroupKeepsOneBuffOfEachList) {
    NewBattle();
    auto grouped = [&](int id, int rank, EBuffType type = eBFT_Positive) -> BuffQueryRow& {
        BuffQueryRow& row = Buff(id, type);
        row.m_HighQuaity = 5;
        row.m_LowQuaity = rank;
        return row;
    };
    grouped(111, 3);
    grouped(112, 2);
    grouped(113, 3);
    grouped(114, 0);
    grouped(115, 1, eBFT_Negative);
    Keep();
    BuffController& buffs = Battle().Home1().Buffs();
    EXPECT_TRUE(Add(Battle().Home1(), 111, 5));
    EXPECT_FALSE(Add(Battle().Home1(), 112, 5));  // lower rank
    EXPECT_TRUE(buffs.ContainsBuff(111));
    EXPECT_TRUE(RollBacks().empty());
    EXPECT_TRUE(Add(Battle().Home1(), 113, 5));  // equal rank replaces
    EXPECT_FALSE(buffs.ContainsBuff(111));
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"9:1"});
    // The holder has rank 3 here, so a plain comparison would have refused 0.
    EXPECT_TRUE(Add(Battle().Home1(), 114, 5));  // rank 0 always replaces
    EXPECT_FALSE(buffs.ContainsBuff(113));
    EXPECT_TRUE(Add(Battle().Home1(), 115, 5));  // the other list does not compete
    EXPECT_TRUE(buffs.ContainsBuff(114));
    // 10 from 114 and 10 from 115; the buffs pushed out left nothing behind.
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 20);
    EXPECT_EQ(buffs.GetAllBuffCommand().size(), 2u);
    EXPECT_EQ(buffs.GetBuffCommandByHighPriority(5, eBFT_Negative)->BuffID(), 115);
}

TEST_F(BuffControllerTest, TheGroupHolderGoesAlthoughTheBossRuleRefusesTheNewBuff) {
    // The second argument makes Away2 a boss, while Away1 stays an ordinary monster, which the
    // last part of the test relies on.
    NewBattle({}, true);
    BuffQueryRow& holder = Buff(116);
    holder.m_HighQuaity = 5;
    holder.m_LowQuaity = 1;
    BuffQueryRow& immune = Buff(117);
    immune.m_HighQuaity = 5;
    // Rank 4 beats the holder's 1, so the group step is won before the boss flag is looked at.
    immune.m_LowQuaity = 4;
    immune.m_BuffFlag = eBF_BossNoEffect;
    Keep();
    StandInCombatant& boss = Battle().Away2();
    ASSERT_TRUE(Add(boss, 116, 5));
    EXPECT_EQ(boss.Totals().AtkAdd, 10);
    // The group step pushes the holder out before the boss rule refuses.
    EXPECT_FALSE(Add(boss, 117, 5));
    EXPECT_FALSE(boss.Buffs().ContainsBuff(116));
    EXPECT_FALSE(boss.Buffs().ContainsBuff(117));
    EXPECT_EQ(boss.Totals().AtkAdd, 0);
    // Checked before the monster part, because the replacement there rolls back another holder.
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"9:1"});
    // The same buff on a monster pushes the holder out.
    ASSERT_TRUE(Add(Battle().Away1(), 116, 5));
    EXPECT_TRUE(Add(Battle().Away1(), 117, 5));
    EXPECT_FALSE(Battle().Away1().Buffs().ContainsBuff(116));
}

// Normal and transferred form share an id but are looked up separately, each with its own time,
// flags, stack limit and instructions. The last argument of Add and Data chooses the transferred
// form.
TEST_F(BuffControllerTest, TheTwoFormsOfABuffAreTwoBuffs) {
    NewBattle();
    BuffQueryRow& row = Buff(120, eBFT_Positive, {Inst(kAttackUp, {10}), Inst(kAttackUp, {1})});
    row.m_TransMethod = eBTM_FightSelf;
    // The value 2 gives the instruction at position 1 to the transferred form and keeps it out of
    // the normal one, so the forms add 1 and 10.
    row.m_TransInst = eBTI_Inst2;
    row.m_TransTIme = 4;
    row.m_BuffTransFlag = eBF_DeadKeep;
    row.m_TransStackLimit = 2;
    Keep();
    StandInCombatant& hero = Battle().Home1();
    Add(hero, 120, 2);
    // The 0 passed here would mean an instant buff in the normal form; m_TransTIme replaces it
    // with 4.
    Add(hero, 120, 0, nullptr, true);  // the transferred form takes its own time
    EXPECT_TRUE(hero.Buffs().ContainsBuff(120));
    ASSERT_NE(Data(hero, 120, true), nullptr);
    EXPECT_EQ(Data(hero, 120, true)->buffRemainTime, 4.0f);
    EXPECT_EQ(Data(hero, 120, true)->buffFlag, eBF_DeadKeep);
    EXPECT_EQ(hero.Totals().AtkAdd, 11);  // position 0 for the normal form, position 1 for the transferred one
    Add(hero, 120, 0, nullptr, true);
    EXPECT_EQ(Data(hero, 120, true)->buffStack, 2);
    // The second transferred add raised only its own form's stack.
    EXPECT_EQ(Data(hero, 120)->buffStack, 1);
}

// Time falls by one for each ended turn and the buff goes when it reaches 0, so 130 with time 2
// survives one turn. An eternal buff keeps the marker -2 and is not counted down.
TEST_F(BuffControllerTest, BuffsCountDownInTheirOwnersTurns) {
    NewBattle();
    Buff(130);
    BuffQueryRow& eternal = Buff(131);
    eternal.m_TransMethod = eBTM_FightSelf;
    eternal.m_TransCD = 2;
    Keep();
    StandInCombatant& hero = Battle().Home1();
    Add(hero, 130, 2);
    Add(hero, 131, BuffQuery::ETERNAL_TIME);
    Battle().EndTurnAll();
    EXPECT_EQ(Data(hero, 130)->buffRemainTime, 1.0f);
    EXPECT_EQ(Data(hero, 131)->buffTransRemainCD, -1.0f);  // an idle cooldown settles at -1
    Battle().EndTurnAll();
    EXPECT_EQ(Data(hero, 130), nullptr);
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"9:0"});
    // Seven turns have ended by now; neither the eternal marker nor the idle cooldown has drifted
    // further.
    for (int turn = 0; turn < 5; ++turn) Battle().EndTurnAll();
    EXPECT_EQ(Data(hero, 131)->buffRemainTime, -2.0f);
    EXPECT_EQ(Data(hero, 131)->buffTransRemainCD, -1.0f);

    // An instant buff runs its instructions and is gone when the add returns.
    RollBacks().clear();
    EXPECT_TRUE(Add(Battle().Home2(), 130, 0));
    EXPECT_EQ(Data(Battle().Home2(), 130), nullptr);
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"9:0"});
}

// The buff with the higher m_HighQuaity supplies the icon and the shown time. Different values
// also put the two buffs in separate groups, so neither pushes the other out.
TEST_F(BuffControllerTest, TheShownBuffFollowsTheBuffs) {
    NewBattle();
    BuffQueryRow& low = Buff(132);
    low.m_HighQuaity = 1;
    BuffQueryRow& high = Buff(133);
    high.m_HighQuaity = 2;
    Keep();
    StandInCombatant& hero = Battle().Home1();
    Add(hero, 132, 3);
    Add(hero, 133, 2);
    ASSERT_NE(hero.BuffIconQuery, nullptr);
    EXPECT_EQ(hero.BuffIconQuery->m_BuffID, 133);
    // The list holds both ids in the order they were added, whichever one is shown.
    EXPECT_EQ(hero.BuffIconIDList(), (std::vector<int>{132, 133}));
    Battle().EndTurnAll();
    EXPECT_EQ(hero.BuffTime, 1);
    Battle().EndTurnAll();  // 133 ends: 132 is shown again
    ASSERT_NE(hero.BuffIconQuery, nullptr);
    EXPECT_EQ(hero.BuffIconQuery->m_BuffID, 132);
    // The time of 132 itself, 3 less two turns; it kept counting while 133 was on display.
    EXPECT_EQ(hero.BuffTime, 1);
    EXPECT_EQ(hero.BuffIconIDList(), std::vector<int>{132});
    const std::vector<std::string>& log = Battle().ViewLog;
    // Only the presence of these two entries is tested, not their order.
    EXPECT_NE(std::find(log.begin(), log.end(), "1:RemoveEffect 133 False"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "1:Effect 133 False fx_133@dummy_head"), log.end());
}

TEST_F(BuffControllerTest, ObserversHearOfChangesAndOfBuffsAboutToEnd) {
    // Declared before the tables that are written into it, so the folder is destroyed after them.
    tztest::TempDir folder;
    tztest::TestTables tables(folder.Path());
    // Sets the blink time to 2, on which the notification counts below depend.
    tables.Parameter(e93_BuffTwinkleTime, "2");
    tables.Load();
    NewBattle();
    Buff(134);
    Keep();
    StandInCombatant& hero = Battle().Home1();
    CountingObserver observer;
    hero.Buffs().AddBuffObserver(&observer);
    EXPECT_EQ(observer.notified, 1);  // redrawn at once
    Add(hero, 134, 3);
    EXPECT_EQ(observer.notified, 2);
    // Each turn notifies once for the change. A buff whose time is below 2 adds a second call, so
    // the count goes from 2 to 3 at time 2 and from 3 to 5 at time 1.
    hero.Buffs().BuffNextTurn();  // 2 left: not yet below the blink time
    EXPECT_EQ(observer.notified, 3);
    hero.Buffs().BuffNextTurn();  // 1 left: blinking
    EXPECT_EQ(observer.notified, 5);
    // The observer is a local and the battle belongs to the fixture, so it must be taken out
    // before it goes out of scope.
    hero.Buffs().RemoveObserver(&observer);
}

// For an owner that is not a battle participant the controller replaces the requested time with
// the eternal marker -2. No battle is created, and the actor returns null for its attributes and
// shown data.
TEST_F(BuffControllerTest, AFieldActorKeepsEveryBuffForEver) {
    struct FieldActor : IInstAble {
        int GetInstAbleID() override { return 7; }
        bool IsBattleInster() override { return false; }
        IBaseAttr* GetAttrData() override { return nullptr; }
        ShowBuffData* GetShowBuffData() override { return nullptr; }
    } actor;
    Buff(135);
    Keep();
    BuffController buffs(&actor);
    const BuffQuery query(135, 3, false);
    EXPECT_TRUE(buffs.AddBuff(&query, &actor));
    EXPECT_EQ(buffs.GetBuffCommandData(135, false)->buffRemainTime, -2.0f);
    // In a battle a buff with time 0 is gone when the add returns; here it stays, because its time
    // is replaced as well.
    const BuffQuery instant(135, 0, false);
    EXPECT_TRUE(buffs.AddBuff(&instant, &actor));
    EXPECT_TRUE(buffs.ContainsBuff(135));
    buffs.BuffNextTurn();
    EXPECT_TRUE(buffs.ContainsBuff(135));
}

TEST_F(BuffControllerTest, RefusalsLeaveEverythingAsItWas) {
    NewBattle();
    Buff(136);
    Buff(137, eBFT_Negative);
    Buff(138, eBFT_Permanent);
    Keep();
    BuffController& buffs = Battle().Home1().Buffs();
    engine::Log::ClearCaptured();
    EXPECT_FALSE(buffs.AddBuff(nullptr, &Battle().Home1()));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "找不到BuffQuery"), 1);
    // Each switch closes one list only: the positive buff is refused while the negative one
    // enters, and the other way round below.
    buffs.ActivePosBuffController(false);
    EXPECT_FALSE(Add(Battle().Home1(), 136, 2));
    EXPECT_TRUE(Add(Battle().Home1(), 137, 2));
    buffs.ActivePosBuffController(true);
    buffs.ActiveNegBuffController(false);
    EXPECT_TRUE(Add(Battle().Home1(), 136, 2));
    EXPECT_FALSE(Add(Battle().Home1(), 137, 2));
    EXPECT_FALSE(Add(Battle().Home1(), 138, 2));  // no list for permanent buffs
    EXPECT_FALSE(Add(Battle().Home1(), 999, 2));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "GetBuffDataFromQueryRowAndTempData not found! buffID:999"),
              1);
    // Only 137 and 136 got in, each through the list that was open. Both add 10 attack, since the
    // default instruction does not depend on the buff type.
    EXPECT_EQ(buffs.GetAllBuffCommand().size(), 2u);
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 20);
}

// Each flag names its own trigger: eBF_StrickenFail goes at a hit even without damage,
// eBF_HurtFail needs damage, eBF_AttackFail goes when its owner acts, and eBF_DeadKeep outlives
// the owner's death.
TEST_F(BuffControllerTest, BuffsDissolveAfterHitsAndDeath) {
    NewBattle();
    Buff(140).m_BuffFlag = eBF_StrickenFail;
    Buff(141).m_BuffFlag = eBF_HurtFail;
    Buff(142).m_BuffFlag = eBF_AttackFail;
    Buff(143).m_BuffFlag = eBF_DeadKeep;
    Buff(144, eBFT_Negative);
    Keep();
    StandInCombatant& monster = Battle().Away1();
    for (int id : {140, 141, 143, 144}) Add(monster, id, 5);
    Add(Battle().Home2(), 142, 5);

    Battle().Attack(Battle().Home1(), monster, 0);  // a hit without damage
    EXPECT_FALSE(monster.Buffs().ContainsBuff(140));
    EXPECT_TRUE(monster.Buffs().ContainsBuff(141));
    // A single entry: the damage-bound 141 is still running, and 142 sits on Home2, who has not
    // acted yet.
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"9:2"});
    Battle().Attack(Battle().Home1(), monster, 50);
    EXPECT_FALSE(monster.Buffs().ContainsBuff(141));

    // A healer's heal dissolves its attack-fail buff; the healed gets no check.
    Battle().Attack(Battle().Home2(), Battle().Home1(), 0);
    EXPECT_FALSE(Battle().Home2().Buffs().ContainsBuff(142));

    RollBacks().clear();
    // More than the monster has left; hit points stop at 0 rather than going negative.
    Battle().Attack(Battle().Home1(), monster, 2000);
    EXPECT_EQ(monster.GetHp(), 0);
    EXPECT_TRUE(monster.Buffs().ContainsBuff(143));
    EXPECT_FALSE(monster.Buffs().ContainsBuff(144));
    // Death dissolves 144 alone, as 140 and 141 were already gone and 143 is kept.
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"9:2"});
}

TEST_F(BuffControllerTest, ABuffHandsItsTransferredFormOnWhenItsEventComes) {
    // Draws: the first transfer succeeds, the one after the cooldown fails.
    NewBattle({10, 80});
    BuffQueryRow& row = Buff(150, eBFT_Positive, {Inst(kAttackUp, {10}), Inst(kAttackUp, {5})});
    row.m_TransMethod = eBTM_FightTarget;
    row.m_TransProb = 60;
    row.m_TransCD = 2;
    row.m_TransTIme = 3;
    row.m_TransInst = eBTI_Inst2;
    Keep();
    StandInCombatant& hero = Battle().Home1();
    StandInCombatant& monster = Battle().Away1();
    Add(hero, 150, BuffQuery::ETERNAL_TIME);
    EXPECT_EQ(hero.Totals().AtkAdd, 10);

    Battle().Attack(hero, monster, 10);
    ASSERT_NE(Data(monster, 150, true), nullptr);
    EXPECT_EQ(Data(monster, 150, true)->buffRemainTime, 3.0f);
    EXPECT_EQ(monster.Totals().AtkAdd, 5);  // the transferred form's instruction only
    // The cooldown belongs to the giver's normal form and starts with the attempt.
    EXPECT_EQ(Data(hero, 150)->buffTransRemainCD, 2.0f);

    Battle().Attack(hero, Battle().Away2(), 10);  // cooling down: no draw
    EXPECT_EQ(Data(Battle().Away2(), 150, true), nullptr);
    Battle().Attack(monster, hero, 10);  // a transferred buff never transfers
    // Two turns bring the cooldown from 2 to 0, which lets the next attack try again. The
    // monster's copy still has one of its three turns left.
    Battle().EndTurnAll();
    Battle().EndTurnAll();
    Battle().Attack(hero, Battle().Away2(), 10);  // the chance fails, the cooldown starts again
    EXPECT_EQ(Data(Battle().Away2(), 150, true), nullptr);
    EXPECT_EQ(Data(hero, 150)->buffTransRemainCD, 2.0f);
    // Four attacks, but only two draws: the one during the cooldown and the one by the holder of
    // the transferred form made none.
    EXPECT_EQ(Battle().ProbTable(), (std::vector<bool>{true, false}));
}

TEST_F(BuffControllerTest, AKillHandsTheBuffToEachLivingMemberWithItsOwnDraw) {
    // Against a chance of 50 the draws 20 and 10 succeed and 70 fails; each possible receiver uses
    // up one.
    NewBattle({20, 10, 70});
    Buff(151).m_TransMethod = eBTM_BeKillSelfAll;
    Buff(152).m_TransMethod = eBTM_BeKillEnemyAll;
    // Covers every row defined so far, so it has to stand after both Buff calls and before Keep.
    for (BuffQueryRow& row : m_Rows) {
        row.m_TransProb = 50;
        row.m_TransTIme = 2;
        // The only instruction goes to the transferred form, so the normal form on the monster
        // runs nothing.
        row.m_TransInst = eBTI_Inst1;
    }
    Keep();
    StandInCombatant& monster = Battle().Away1();
    // The order of these adds decides who gets which draw, as the buffs are walked from the last.
    // Swapped, 152 would take 20 and 10 and reach both attackers, and 151 would fail on 70.
    Add(monster, 152, 5);
    Add(monster, 151, 5);
    Battle().Attack(Battle().Home1(), monster, 5000);
    // Last to first: 151 (the monster's living side: 12), then 152 (the attacker's side: 1, 2).
    EXPECT_NE(Data(Battle().Away2(), 151, true), nullptr);
    EXPECT_NE(Data(Battle().Home1(), 152, true), nullptr);
    EXPECT_EQ(Data(Battle().Home2(), 152, true), nullptr);
    EXPECT_EQ(Data(monster, 151, true), nullptr);
    EXPECT_EQ(Battle().ProbTable(), (std::vector<bool>{true, true, false}));
}

// The two forms read the same mask differently: the normal form skips an instruction when position
// + 1 shares a bit with it, the transferred form runs one when 1 << position does. They are
// therefore not complements, and a mask of 6 leaves position 3 to neither.
TEST_F(BuffControllerTest, TheNormalFormTestsPositionPlusOneAndTheTransferredFormThePositionBit) {
    NewBattle();
    // The values 1, 20, 300 and 4000 each fill their own decimal digit, so the attack total shows
    // exactly which positions ran.
    auto row4 = [&](int id, int mask, EBuffTransitionMethod method) {
        BuffQueryRow& row = Buff(id, eBFT_Positive,
                                 {Inst(kAttackUp, {1}), Inst(kAttackUp, {20}), Inst(kAttackUp, {300}),
                                  Inst(kAttackUp, {4000})});
        row.m_TransInst = mask;
        row.m_TransMethod = method;
        row.m_TransTIme = 5;
    };
    row4(160, eBTI_Inst2 | eBTI_Inst3, eBTM_FightSelf);
    row4(161, eBTI_Inst1, eBTM_None);
    Keep();
    // Mask 6: positions 1 to 3 test 2, 3 and 4, which all meet it.
    Add(Battle().Home1(), 160, 5);
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 1);  // position 0 only
    Add(Battle().Home2(), 160, 5, nullptr, true);
    // The position bits are 1, 2, 4 and 8; 2 and 4 meet the mask 6, which gives 20 + 300.
    EXPECT_EQ(Battle().Home2().Totals().AtkAdd, 320);  // positions 1 and 2

    engine::Log::ClearCaptured();
    // Mask 1 without transition event: every position kept; positions 0
    // and 2 (values 1 and 3) meet the mask and log.
    Add(Battle().Away1(), 161, 5);
    EXPECT_EQ(Battle().Away1().Totals().AtkAdd, 4321);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "Buff:161 轉移方式未填"), 2);
}

// A gate that is not met holds back the effect, not the buff: the add still returns true and the
// buff stays on its owner with no attack bonus.
TEST_F(BuffControllerTest, AGateInstructionLetsTheOthersRunOnlyWhenSatisfied) {
    NewBattle();
    Buff(170, eBFT_Positive, {Inst(kGate, {0}), Inst(kAttackUp, {10})});
    Buff(171, eBFT_Positive, {Inst(kGate, {1}), Inst(kAttackUp, {10})});
    Keep();
    EXPECT_TRUE(Add(Battle().Home1(), 170, 3));
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 0);
    EXPECT_NE(Data(Battle().Home1(), 170), nullptr);  // applied all the same
    EXPECT_TRUE(Add(Battle().Home1(), 171, 3));
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 10);
}

TEST_F(BuffControllerTest, TheLowHitPointBuffFiresOnce) {
    NewBattle();
    Buff(180);
    Keep();
    StandInCombatant& hero = Battle().Home1();
    // Arms the trigger with a share of the hit points, the buff id and the time to give it. At
    // 1000 hit points the limit is 500: 600 does nothing, and 500 exactly already fires.
    hero.Totals().SetHpChangeAddBuff(0.5f, 180, 2);
    hero.SetHp(600);
    EXPECT_EQ(Data(hero, 180), nullptr);
    hero.SetHp(500);
    ASSERT_NE(Data(hero, 180), nullptr);
    EXPECT_FALSE(hero.Totals().TriggerHpLowerAddBuff);
    Battle().EndTurnAll();
    hero.SetHp(100);
    // 100 is under the limit too, but the trigger is spent. A second firing would have refreshed
    // the time to 2.
    EXPECT_EQ(Data(hero, 180)->buffRemainTime, 1.0f);
    EXPECT_EQ(hero.Totals().AtkAdd, 10);
}

}  // namespace
