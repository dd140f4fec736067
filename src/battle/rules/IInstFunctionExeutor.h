#pragma once
// The base of every function executor: one instance per function per
// instruction set. It answers a set of triggers, runs while one of its
// conditions holds, counts its runs and undoes each counted run when it is
// rolled back.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/EBattleInstFunction.h"
#include "battle/rules/EBattleInstTrigger.h"
#include "battle/rules/ERemoveInstType.h"
#include "battle/rules/IInstConditionExecutor.h"
#include "battle/rules/RulePool.h"
#include "core/InlineList.h"
#include "data/tables/EBioJobType.h"
#include "engine/EnumNames.h"

class BattleInstControler;
class BattleInstTriggerResult;
class IBaseAttr;
class IBattleAttrData;
class IBattleCommandProcess;
class Instruction;
class ShiledData;
struct BattleInstResultData;

// HP gate of several executors: run only while the executor's HP percent
// (HP x 100 / max HP, integer) is at or below, or at or above, the limit.
TZ_ENUM(EHPLimit, std::int32_t,
        (eHPL_None, 0),
        (eHPL_Below, 1),
        (eHPL_Above, 2))

class IInstFunctionExeutor {
public:
    explicit IInstFunctionExeutor(IBattleCommandProcess* process) : m_Process(process) {}
    virtual ~IInstFunctionExeutor() = default;
    IInstFunctionExeutor(const IInstFunctionExeutor&) = delete;
    IInstFunctionExeutor& operator=(const IInstFunctionExeutor&) = delete;

    // The effect; true counts one run.
    virtual bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                                       BattleInstResultData& record) = 0;
    // Reads the instruction's variables into the executor's fields (on every
    // registration of the function in a set).
    virtual void SetFunctorData(Instruction* instruction) = 0;
    // Undoes one counted run.
    virtual void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) = 0;
    virtual EBattleInstFunction GetBattleInstFunctionType() = 0;

    // True when added, false when the executor already answers the trigger.
    bool AddInstTrigger(EBattleInstTrigger trigger);
    bool HasTrigger(EBattleInstTrigger trigger) const;
    // False when a condition of that value is present; else asks the
    // condition factory and keeps what it gives (nothing for an unknown value).
    bool AddInstCondition(EBattleInstCondition condition);
    bool HasCondition(EBattleInstCondition condition) const;

    // Nothing (false) unless the executor answers the trigger and one of its
    // conditions holds; otherwise runs the effect, counts it when it says so,
    // and gives true.
    bool Execute(EBattleInstTrigger trigger, Instruction* instruction, BattleInstResultData& record);
    // RollBackInst once per counted run; the count stays.
    void RollBack(ERemoveInstType removeInstType, Instruction* instruction);

    // A group of combatants: 1 the executor alone, 2 the record's spell
    // targets (none when the record has no list), 3 the executor's own side,
    // 4 the other side, 5 the record's spell targets that are bosses (none
    // when the record has no list); none for any other flag.
    std::optional<std::vector<IBattleAttrData*>> GetTarget(IBaseAttr* executorCombatant, int flag,
                                                          const BattleInstResultData& record) const;

    // The instruction controller of the executor's battle.
    BattleInstControler* InstControler() const;
    IBattleCommandProcess* Process() const { return m_Process; }
    // An executor answers a few triggers and one condition: both lists are
    // kept in the executor itself.
    using TriggerList = InlineList<EBattleInstTrigger, 4>;
    const TriggerList& InstTrigger() const { return m_InstTrigger; }

    int TotalTriggerCount = 0;

    // The HP percent of the combatant (HP x 100 / max HP, whole-number
    // division); false when its max HP is unknown or not above 0.
    static bool TryGetHpPercent(IBaseAttr* attr, int& percent);
    // Whether the HP gate lets the combatant pass: eHPL_Below fails above the
    // limit, eHPL_Above fails below it, eHPL_None always passes; an unknown
    // max HP fails a gate.
    static bool HpLimitPasses(IBaseAttr* attr, EHPLimit type, int limit);

protected:
    // Variable `index` of the instruction as a job (0 every job).
    static EBioJobType JobVar(Instruction* instruction, int index);
    // Every spell of the combatant gets `change` added to its cooldown limit,
    // and its observers are told.
    static void AddSpellLimits(IBattleAttrData* combatant, int change);
    // The instruction's executor as a battle combatant; none otherwise.
    static IBattleAttrData* ExecutorCombatant(Instruction* instruction);
    // The totals of the instruction's executor in this battle's controller
    // (GenBattleInstTriggerResult of its uid); none without a controller.
    BattleInstTriggerResult* ExecutorTotals(Instruction* instruction) const;
    // The shield in those totals; none without a controller.
    ShiledData* ExecutorShield(Instruction* instruction) const;
    // The battle's recorded chance and range draws (Lottery(p, true),
    // RandomRange(low, high, true)); without a process "UnProcess Error",
    // false and low.
    bool Lottery(int prob) const;
    int RandomRange(int low, int high) const;
    // One chance of buff `buffID` for the receiver: Lottery(prob + the
    // receiver's negative-buff addition for the buff's type); on success the
    // buff is added from the giver for `turns` (not transferred, no action).
    void AddBuffByChance(IBaseAttr* giver, IBaseAttr* receiver, int buffID, int prob, int turns) const;

    IBattleCommandProcess* m_Process = nullptr;

private:
    TriggerList m_InstTrigger;
    InlineList<IInstConditionExecutor*, 2> m_InstCondition;  // shared, never owned (BattleInstFactory)
};
