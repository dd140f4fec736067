// Instruction sets in the controller: registration by trigger, firing, the
// scopes, removal (also while the sets are walked), the factory and the
// per-combatant accumulators.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "StandInBattle.h"
#include "TestRules.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstFactory.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/IInstFunctionExeutor.h"
#include "battle/rules/Instruction.h"
#include "battle/rules/InstructionCreator.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/executors/InstStatFunctionExeutor.h"
#include "engine/App.h"
#include "engine/Log.h"

namespace {

using tztest::DefineInst;
using tztest::Inst;
using tztest::MadeSets;
using tztest::RollBacks;
using tztest::RulesTest;
using tztest::StandInCombatant;

int Errors(std::string_view needle) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

class BattleInstControlerTest : public RulesTest {
protected:
    std::shared_ptr<Instruction> Run(int id, StandInCombatant& carrier, float value) {
        return RunInst(id, carrier, {value});
    }
    BattleInstControler& Controler() { return *Battle().GetInstControler(); }
    int Fire(int uid, EBattleInstTrigger trigger, const std::vector<IBattleAttrData*>* targets = nullptr) {
        BattleInstResultData record;
        record.SpellTargetList = targets;
        Controler().TriggerBattleInst(uid, trigger, record);
        return record.AttackDamageAdd;
    }
    std::size_t Listed(EBattleInstTrigger trigger) { return Controler().GetBattleInstList(trigger).size(); }
};

TEST_F(BattleInstControlerTest, ATriggerListedTwiceInASetRunsItTwicePerCall) {
    NewBattle();
    DefineInst(1901, {eBIST_Continue,
                      {{eBIT_T7_NormalAttack, eBIR_R111AttackDamage},
                       {eBIT_T7_NormalAttack, eBIR_R60LockAttack},
                       {eBIT_T8_NormalSpell, eBIR_R111AttackDamage},
                       {eBIT_T9_UniqueSpell, eBIR_R111AttackDamage}}});
    const auto inst = Run(1901, Battle().Home1(), 5);
    ASSERT_EQ(MadeSets().size(), 1u);
    const BattleInst& set = *MadeSets()[0];
    EXPECT_EQ(set.InstTrigger(), (std::vector<EBattleInstTrigger>{eBIT_T7_NormalAttack, eBIT_T7_NormalAttack,
                                                                   eBIT_T8_NormalSpell, eBIT_T9_UniqueSpell}));
    ASSERT_EQ(set.InstFunction().size(), 2u);
    IInstFunctionExeutor& damage = *set.GetFunctor(eBIR_R111AttackDamage);
    EXPECT_TRUE(damage.HasTrigger(eBIT_T7_NormalAttack) && damage.HasTrigger(eBIT_T8_NormalSpell) &&
                damage.HasTrigger(eBIT_T9_UniqueSpell));
    EXPECT_TRUE(damage.HasCondition(eBIC_C1_Pass));
    EXPECT_FALSE(damage.AddInstCondition(eBIC_C1_Pass));
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 2u);
    EXPECT_EQ(Listed(eBIT_T8_NormalSpell), 1u);

    BattleInstResultData record;
    Controler().TriggerBattleInst(1, eBIT_T7_NormalAttack, record);
    EXPECT_EQ(record.AttackDamageAdd, 10);  // the whole set ran twice
    EXPECT_EQ(record.HealAdd, 2);           // the other executor ran twice, uncounted
    EXPECT_EQ(Fire(1, eBIT_T8_NormalSpell), 5);
    EXPECT_EQ(Fire(2, eBIT_T7_NormalAttack), 0);  // another combatant's trigger
    EXPECT_EQ(damage.TotalTriggerCount, 3);
    EXPECT_EQ(set.GetFunctor(eBIR_R60LockAttack)->TotalTriggerCount, 0);

    // Removed by its instruction: every counted run is rolled back once, the
    // uncounted executor not at all.
    Controler().RemoveBattleInst(eRIT_BuffRemove, inst.get());
    EXPECT_EQ(RollBacks(), (std::vector<std::string>{"60:3", "60:3", "60:3"}));
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 0u);
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 0);
}

TEST_F(BattleInstControlerTest, AnExecutorThatRefusesItsConditionNeverRuns) {
    NewBattle();
    tztest::RegisterTestExecutors();
    std::shared_ptr<IInstFunctionExeutor> executor =
        BattleInstFactory::GetFunctionExecutor(&Battle(), eBIR_R111AttackDamage);
    ASSERT_NE(executor, nullptr);
    EXPECT_EQ(executor->InstControler(), Battle().GetInstControler());
    executor->AddInstTrigger(eBIT_T7_NormalAttack);
    engine::Log::ClearCaptured();
    EXPECT_TRUE(executor->AddInstCondition(eBIC_None));  // the factory gives none
    EXPECT_EQ(Errors("UnKown Battle Condition:eBIC_None"), 1);
    BattleInstResultData record;
    EXPECT_FALSE(executor->Execute(eBIT_T7_NormalAttack, nullptr, record));
    EXPECT_EQ(executor->TotalTriggerCount, 0);
}

TEST_F(BattleInstControlerTest, OnceScopeSetsGoAfterTheirTargetCount) {
    NewBattle();
    DefineInst(1902, {eBIST_Onece, {{eBIT_T7_NormalAttack, eBIR_R111AttackDamage}}});
    std::vector<IBattleAttrData*> three{&Battle().Away1(), &Battle().Away2(), &Battle().Home2()};

    // Without a target list: one run, rolled back, every entry gone.
    Run(1902, Battle().Home1(), 4);
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 4);
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"60:0"});
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 0u);
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 0);

    // Three targets: three runs.
    RollBacks().clear();
    Run(1902, Battle().Home1(), 4);
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack, &three), 4);
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack, &three), 4);
    EXPECT_TRUE(RollBacks().empty());
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack, &three), 4);
    EXPECT_EQ(RollBacks(), (std::vector<std::string>{"60:0", "60:0", "60:0"}));
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 0u);
}

TEST_F(BattleInstControlerTest, AnEmptyTargetListRollsBackEveryExecutorAlsoOneThatDidNotRun) {
    NewBattle();
    DefineInst(1903, {eBIST_Onece,
                      {{eBIT_T7_NormalAttack, eBIR_R111AttackDamage}, {eBIT_T8_NormalSpell, eBIR_R10AtkAdd}}});
    Run(1903, Battle().Home1(), 6);
    const std::vector<IBattleAttrData*> none;
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack, &none), 6);
    // The limit is 0: both executors are spent. The one that ran rolls its
    // run back; the other has no run to roll back. The set is gone.
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"60:0"});
    EXPECT_TRUE(MadeSets()[0]->IsEmptyInst());
    EXPECT_EQ(Listed(eBIT_T8_NormalSpell), 0u);
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 0u);
    Fire(1, eBIT_T8_NormalSpell);
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 0);
    EXPECT_EQ(RollBacks(), std::vector<std::string>{"60:0"});
}

TEST_F(BattleInstControlerTest, AGapSetRunsOnEveryCycleThCall) {
    NewBattle();
    DefineInst(1904, {eBIST_Gap, {{eBIT_T7_NormalAttack, eBIR_R111AttackDamage}}, 3});
    Run(1904, Battle().Home1(), 1);
    // The pass trigger at registration is the set's first call.
    EXPECT_EQ(MadeSets()[0]->TriggerCounter(), 1);
    std::string runs;
    for (int call = 2; call <= 10; ++call) runs += Fire(1, eBIT_T7_NormalAttack) != 0 ? "x" : ".";
    EXPECT_EQ(runs, ".x..x..x.");
}

TEST_F(BattleInstControlerTest, ATriggerNobodyRegisteredLeavesTheRecordAlone) {
    NewBattle();
    BattleInstResultData record;
    record.AttackDamageAdd = 17;
    record.BlockAddBuff = true;
    Controler().TriggerBattleInst(1, eBIT_T52_DamageRebound, record);
    Controler().TriggerBattleInst(1, static_cast<EBattleInstTrigger>(40), record);
    EXPECT_EQ(record.AttackDamageAdd, 17);
    EXPECT_TRUE(record.BlockAddBuff);
}

TEST_F(BattleInstControlerTest, RemovingByInstructionLeavesItsOnceSets) {
    NewBattle();
    DefineInst(1905, {eBIST_Onece, {{eBIT_T7_NormalAttack, eBIR_R111AttackDamage}}});
    DefineInst(1906, {eBIST_Continue, {{eBIT_T7_NormalAttack, eBIR_R10AtkAdd}}});
    const auto once = Run(1905, Battle().Home1(), 2);
    Controler().RemoveBattleInst(eRIT_NormalRemove, once.get());
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 1u);

    const auto lasting = Run(1906, Battle().Home1(), 30);
    // The once set runs and goes; the lasting one moves into its place and is
    // passed over in that call, then adds 30 on the next.
    Fire(1, eBIT_T7_NormalAttack);
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 0);
    Fire(1, eBIT_T7_NormalAttack);
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 30);
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 1u);

    // No executor: an error and nothing removed.
    auto orphan = InstructionCreator::CreateInstruction(1906, nullptr);
    engine::Log::ClearCaptured();
    Controler().RemoveBattleInst(eRIT_NormalRemove, orphan.get());
    EXPECT_EQ(Errors("Instruction No Executor"), 1);
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 1u);

    Controler().RemoveBattleInst(eRIT_CoverRemove, lasting.get());
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 0);
    EXPECT_EQ(RollBacks().back(), "9:1");
}

// Every trigger's list as set addresses, in order.
using ListsOfSets = std::array<std::vector<const BattleInst*>, kBattleInstTriggerCount>;

ListsOfSets ListsOf(const BattleInstControler& controler) {
    ListsOfSets lists;
    for (int trigger = 0; trigger < kBattleInstTriggerCount; ++trigger)
        for (const auto& set : controler.GetBattleInstList(static_cast<EBattleInstTrigger>(trigger)))
            lists[static_cast<std::size_t>(trigger)].push_back(set.get());
    return lists;
}

// The removal as a walk over every trigger's list, lowest trigger first: the
// set itself, or the instruction's sets but its once-scope ones; the sets
// taken out, in the order first met.
std::vector<const BattleInst*> RemoveByWalkingEveryList(ListsOfSets& lists, const BattleInst* set,
                                                        const Instruction* instruction) {
    std::vector<const BattleInst*> removed;
    for (auto& list : lists) {
        for (std::size_t i = 0; i < list.size();) {
            const BattleInst* entry = list[i];
            const bool match = set != nullptr ? entry == set
                                              : entry->InstScopeTime() != eBIST_Onece &&
                                                    entry->GetInstruction() == instruction;
            if (!match) {
                ++i;
                continue;
            }
            if (std::find(removed.begin(), removed.end(), entry) == removed.end()) removed.push_back(entry);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return removed;
}

// Each removed set's executors rolled back once per counted run, the sets in
// the order given.
std::vector<std::string> RollBacksOf(const std::vector<const BattleInst*>& sets, ERemoveInstType type) {
    std::vector<std::string> lines;
    for (const BattleInst* set : sets)
        for (const auto& executor : set->InstFunction())
            for (int run = 0; run < executor->TotalTriggerCount; ++run)
                lines.push_back(std::to_string(static_cast<int>(executor->GetBattleInstFunctionType())) + ":" +
                                std::to_string(static_cast<int>(type)));
    return lines;
}

TEST_F(BattleInstControlerTest, RemovalLeavesEveryListAsAWalkOverAllListsDoes) {
    NewBattle();
    DefineInst(1912, {eBIST_Continue, {{eBIT_T7_NormalAttack, eBIR_R10AtkAdd}}});
    DefineInst(1913, {eBIST_Continue, {{eBIT_T7_NormalAttack, eBIR_R11AtkAddPer}}});
    const auto mine = Run(1912, Battle().Home1(), 1);    // its first set, under T7
    const auto other = Run(1913, Battle().Home1(), 2);   // another instruction's, also under T7
    auto addSet = [&](const std::shared_ptr<Instruction>& instruction, EBattleInstScopeTime scope,
                      std::vector<std::pair<EBattleInstTrigger, EBattleInstFunction>> entries) {
        auto set = std::make_shared<BattleInst>(&Battle(), instruction, scope);
        for (const auto& [trigger, function] : entries)
            set->AddTriggerFunctor(trigger, eBIC_C1_Pass, function, instruction.get());
        Controler().AddBattleInst(set);
        return set;
    };
    // Sets of one instruction under several triggers, registered in another
    // order than the triggers', between another instruction's sets; one
    // listed twice under a trigger; a once-scope set that stays.
    const auto late = addSet(mine, eBIST_Continue,
                             {{eBIT_T56_NormalAttackEndAction, eBIR_R111AttackDamage},
                              {eBIT_T7_NormalAttack, eBIR_R111AttackDamage}});
    const auto twice = addSet(other, eBIST_Continue,
                              {{eBIT_T56_NormalAttackEndAction, eBIR_R10AtkAdd},
                               {eBIT_T56_NormalAttackEndAction, eBIR_R11AtkAddPer},
                               {eBIT_T5_Critical, eBIR_R10AtkAdd}});
    const auto early = addSet(mine, eBIST_Continue, {{eBIT_T5_Critical, eBIR_R11AtkAddPer}});
    const auto once = addSet(mine, eBIST_Onece, {{eBIT_T8_NormalSpell, eBIR_R10AtkAdd}});
    ASSERT_EQ(Listed(eBIT_T56_NormalAttackEndAction), 3u);
    for (EBattleInstTrigger trigger : {eBIT_T5_Critical, eBIT_T7_NormalAttack, eBIT_T56_NormalAttackEndAction})
        Fire(1, trigger);

    ListsOfSets expected = ListsOf(Controler());
    std::vector<const BattleInst*> removed = RemoveByWalkingEveryList(expected, nullptr, mine.get());
    ASSERT_EQ(removed, (std::vector<const BattleInst*>{early.get(), MadeSets()[0].get(), late.get()}));
    const std::vector<std::string> rollBacks = RollBacksOf(removed, eRIT_BuffRemove);
    RollBacks().clear();
    Controler().RemoveBattleInst(eRIT_BuffRemove, mine.get());
    EXPECT_EQ(ListsOf(Controler()), expected);
    EXPECT_EQ(RollBacks(), rollBacks);
    EXPECT_FALSE(once->IsEmptyInst());

    removed = RemoveByWalkingEveryList(expected, twice.get(), nullptr);
    ASSERT_EQ(removed.size(), 1u);
    const std::vector<std::string> setRollBacks = RollBacksOf(removed, eRIT_CoverRemove);
    RollBacks().clear();
    Controler().RemoveBattleInst(eRIT_CoverRemove, twice);
    EXPECT_EQ(ListsOf(Controler()), expected);
    EXPECT_EQ(RollBacks(), setRollBacks);
    EXPECT_EQ(Listed(eBIT_T56_NormalAttackEndAction), 0u);
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 1u);  // the other instruction's first set

    // Gone already: nothing more changes or rolls back.
    RollBacks().clear();
    Controler().RemoveBattleInst(eRIT_BuffRemove, twice);
    Controler().RemoveBattleInst(eRIT_BuffRemove, mine.get());
    EXPECT_EQ(ListsOf(Controler()), expected);
    EXPECT_TRUE(RollBacks().empty());
}

TEST_F(BattleInstControlerTest, ASetThatGoesDuringTheWalkLeavesTheNextOneUnvisited) {
    NewBattle();
    DefineInst(1907, {eBIST_Onece, {{eBIT_T7_NormalAttack, eBIR_R111AttackDamage}}});
    DefineInst(1908, {eBIST_Continue, {{eBIT_T7_NormalAttack, eBIR_R111AttackDamage}}});
    DefineInst(1909, {eBIST_Continue, {{eBIT_T7_NormalAttack, eBIR_R98AddBuff}}});

    // A once set removed by its own run: the set after it moves into its
    // place and is passed over in that call; the one after that runs.
    Run(1907, Battle().Home1(), 1);
    Run(1908, Battle().Home1(), 10);
    Run(1908, Battle().Home1(), 100);
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 101);
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 110);

    // A set removed by an earlier set's executor does not run; the walk goes
    // on by index, and a set registered during the walk is reached in it.
    Controler().Clear();
    MadeSets().clear();
    Run(1909, Battle().Home1(), 0);
    Run(1908, Battle().Home1(), 10);
    Run(1908, Battle().Home1(), 100);
    bool once = true;
    tztest::RunHook() = [&](EBattleInstTrigger, Instruction*, BattleInstResultData&) {
        if (!once) return;
        once = false;
        Controler().RemoveBattleInst(eRIT_BuffRemove, MadeSets()[1]);
        Run(1908, Battle().Home1(), 1000);
    };
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 1100);
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 3u);
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 1100);

    // A run that empties the trigger's list: the sets registered after that
    // form a new list, which the walk does not reach.
    Controler().Clear();
    MadeSets().clear();
    Run(1909, Battle().Home1(), 0);
    once = true;
    tztest::RunHook() = [&](EBattleInstTrigger, Instruction*, BattleInstResultData&) {
        if (!once) return;
        once = false;
        Controler().RemoveBattleInst(eRIT_BuffRemove, MadeSets()[0]);
        Run(1908, Battle().Home1(), 10);
        Run(1908, Battle().Home1(), 100);
    };
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 0);
    EXPECT_EQ(Listed(eBIT_T7_NormalAttack), 2u);
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 110);
}

TEST_F(BattleInstControlerTest, ASetWithoutExecutorCombatantIsNotRegistered) {
    NewBattle();
    DefineInst(1910, {eBIST_Continue, {{eBIT_T1_Pass, eBIR_R10AtkAdd}}});
    auto inst = InstructionCreator::CreateInstruction(1910, nullptr);
    auto set = std::make_shared<BattleInst>(&Battle(), inst, eBIST_Continue);
    set->AddTriggerFunctor(eBIT_T1_Pass, eBIC_C1_Pass, eBIR_R10AtkAdd, inst.get());
    Controler().AddBattleInst(set);
    EXPECT_EQ(Listed(eBIT_T1_Pass), 0u);
    EXPECT_EQ(set->GetFunctor(eBIR_R10AtkAdd)->TotalTriggerCount, 0);  // the pass trigger never fired

    // With an executor, the pass trigger runs the set once at registration.
    Run(1910, Battle().Away2(), 25);
    EXPECT_EQ(Battle().Away2().Totals().AtkAdd, 25);

    // A function value without executor leaves its triple out.
    engine::Log::ClearCaptured();
    set->AddTriggerFunctor(eBIT_T7_NormalAttack, eBIC_C1_Pass, eBIR_R89BuffTransProb, inst.get());
    EXPECT_EQ(set->InstFunction().size(), 1u);
    EXPECT_EQ(set->InstTrigger().size(), 1u);
    EXPECT_EQ(Errors("UnKown Battle Functor:eBIR_R89BuffTransProb"), 1);
}

TEST_F(BattleInstControlerTest, TheFactoryKnowsOnlyRegisteredFunctions) {
    NewBattle();
    for (int value : {40, 51, 70, 71, 0, -1}) {
        engine::Log::ClearCaptured();
        EXPECT_EQ(BattleInstFactory::GetFunctionExecutor(&Battle(), static_cast<EBattleInstFunction>(value)), nullptr);
        EXPECT_EQ(Errors("UnKown Battle Functor:"), 1) << value;
    }
    EXPECT_EQ(Errors("UnKown Battle Functor:-1"), 1);
    const auto executor = BattleInstFactory::GetFunctionExecutor(&Battle(), eBIR_R10AtkAdd);
    ASSERT_NE(executor, nullptr);
    EXPECT_EQ(executor->GetBattleInstFunctionType(), eBIR_R10AtkAdd);
    EXPECT_EQ(executor->Process(), &Battle());
    EXPECT_EQ(BattleInstFactory::GetConditionExecutor(eBIC_C1_Pass)->GetInstConditionType(), eBIC_C1_Pass);
    EXPECT_TRUE(BattleInstFactory::GetConditionExecutor(eBIC_C1_Pass)->ConditionOk(nullptr));
    EXPECT_EQ(BattleInstFactory::GetConditionExecutor(static_cast<EBattleInstCondition>(2)), nullptr);

    EXPECT_EQ(dynamic_cast<InstR10FunctionExeutor*>(executor.get()), nullptr);  // the test's row

    // A world reset puts the table back to the built-in rows.
    engine::App::ResetWorld();
    const auto builtIn = BattleInstFactory::GetFunctionExecutor(nullptr, eBIR_R10AtkAdd);
    EXPECT_NE(dynamic_cast<InstR10FunctionExeutor*>(builtIn.get()), nullptr);
}

TEST_F(BattleInstControlerTest, ClearingDropsSetsAndAccumulatorsWithoutRollback) {
    NewBattle();
    const std::shared_ptr<BattleInstTriggerResult> first = Controler().GenBattleInstTriggerResult(7);
    ASSERT_NE(first->Shiled, nullptr);  // every accumulator comes with an empty shield
    EXPECT_EQ(first->Shiled->NowShieldValue + first->Shiled->ShieldSubTimes, 0);
    EXPECT_EQ(first->Process(), &Battle());

    DefineInst(1911, {eBIST_Continue, {{eBIT_T7_NormalAttack, eBIR_R111AttackDamage}}});
    Run(1911, Battle().Home1(), 3);
    Controler().Clear();
    EXPECT_TRUE(RollBacks().empty());
    EXPECT_EQ(Fire(1, eBIT_T7_NormalAttack), 0);
    EXPECT_NE(Controler().GenBattleInstTriggerResult(7), first);

    Controler().Dispose();
    EXPECT_TRUE(Controler().IsDispose());
    Controler().Dispose();
}

TEST(BattleInstTriggerResult, NegativeBuffChancesProvokersAndTheScratchList) {
    BattleInstTriggerResult totals;
    totals.m_ReduceNegBuffAddProb = -10;
    totals.m_ReduceNegBuffAddProbJobDefer = 1;
    totals.m_ReduceNegBuffAddProbJobMalee = 2;
    totals.m_ReduceNegBuffAddProbJobRemote = 3;
    totals.m_ReduceNegBuffAddProbJobheal = 4;
    EXPECT_EQ(totals.GetNegBuffReduce(eBJT_None), -10);
    EXPECT_EQ(totals.GetNegBuffReduce(eBJT_Defense), -9);
    EXPECT_EQ(totals.GetNegBuffReduce(eBJT_Melee), -8);
    EXPECT_EQ(totals.GetNegBuffReduce(eBJT_Remote), -7);
    EXPECT_EQ(totals.GetNegBuffReduce(eBJT_Heal), -6);
    EXPECT_EQ(totals.GetNegBuffReduce(eBJT_Max), -10);

    BuffCommandData first;
    BuffCommandData second;
    totals.AddInstigateTarget(11, &first);
    totals.AddInstigateTarget(12, &second);
    totals.AddInstigateTarget(13, &first);
    std::vector<int>& list = totals.OnlyAttackList();
    EXPECT_EQ(list, (std::vector<int>{11, 12, 13}));
    totals.RemoveInstigateTarget(&first);
    EXPECT_EQ(&totals.OnlyAttackList(), &list);
    EXPECT_EQ(list, std::vector<int>{12});
}

}  // namespace
