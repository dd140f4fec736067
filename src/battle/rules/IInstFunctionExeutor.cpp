/*
 * Runs a function executor when a registered trigger fires and a condition holds, counts the runs
 * that took effect and undoes that many on rollback. The remaining functions are helpers for the
 * concrete executors: choosing targets, testing hit points, changing cooldowns, reaching the
 * executor's totals and drawing chances. The helpers for teams, totals and draws go through
 * m_Process and have a fallback for when it is null.
 */
#include "battle/rules/IInstFunctionExeutor.h"

#include <algorithm>
#include <cstdint>

#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstFactory.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/IBattleSpell.h"
#include "battle/rules/ITurnBattleDataBase.h"
#include "battle/rules/ITurnBattleManager.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"

bool IInstFunctionExeutor::AddInstTrigger(EBattleInstTrigger trigger) {
    if (HasTrigger(trigger)) return false;
    m_InstTrigger.push_back(trigger);
    return true;
}

bool IInstFunctionExeutor::HasTrigger(EBattleInstTrigger trigger) const {
    return std::find(m_InstTrigger.begin(), m_InstTrigger.end(), trigger) != m_InstTrigger.end();
}

// Conditions are unique by type, so a second one of the same type is refused with false.
bool IInstFunctionExeutor::AddInstCondition(EBattleInstCondition condition) {
    if (HasCondition(condition)) return false;
    if (IInstConditionExecutor* executor = BattleInstFactory::GetConditionExecutor(condition))
        m_InstCondition.push_back(executor);
    return true;
}

bool IInstFunctionExeutor::HasCondition(EBattleInstCondition condition) const {
    return std::any_of(m_InstCondition.begin(), m_InstCondition.end(),
                       [&](const auto& c) { return c->GetInstConditionType() == condition; });
}

// Returns whether the trigger matched and a condition held, not whether the effect took place;
// that shows only in TotalTriggerCount.
bool IInstFunctionExeutor::Execute(EBattleInstTrigger trigger, Instruction* instruction,
                                   BattleInstResultData& record) {
    if (!HasTrigger(trigger)) return false;
    bool conditionOk = false;
    // ConditionOk stands left of the ||, so every condition is evaluated even after one has held.
    // With no conditions the flag stays false and nothing runs.
    for (const auto& condition : m_InstCondition) conditionOk = condition->ConditionOk(instruction) || conditionOk;
    if (!conditionOk) return false;
    // Only a run that reports success is counted, because RollBack undoes one run per count.
    if (ExecuteTemplateMethod(trigger, instruction, record)) ++TotalTriggerCount;
    return true;
}

void IInstFunctionExeutor::RollBack(ERemoveInstType removeInstType, Instruction* instruction) {
    // The count is copied first, so the number of passes stays fixed whatever RollBackInst does to
    // the member.
    const int runs = TotalTriggerCount;
    for (int i = 0; i < runs; ++i) RollBackInst(removeInstType, instruction);
}

BattleInstControler* IInstFunctionExeutor::InstControler() const {
    return m_Process != nullptr ? m_Process->GetInstControler() : nullptr;
}

// No value means that the flag is unknown or that the record has no spell target list; an empty
// list means the flag was understood but nobody matched.
std::optional<std::vector<IBattleAttrData*>> IInstFunctionExeutor::GetTarget(IBaseAttr* executorCombatant, int flag,
                                                                            const BattleInstResultData& record) const {
    auto teamList = [&](bool own) -> std::optional<std::vector<IBattleAttrData*>> {
        ITurnBattleManager* manager = m_Process != nullptr ? m_Process->Manger() : nullptr;
        ITurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
        // Without a battle database a team is empty rather than absent.
        if (database == nullptr) return std::vector<IBattleAttrData*>();
        return own ? database->GetMyTeamAttrList(executorCombatant) : database->GetEnemyTeamAttrList(executorCombatant);
    };
    switch (flag) {
        case 1: {
            std::vector<IBattleAttrData*> self;
            if (auto* combatant = AsBattleAttr(executorCombatant)) self.push_back(combatant);
            return self;
        }
        case 2:
            if (record.SpellTargetList == nullptr) return std::nullopt;
            // This is a copy, so changing the result leaves the record's list alone; null entries
            // are kept here, while flag 5 drops them.
            return *record.SpellTargetList;
        case 3: return teamList(true);
        case 4: return teamList(false);
        case 5: {
            if (record.SpellTargetList == nullptr) return std::nullopt;
            std::vector<IBattleAttrData*> bosses;
            for (IBattleAttrData* target : *record.SpellTargetList)
                if (target != nullptr && target->GetBioType() == EBioType::eBT_Boss) bosses.push_back(target);
            return bosses;
        }
        default: return std::nullopt;
    }
}

bool IInstFunctionExeutor::TryGetHpPercent(IBaseAttr* attr, int& percent) {
    percent = 0;
    int maxHp = 0;
    if (attr == nullptr || !attr->TryGetMaxHp(maxHp) || maxHp <= 0) return false;
    // The product is formed in 64 bits, since 30,000,000 hit points times 100 would overflow an
    // int. The division drops the fraction: 305 of 1000 gives 30.
    percent = static_cast<int>(static_cast<std::int64_t>(attr->GetHp()) * 100 / maxHp);
    return true;
}

// Both limits are inclusive and compare the truncated percentage, so 305 of 1000 passes a limit of
// 30 for eHPL_Below and for eHPL_Above. Unreadable hit points fail either test, but eHPL_None
// passes even for a null attr.
bool IInstFunctionExeutor::HpLimitPasses(IBaseAttr* attr, EHPLimit type, int limit) {
    if (type == eHPL_None) return true;
    int percent = 0;
    if (!TryGetHpPercent(attr, percent)) return false;
    if (type == eHPL_Below) return percent <= limit;
    if (type == eHPL_Above) return percent >= limit;
    return true;
}

EBioJobType IInstFunctionExeutor::JobVar(Instruction* instruction, int index) {
    return static_cast<EBioJobType>(instruction->GetVarInt(index));
}

// The change is relative and may be negative, and combatant must not be null. With a limit of 5, a
// countdown of 4 and a change of -2, the limit becomes 3 and the setter lowers the countdown to 3.
void IInstFunctionExeutor::AddSpellLimits(IBattleAttrData* combatant, int change) {
    for (IBattleSpell* spell : combatant->GetBattleSpellList()) {
        if (spell == nullptr) continue;
        spell->SetLimitSkillCDTurn(spell->LimitSkillCDTurn() + change);
        // Watchers such as the skill buttons are told after the new limit is set, so they read the
        // changed value.
        spell->NotifyAll();
    }
}

IBattleAttrData* IInstFunctionExeutor::ExecutorCombatant(Instruction* instruction) {
    return instruction != nullptr ? AsBattleAttr(instruction->ExecutorAttr()) : nullptr;
}

// The returned pointer does not own the totals; it is null without a process, controller or
// instruction, so callers have to test it.
BattleInstTriggerResult* IInstFunctionExeutor::ExecutorTotals(Instruction* instruction) const {
    BattleInstControler* controler = InstControler();
    if (controler == nullptr || instruction == nullptr) return nullptr;
    return controler->GenBattleInstTriggerResult(instruction->GetExecutorUID()).get();
}

ShiledData* IInstFunctionExeutor::ExecutorShield(Instruction* instruction) const {
    BattleInstTriggerResult* totals = ExecutorTotals(instruction);
    return totals != nullptr ? totals->Shiled.get() : nullptr;
}

bool IInstFunctionExeutor::Lottery(int prob) const {
    if (m_Process == nullptr) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    // Draws are requested as recorded, so adding, dropping or reordering a call shifts the
    // outcomes a replay reads.
    return m_Process->Lottery(prob, true);
}

void IInstFunctionExeutor::AddBuffByChance(IBaseAttr* giver, IBaseAttr* receiver, int buffID, int prob,
                                           int turns) const {
    // The receiver's modifier is added to the chance before the single draw: a prob of 30 with an
    // addition of -10 succeeds for draws 0 to 19. A sum of 0 or less still uses up a draw.
    const int addition = BuffProcessStrategy::ReduceBuffAddProb(BuffProcessStrategy::GetBuffType(buffID, false), receiver);
    if (Lottery(prob + addition)) BuffProcessStrategy::AddBuff(giver, receiver, buffID, turns, false, false);
}

int IInstFunctionExeutor::RandomRange(int low, int high) const {
    if (m_Process == nullptr) {
        engine::Log::Error("UnProcess Error");
        // The fallback equals what an empty range gives, so callers get a value within their
        // bounds.
        return low;
    }
    return m_Process->RandomRange(low, high, true);
}
