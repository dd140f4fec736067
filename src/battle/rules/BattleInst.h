#pragma once
// One instruction set: registered by one instruction, it lists the triggers
// it listens to and holds the function executors that run when one of those
// triggers comes for the instruction's executor combatant.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/rules/EBattleInstFunction.h"
#include "battle/rules/EBattleInstTrigger.h"
#include "battle/rules/ERemoveInstType.h"
#include "battle/rules/IInstConditionExecutor.h"
#include "battle/rules/RulePool.h"
#include "core/InlineList.h"
#include "engine/EnumNames.h"

class IBaseAttr;
class IBattleCommandProcess;
class IInstFunctionExeutor;
class Instruction;
struct BattleInstResultData;

// How long a set's executors stay.
TZ_ENUM(EBattleInstScopeTime, std::int32_t,
        (eBIST_None, 0),      // as eBIST_Continue
        (eBIST_Onece, 1),     // each executor goes once it counted the record's spell targets (or one run)
        (eBIST_Gap, 2),       // runs on every ExecuteCycle-th trigger call only
        (eBIST_Continue, 3))  // until the set is removed

// Three fields that nothing reads.
TZ_ENUM(EBattleInstTarget, std::int32_t, (eBITT_None, 0), (eBITT_P3BuffOwner, 1))
TZ_ENUM(EBattleInstTargetAntagonism, std::int32_t, (eBITA_None, 0))
TZ_ENUM(EBattleInstTargetCount, std::int32_t, (eBITC_None, 0))

class BattleInst {
public:
    BattleInst(IBattleCommandProcess* process, std::shared_ptr<Instruction> instruction, EBattleInstScopeTime scope);
    BattleInst(const BattleInst&) = delete;
    BattleInst& operator=(const BattleInst&) = delete;

    // Adds one trigger/condition/function triple: the function's executor is
    // found in the set or made by the factory (nothing is added when the
    // factory has none); the trigger is listed once more in the set when it
    // is new for that executor; the condition is added once; the executor
    // reads its data from the instruction on every call.
    void AddTriggerFunctor(EBattleInstTrigger trigger, EBattleInstCondition condition, EBattleInstFunction function,
                           Instruction* instruction);
    // Room for that many AddTriggerFunctor calls (nothing else changes).
    void ReserveEntries(std::size_t entries);
    // The first executor of that function, or none.
    IInstFunctionExeutor* GetFunctor(EBattleInstFunction function) const;

    // Runs the set once for the trigger (the scope's rules), then rolls back
    // and drops the executors that reached the once-scope limit.
    void TriggerSingleBatleInst(EBattleInstTrigger trigger, BattleInstResultData& record);
    // Rolls every executor back once per counted run and empties the set.
    void RemoveTotalInst(ERemoveInstType removeInstType);

    // The triggers the set is registered under, one entry per executor that
    // newly listened to a trigger (duplicates kept). Kept in the set itself
    // up to 16 entries (the most an instruction registers is 13).
    using TriggerList = InlineList<EBattleInstTrigger, 16>;
    const TriggerList& InstTrigger() const { return m_InstTrigger; }
    const PooledVector<std::shared_ptr<IInstFunctionExeutor>>& InstFunction() const { return m_InstFunction; }
    EBattleInstScopeTime InstScopeTime() const { return m_InstScopeTime; }
    EBattleInstTarget InstTarget() const { return m_InstTarget; }
    EBattleInstTargetAntagonism InstTargetAntagonism() const { return m_InstTargetAntagonism; }
    EBattleInstTargetCount InstTargetCount() const { return m_InstTargetCount; }
    IBattleCommandProcess* Process() const { return m_Process; }
    int ExecuteCycle() const { return m_ExecuteCycle; }
    void SetExecuteCycle(int cycle) { m_ExecuteCycle = cycle; }
    int TriggerCounter() const { return m_triggetCounter; }

    Instruction* GetInstruction() const { return m_Instruction.get(); }
    // The instruction's executor as battle attributes; none when the
    // instruction or its executor is missing.
    IBaseAttr* Executor() const;
    // That executor's battle uid, 0 without one.
    int GetUID() const;
    bool IsEmptyInst() const { return m_InstFunction.empty(); }

private:
    IBattleCommandProcess* m_Process = nullptr;
    TriggerList m_InstTrigger;
    PooledVector<std::shared_ptr<IInstFunctionExeutor>> m_InstFunction;
    EBattleInstTarget m_InstTarget = eBITT_None;
    EBattleInstTargetAntagonism m_InstTargetAntagonism = eBITA_None;
    EBattleInstTargetCount m_InstTargetCount = eBITC_None;
    EBattleInstScopeTime m_InstScopeTime = eBIST_None;
    // Kept alive by the set: a once-scope set may outlive the buff that made it.
    std::shared_ptr<Instruction> m_Instruction;
    int m_triggetCounter = 0;
    int m_ExecuteCycle = 0;
};
