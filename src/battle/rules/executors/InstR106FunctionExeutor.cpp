/*
 * Raises the damage of a hit by walking the target's buffs and adding a share for each match.
 * SetFunctorData fills either the flat or the percent fields, and the trio not bound stays 0,
 * which lets one formula serve both ids. The trigger decides which kind of attack supplies the two
 * values.
 */
#include "battle/rules/executors/InstR106FunctionExeutor.h"

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"
#include "engine/text/Numbers.h"

void InstR106FunctionExeutor::SetFunctorData(Instruction* instruction) {
    const int id = instruction->InstID();
    if (id != 2305 && id != 2306) return;
    m_BuffHighPStart = instruction->GetVarInt(0);
    m_BuffHighPEnd = instruction->GetVarInt(1);
    // The references select the flat or the percent trio once, so the three reads below serve both
    // ids.
    int& normal = id == 2305 ? m_NormalAttackDamgeAdd : m_NormalAttackDamgeAddPer;
    int& spell = id == 2305 ? m_SpellAttackDamgeAdd : m_SpellAttackDamgeAddPer;
    int& unique = id == 2305 ? m_UniqueSpellAttackDamgeAdd : m_UniqueSpellAttackDamgeAddPer;
    normal = instruction->GetVarInt(2);
    spell = instruction->GetVarInt(3);
    unique = instruction->GetVarInt(4);
}

bool InstR106FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction*,
                                                    BattleInstResultData& record) {
    BuffController* controller = nullptr;
    if (record.AttackTarget == nullptr || !record.AttackTarget->TryGetBuffIntegration(controller) ||
        controller == nullptr) {
        engine::Log::Error("UnProcess Error");
        return true;
    }
    int flat = 0;
    int percent = 0;
    switch (trigger) {
        case eBIT_T7_NormalAttack:
            flat = m_NormalAttackDamgeAdd;
            percent = m_NormalAttackDamgeAddPer;
            break;
        case eBIT_T8_NormalSpell:
            flat = m_SpellAttackDamgeAdd;
            percent = m_SpellAttackDamgeAddPer;
            break;
        case eBIT_T9_UniqueSpell:
            flat = m_UniqueSpellAttackDamgeAdd;
            percent = m_UniqueSpellAttackDamgeAddPer;
            break;
        default: return true;
    }
    for (const auto& command : controller->GetAllBuffCommand()) {
        const int priority = command->buffCommandData()->highPriority;
        // Both bounds are inclusive, so equal bounds select exactly one priority.
        if (priority < m_BuffHighPStart || priority > m_BuffHighPEnd) continue;
        // The share is taken from UnBuffDamge, which the loop does not change, so matches add up
        // without compounding: 50 percent of 80 with three matching buffs adds 40 three times, 120
        // in all. Dividing by 100.0 keeps the fraction until the conversion to int, which happens
        // per buff and not on the sum.
        record.TotalAddDamge += engine::SaturateToInt(flat + record.UnBuffDamge * (percent / 100.0));
    }
    return true;
}
