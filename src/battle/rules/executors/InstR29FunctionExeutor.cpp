/*
 * Adds a drawn drain percent to the record field that belongs to the current trigger.
 * SetFunctorData loads the job limit and bounds; ExecuteTemplateMethod checks the job first, so a
 * carrier that fails it makes no draw.
 */
#include "battle/rules/executors/InstR29FunctionExeutor.h"

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"

void InstR29FunctionExeutor::SetFunctorData(Instruction* instruction) {
    const int id = instruction->InstID();
    if (id != 2021 && id != 2022) return;
    m_prob = 100;
    m_limitJobType = JobVar(instruction, 0);
    m_absorbMinHPPercent = instruction->GetVarInt(1);
    m_absorbMaxHPPercent = instruction->GetVarInt(2);
}

bool InstR29FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                                                   BattleInstResultData& record) {
    if (!InstTool::CheckJobTypeValid(m_limitJobType, instruction->Executor())) return false;
    if (!Lottery(m_prob)) return false;
    // The field keeps just the latest draw; the totals build up in the record, where 5 and then 8
    // make 13.
    m_absorbHP = RandomRange(m_absorbMinHPPercent, m_absorbMaxHPPercent);
    switch (trigger) {
        case eBIT_T53_NormalAttackAbsorbDamage: record.NormalAttackAbsorbHP += m_absorbHP; break;
        case eBIT_T54_SpellAttackAbsorbDamage: record.SpellAttackAbsorbHP += m_absorbHP; break;
        case eBIT_T55_SkillAttackAbsorbDamage: record.SkillAttackAbsorbHP += m_absorbHP; break;
        // Other triggers have made their draws by now, add nothing and still return true.
        default: break;
    }
    return true;
}
