/*
 * Turns test specs into working instruction sets and gives them executors whose effects a test can
 * read back. DefineInst stores a spec under an id and registers RunSpec for that id; when such an
 * instruction executes, RunSpec looks the spec up, builds a set from it and hands the set to the
 * battle's controler. The executors then change either the executor's running totals or the record
 * passed with the trigger, and their rollbacks leave lines in a shared log. Specs, log, hook and
 * made sets live in function statics that outlast a single test, so RegisterTestExecutors has to
 * run before a test defines its instructions: it empties them all.
 */
#include "TestRules.h"

#include <map>

#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstFactory.h"
#include "battle/rules/BuffHelper.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/IInstFunctionExeutor.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"
#include "battle/rules/InstructionCreator.h"
#include "engine/EnumNames.h"

namespace tztest {

namespace {

std::map<int, TestInstSpec>& Specs() {
    static std::map<int, TestInstSpec> specs;
    return specs;
}

// Looks the totals up by the uid of the combatant that executes the instruction, not its giver.
// Gives null when the executor has no controler, so callers test the result; the pointer is
// borrowed and is used at once rather than stored.
BattleInstTriggerResult* TotalsOf(IInstFunctionExeutor& executor, Instruction* instruction) {
    BattleInstControler* controler = executor.InstControler();
    return controler != nullptr ? controler->GenBattleInstTriggerResult(instruction->GetExecutorUID()).get() : nullptr;
}

void LogRollBack(EBattleInstFunction function, ERemoveInstType type) {
    RollBacks().push_back(std::to_string(static_cast<int>(function)) + ":" + std::to_string(static_cast<int>(type)));
}

// One template serves several int totals: Field picks the member to change at compile time, and F
// is the function it reports and logs.
template <EBattleInstFunction F, int BattleInstTriggerResult::*Field>
class StatExecutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;
    bool ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction, BattleInstResultData&) override {
        // Each run adds the value again and each rollback takes it off once. With a value of 50,
        // two runs give 100 and a single rollback leaves 50.
        if (BattleInstTriggerResult* totals = TotalsOf(*this, instruction)) totals->*Field += m_Value;
        return true;
    }
    void SetFunctorData(Instruction* instruction) override {
        // Read once and kept, so that the rollback subtracts the same number that was added.
        m_Value = instruction->GetVarInt(0);
        ++SetFunctorDataCalls;
    }
    void RollBackInst(ERemoveInstType type, Instruction* instruction) override {
        if (BattleInstTriggerResult* totals = TotalsOf(*this, instruction)) totals->*Field -= m_Value;
        LogRollBack(F, type);
    }
    EBattleInstFunction GetBattleInstFunctionType() override { return F; }

    int m_Value = 0;
    int SetFunctorDataCalls = 0;
};

// Each run draws a new value, so the rollback cannot work out what to subtract; the draws are kept
// in a list and undone latest first. After draws of 20 and 30 the bonus is 50, and one rollback
// brings it back to 20.
class RandomDefenceExecutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;
    bool ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction, BattleInstResultData&) override {
        // With a base of 100 the drawn percent is also the value: a roll of 20 gives 100 x 20 /
        // 100 = 20.
        const int value = InstTool::RandomAttributePercentToValue(m_Process, 100, m_Low, m_High);
        // Stored even when there are no totals to change, so runs and rollbacks stay paired.
        m_Given.push_back(value);
        if (BattleInstTriggerResult* totals = TotalsOf(*this, instruction)) totals->DefAdd += value;
        return true;
    }
    void SetFunctorData(Instruction* instruction) override {
        m_Low = instruction->GetVarInt(0);
        m_High = instruction->GetVarInt(1);
    }
    void RollBackInst(ERemoveInstType type, Instruction* instruction) override {
        // An executor that never ran has nothing to undo, and it returns before logging, so its
        // removal leaves no line in RollBacks().
        if (m_Given.empty()) return;
        if (BattleInstTriggerResult* totals = TotalsOf(*this, instruction)) totals->DefAdd -= m_Given.back();
        m_Given.pop_back();
        LogRollBack(eBIR_R12DefAdd, type);
    }
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R12DefAdd; }

private:
    int m_Low = 0;
    int m_High = 0;
    std::vector<int> m_Given;
};

// Changes the record of the current trigger and not the lasting totals, so its rollback has
// nothing to subtract and only logs.
class RecordDamageExecutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;
    bool ExecuteTemplateMethod(EBattleInstTrigger, Instruction*, BattleInstResultData& record) override {
        record.AttackDamageAdd += m_Value;
        return true;
    }
    void SetFunctorData(Instruction* instruction) override { m_Value = instruction->GetVarInt(0); }
    void RollBackInst(ERemoveInstType type, Instruction*) override { LogRollBack(eBIR_R111AttackDamage, type); }
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R111AttackDamage; }

private:
    int m_Value = 0;
};

class ShieldExecutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;
    bool ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction, BattleInstResultData&) override {
        if (BattleInstTriggerResult* totals = TotalsOf(*this, instruction)) {
            // Value and count go up together here and come down together in the rollback, by the
            // same two stored numbers.
            totals->Shiled->AddShieldValue(m_Value);
            totals->Shiled->AddShiledCount(m_Count);
        }
        return true;
    }
    void SetFunctorData(Instruction* instruction) override {
        m_Value = instruction->GetVarInt(0);
        m_Count = instruction->GetVarInt(1);
    }
    void RollBackInst(ERemoveInstType type, Instruction* instruction) override {
        if (BattleInstTriggerResult* totals = TotalsOf(*this, instruction)) {
            totals->Shiled->SubShieldValue(m_Value);
            totals->Shiled->SubShiledCount(m_Count);
        }
        LogRollBack(eBIR_R41ShiledCount, type);
    }
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R41ShiledCount; }

private:
    int m_Value = 0;
    int m_Count = 0;
};

class UncountedExecutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;
    bool ExecuteTemplateMethod(EBattleInstTrigger, Instruction*, BattleInstResultData& record) override {
        // Leaves a mark on the record, so a test can tell that the effect ran although it returns
        // false.
        ++record.HealAdd;
        return false;
    }
    void SetFunctorData(Instruction*) override {}
    void RollBackInst(ERemoveInstType type, Instruction*) override { LogRollBack(eBIR_R60LockAttack, type); }
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R60LockAttack; }
};

class HookExecutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override {
        // The hook is looked up at each run, so a test may set or replace it after the instruction
        // was made. The check matters because calling an empty std::function throws.
        if (RunHook()) RunHook()(trigger, instruction, record);
        return true;
    }
    void SetFunctorData(Instruction*) override {}
    void RollBackInst(ERemoveInstType type, Instruction*) override { LogRollBack(eBIR_R98AddBuff, type); }
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R98AddBuff; }
};

void RunSpec(Instruction& instruction) {
    const auto it = Specs().find(instruction.InstID());
    BattleInstControler* controler = instruction.GetInstControler();
    // An id without a spec, or an instruction without a controler, builds nothing.
    if (it == Specs().end() || controler == nullptr) return;
    const TestInstSpec& spec = it->second;
    // shared_from_this needs an instruction already owned by a shared_ptr, as RunInst provides.
    auto set = std::make_shared<BattleInst>(instruction.GetProcess(), instruction.shared_from_this(), spec.scope);
    // Every functor gets the pass condition, so the spec's trigger alone decides when it runs. The
    // functors take a raw pointer to the instruction, which must therefore outlive them.
    for (const auto& [trigger, function] : spec.functors)
        set->AddTriggerFunctor(trigger, eBIC_C1_Pass, function, &instruction);
    set->SetExecuteCycle(spec.cycle);
    // This second owner keeps a set readable by the test after the controler has dropped it.
    MadeSets().push_back(set);
    controler->AddBattleInst(set);
}

// Builds no set, only stores the condition: 0 fails, while 0.5 or -1 passes.
void RunGate(Instruction& instruction) { instruction.SetCondSatisfied(instruction.GetVar(0) != 0.0f); }

}  // namespace

std::vector<std::string>& RollBacks() {
    static std::vector<std::string> lines;
    return lines;
}

Hook& RunHook() {
    static Hook hook;
    return hook;
}

std::vector<std::shared_ptr<BattleInst>>& MadeSets() {
    static std::vector<std::shared_ptr<BattleInst>> sets;
    return sets;
}

void RegisterTestExecutors() {
    RollBacks().clear();
    RunHook() = nullptr;
    MadeSets().clear();
    // Ids registered with InstructionCreator are not withdrawn here; one left from an earlier test
    // finds no spec and RunSpec does nothing for it.
    Specs().clear();
    BattleInstFactory::RegisterFunctionExecutor<StatExecutor<eBIR_R10AtkAdd, &BattleInstTriggerResult::AtkAdd>>(
        eBIR_R10AtkAdd);
    BattleInstFactory::RegisterFunctionExecutor<StatExecutor<eBIR_R11AtkAddPer, &BattleInstTriggerResult::AtkAddPer>>(
        eBIR_R11AtkAddPer);
    BattleInstFactory::RegisterFunctionExecutor<RandomDefenceExecutor>(eBIR_R12DefAdd);
    BattleInstFactory::RegisterFunctionExecutor<RecordDamageExecutor>(eBIR_R111AttackDamage);
    BattleInstFactory::RegisterFunctionExecutor<ShieldExecutor>(eBIR_R41ShiledCount);
    BattleInstFactory::RegisterFunctionExecutor<UncountedExecutor>(eBIR_R60LockAttack);
    BattleInstFactory::RegisterFunctionExecutor<HookExecutor>(eBIR_R98AddBuff);
}

void DefineInst(int instID, TestInstSpec spec) {
    // Defining an id again replaces its spec, which affects later runs only, since RunSpec reads
    // the spec when the instruction executes.
    Specs()[instID] = std::move(spec);
    InstructionCreator::RegisterInstruction(instID, &RunSpec);
}

void DefineGateInst(int instID) { InstructionCreator::RegisterInstruction(instID, &RunGate); }

std::shared_ptr<Instruction> RulesTest::RunInst(int id, StandInCombatant& carrier, std::vector<float> vars) {
    std::shared_ptr<Instruction> inst = InstructionCreator::CreateInstruction(id, nullptr);
    // Executor, giver and variables are set before Execute, because RunSpec and RunGate read the
    // instruction during that call.
    inst->SetExecutor(&carrier);
    inst->SetGiver(&carrier);
    inst->SetInstVariables(Inst(id, std::move(vars)));
    inst->Execute();
    // Keeps the instruction alive for the fixture's lifetime, as the functors of its set point to
    // it without owning it.
    m_KeptInsts.push_back(inst);
    return inst;
}

BuffQueryRow& RulesTest::Buff(int id, EBuffType type, std::vector<InstVariables> insts) {
    // An empty list means the defaults, so a row without instructions is possible only while
    // m_DefaultInsts is empty too.
    m_Rows.push_back(MakeBuff(id, type, insts.empty() ? m_DefaultInsts : std::move(insts)));
    // Adding to the end of a deque leaves references to its elements valid, so a test can go on
    // editing this row after making more.
    return m_Rows.back();
}

void RulesTest::Keep() {
    // Covers the rows made so far; a row made afterwards needs another call, which passes the
    // earlier rows again.
    for (const BuffQueryRow& row : m_Rows) BuffHelper::AddNewTempBuff(row);
}

bool RulesTest::Add(StandInCombatant& target, int id, int turns, StandInCombatant* giver, bool trans, bool action) {
    return BuffProcessStrategy::AddBuff(giver != nullptr ? giver : &target, &target, id, turns, trans, action);
}

BuffCommandData* RulesTest::Data(StandInCombatant& owner, int id, bool trans) {
    // The pointer is borrowed from the combatant's buffs and should not be held across a removal
    // of the buff.
    return owner.Buffs().GetBuffCommandData(id, trans).get();
}

}  // namespace tztest
