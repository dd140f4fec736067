/*
 * Adds heal bonuses to the record of a heal in progress. The shared ExecuteTemplateMethod runs the
 * gates, and each class supplies the row reading and, in Apply, the one field it adds to. Nothing
 * is written to the record until all gates have passed, so a false return leaves it as it was.
 */
#include "battle/rules/executors/InstHealFunctionExeutor.h"

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"

bool InstHealFunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                    BattleInstResultData& record) {
    // Without an attack target the other side is null, and the job test below receives it that
    // way.
    IInstAble* other = record.AttackTarget != nullptr ? record.AttackTarget->GetInstAble() : nullptr;
    if (!InstTool::CheckJobTypeValid(m_limitJobType, instruction->Executor())) return false;
    if (!InstTool::CheckJobTypeValid(m_limitTargetJobType, other)) return false;
    if (!Admits(instruction)) return false;
    Apply(record);
    return true;
}

void InstR18FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2038) return;
    m_limitJobType = JobVar(instruction, 0);
    m_healAdd = instruction->GetVarInt(1);
    m_limitTargetJobType = JobVar(instruction, 3);
}

// Added, not assigned, so several bonuses on one heal pile up: 10 and then 15 give 25.
void InstR18FunctionExeutor::Apply(BattleInstResultData& record) { record.HealAdd += m_healAdd; }

void InstR19FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2039:
            m_limitJobType = JobVar(instruction, 0);
            m_healAddPer = instruction->GetVarInt(1);
            m_limitTargetJobType = JobVar(instruction, 3);
            break;
        case 2083:
        case 2084:
            // These rows carry no job limits, so both stay at eBJT_None and only the HP gate
            // restricts the bonus.
            m_HPLimitType = instruction->InstID() == 2083 ? eHPL_Below : eHPL_Above;
            m_HPLimit = instruction->GetVarInt(0);
            m_healAddPer = instruction->GetVarInt(5);
            break;
        default: break;
    }
}

bool InstR19FunctionExeutor::Admits(Instruction* instruction) {
    int percent = 0;
    // Only the success of the lookup counts; the percent itself is dropped, as HpLimitPasses is
    // given the attribute. The lookup also applies to rows of 2039, which set no HP limit.
    if (!TryGetHpPercent(instruction->ExecutorAttr(), percent)) return false;
    return HpLimitPasses(instruction->ExecutorAttr(), m_HPLimitType, m_HPLimit);
}

void InstR19FunctionExeutor::Apply(BattleInstResultData& record) { record.HealAddPer += m_healAddPer; }

void InstR20FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2038) return;
    m_limitJobType = JobVar(instruction, 0);
    // The same row as R18, but position [2] and the field of the healed side.
    m_beHealAdd = instruction->GetVarInt(2);
    m_limitTargetJobType = JobVar(instruction, 3);
}

void InstR20FunctionExeutor::Apply(BattleInstResultData& record) { record.BeHealAdd += m_beHealAdd; }

void InstR21FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2039) return;
    m_limitJobType = JobVar(instruction, 0);
    m_beHealAddPer = instruction->GetVarInt(2);
    m_limitTargetJobType = JobVar(instruction, 3);
}

void InstR21FunctionExeutor::Apply(BattleInstResultData& record) { record.BeHealAddPer += m_beHealAddPer; }
