/*
 * Adds a buff under one of four conditions, chosen by instruction id: buffs already held, low hit
 * points, a registered hit point threshold, or a spell just cast. SetFunctorData stores each id's
 * vars in shared fields, and ExecuteTemplateMethod reads them back under the same id, so both
 * switches must stay matched. Three of the conditions end in TryAddBuff; the threshold is handed
 * to the totals instead.
 */
#include "battle/rules/executors/InstR98FunctionExeutor.h"

#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace {

void WrongInstruction(const Instruction* instruction) {
    engine::Log::Error(engine::Format("R98 錯誤指令:{0}", instruction->InstID()));
}

}  // namespace

void InstR98FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 1824:
            m_BuffHighPioryStart = instruction->GetVarInt(0);
            m_BuffHighPioryEnd = instruction->GetVarInt(1);
            m_BuffStackCount = instruction->GetVarInt(2);
            m_AddBuffID = instruction->GetVarInt(3);
            m_AddBuffProb = instruction->GetVarInt(4);
            m_AddBuffTurn = instruction->GetVarInt(5);
            break;
        case 1829:
            // Read through GetVarPercent, unlike the other vars, because it is compared with
            // RealNowHpPercent.
            m_BuffOwnerHpPer = instruction->GetVarPercent(0);
            m_AddBuffID = instruction->GetVarInt(1);
            m_AddBuffProb = instruction->GetVarInt(2);
            m_AddBuffTurn = instruction->GetVarInt(3);
            break;
        // This id carries no chance, so turns sit at var 2, where 1829 has its chance.
        case 1830:
            m_BuffOwnerHpPer = instruction->GetVarPercent(0);
            m_AddBuffID = instruction->GetVarInt(1);
            m_AddBuffTurn = instruction->GetVarInt(2);
            break;
        case 2303:
            m_SkillGroup.clear();
            m_SkillGroup.push_back(instruction->GetVarInt(0));
            m_SkillGroup.push_back(instruction->GetVarInt(1));
            m_BuffTargetFlag = instruction->GetVarInt(2);
            m_AddBuffID = instruction->GetVarInt(3);
            m_AddBuffProb = instruction->GetVarInt(4);
            m_AddBuffTurn = instruction->GetVarInt(5);
            break;
        default: WrongInstruction(instruction); break;
    }
}

void InstR98FunctionExeutor::TryAddBuff(IBattleAttrData* giver, IBattleAttrData* receiver) const {
    AddBuffByChance(giver, receiver, m_AddBuffID, m_AddBuffProb, m_AddBuffTurn);
}

// Acts only after a unique or normal spell, and only if the caster has a spell of that class in
// one of the configured skill groups.
void InstR98FunctionExeutor::AfterSpell(EBattleInstTrigger trigger, IBattleAttrData* executor,
                                        const BattleInstResultData& record) const {
    ESpellClass spellClass = eSC_None;
    if (trigger == eBIT_T43_UniqueSpellAfter) spellClass = eSC_UniqueSkill;
    if (trigger == eBIT_T42_NormalSpellAfter) spellClass = eSC_NormalSkill1;
    if (spellClass == eSC_None || executor->GetSameSkillGroupSpell(m_SkillGroup, spellClass) == nullptr) return;
    const auto targets = GetTarget(executor, m_BuffTargetFlag, record);
    if (!targets.has_value()) return;
    // Targets that are gone or have no hit points left are passed over; each remaining one gets
    // its own attempt, with the caster as giver.
    for (IBattleAttrData* target : *targets)
        if (target != nullptr && target->GetRealHp() > 0) TryAddBuff(executor, target);
}

bool InstR98FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                                                   BattleInstResultData& record) {
    IBattleAttrData* executor = ExecutorCombatant(instruction);
    if (executor == nullptr) {
        engine::Log::Error("R98執行錯誤 必須要在BattleAttrData");
        return true;
    }
    switch (instruction->InstID()) {
        case 1824: {
            BuffController* controller = nullptr;
            if (!executor->TryGetBuffIntegration(controller) || controller == nullptr) break;
            for (const auto& command : controller->GetAllBuffCommand()) {
                const BuffCommandData* data = command->buffCommandData().get();
                if (data == nullptr) continue;
                // Both ends of the range count. With 10 to 20 and a stack count of 3, a buff of
                // priority 20 with 3 stacks qualifies.
                if (data->highPriority < m_BuffHighPioryStart || data->highPriority > m_BuffHighPioryEnd) continue;
                if (data->buffStack < m_BuffStackCount) continue;
                // Runs for each qualifying buff, so two matches make two attempts.
                TryAddBuff(executor, executor);
            }
            break;
        }
        case 1829:
            // The threshold itself counts as low enough.
            if (executor->RealNowHpPercent() <= m_BuffOwnerHpPer) TryAddBuff(executor, executor);
            break;
        case 1830:
            // Only registers the threshold, buff and turns; no buff is added at this point.
            if (BattleInstTriggerResult* totals = ExecutorTotals(instruction))
                totals->SetHpChangeAddBuff(m_BuffOwnerHpPer, m_AddBuffID, m_AddBuffTurn);
            break;
        case 2303: AfterSpell(trigger, executor, record); break;
        // An unknown id logs an error here as well as at binding, and the method still returns
        // true.
        default: WrongInstruction(instruction); break;
    }
    return true;
}
