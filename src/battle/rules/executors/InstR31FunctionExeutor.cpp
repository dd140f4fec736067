/*
 * Raises the rebound chance and percent in the record once the carrier and the attacker pass their
 * limits. SetFunctorData loads the limits and amounts; ExecuteTemplateMethod adds both amounts or
 * neither.
 */
#include "battle/rules/executors/InstR31FunctionExeutor.h"

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"

void InstR31FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2037) return;
    m_limitJobType = JobVar(instruction, 0);
    m_prob = instruction->GetVarInt(1);
    m_reboundDamagePer = instruction->GetVarInt(2);
    m_limitTargetMonsterType = static_cast<EInstMonsterType>(instruction->GetVarInt(4));
    m_limitTargetJobType = JobVar(instruction, 5);
}

bool InstR31FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                   BattleInstResultData& record) {
    // Without an attack target the attacker is null, and the checks below decide what that means
    // for the limits.
    IInstAble* attacker = record.AttackTarget != nullptr ? record.AttackTarget->GetInstAble() : nullptr;
    if (!InstTool::CheckJobTypeValid(m_limitJobType, instruction->Executor())) return false;
    if (!InstTool::CheckMonsterTypeValid(m_limitTargetMonsterType, attacker)) return false;
    if (!InstTool::CheckJobTypeValid(m_limitTargetJobType, attacker)) return false;
    // Contributions add up: chance 20 with percent 30, then 10 with 15, leave 30 and 45 in the
    // record.
    record.ReboundProb += m_prob;
    record.ReboundDamagePer += m_reboundDamagePer;
    return true;
}
