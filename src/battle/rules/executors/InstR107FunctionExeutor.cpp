/*
 * Counts the carrier's actions over many calls and gives out a buff once enough have been
 * gathered. The attack and spell triggers raise the counter of the configured kind; the end
 * trigger compares it with the threshold, clears it and draws for each target. The counters live
 * in this object between calls.
 */
#include "battle/rules/executors/InstR107FunctionExeutor.h"

#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/Instruction.h"
#include "core/UDebug.h"
#include "engine/Log.h"

namespace {
constexpr int kAllActions = 1;
constexpr int kNormalAttacks = 2;
constexpr int kSpells = 3;
}  // namespace

void InstR107FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2307) return;
    m_TriggerAction = instruction->GetVarInt(0);
    m_ActionCount = instruction->GetVarInt(1);
    m_AddBuffID = instruction->GetVarInt(2);
    m_AddBuffProb = instruction->GetVarInt(3);
    m_AddBuffTarget = instruction->GetVarInt(4);
    m_AddBuffTurn = instruction->GetVarInt(5);
    // A new binding starts from zero, so actions counted under earlier settings do not carry over.
    ClearActionCount();
}

void InstR107FunctionExeutor::ClearActionCount() {
    m_AllActionCount = 0;
    m_NormalAttackCount = 0;
    m_SpellCount = 0;
}

bool InstR107FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                                                    BattleInstResultData& record) {
    IBattleAttrData* executor = ExecutorCombatant(instruction);
    if (executor == nullptr) {
        engine::Log::Error("R107執行錯誤 必須要在BattleAttrData");
        return true;
    }
    const bool spell = trigger == eBIT_T45_NormalSpellBefore || trigger == eBIT_T46_UniqueSpellBefore;
    const bool normal = trigger == eBIT_T56_NormalAttackEndAction;
    // m_TriggerAction admits one branch at most, so a single call raises no more than one counter.
    if (m_TriggerAction == kNormalAttacks && normal) {
        ++m_NormalAttackCount;
        UDebug::LogWarning("2307觸發普通攻擊");
    } else if (m_TriggerAction == kAllActions && (spell || normal)) {
        ++m_AllActionCount;
        UDebug::Log("2307觸發所有行動");
    } else if (m_TriggerAction == kSpells && spell) {
        ++m_SpellCount;
        UDebug::LogWarning("2307觸發所有技能");
    }
    if (trigger != eBIT_T48_EndAction) return true;

    int counted = 0;
    switch (m_TriggerAction) {
        case kAllActions: counted = m_AllActionCount; break;
        case kNormalAttacks: counted = m_NormalAttackCount; break;
        case kSpells: counted = m_SpellCount; break;
        // Leaves here because an unknown code has no counter; going on with 0 would pass the test
        // below when m_ActionCount is 0.
        default: return true;
    }
    // With a threshold of 3, the end of the third counted action passes and the next round begins
    // at 0. Any surplus is dropped, not carried over.
    if (counted < m_ActionCount) return true;
    // Cleared before the targets are looked up, so a failed lookup or unlucky draws still use up
    // the round.
    ClearActionCount();
    const auto targets = GetTarget(executor, m_AddBuffTarget, record);
    if (!targets.has_value()) {
        engine::Log::Error("UnProcess Error");
        return true;
    }
    // Every living target gets its own AddBuffByChance call; null entries and units without HP are
    // passed over.
    for (IBattleAttrData* target : *targets)
        if (target != nullptr && target->GetRealHp() > 0)
            AddBuffByChance(executor, target, m_AddBuffID, m_AddBuffProb, m_AddBuffTurn);
    return true;
}
