/*
 * Writes the job to attack first into the carrier's totals and resets it on rollback.
 * SetFunctorData supplies the job that ExecuteTemplateMethod writes.
 */
#include "battle/rules/executors/InstR90FunctionExeutor.h"

#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/Instruction.h"

void InstR90FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() == 2309) m_targetJobType = JobVar(instruction, 0);
}

bool InstR90FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                   BattleInstResultData&) {
    BattleInstTriggerResult* totals = ExecutorTotals(instruction);
    // The field holds a single job, so a later write replaces an earlier one. An unset job leaves
    // the present preference alone.
    if (m_targetJobType != eBJT_None && totals != nullptr) totals->PiorityAttackJob = m_targetJobType;
    return true;
}

void InstR90FunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) {
    if (BattleInstTriggerResult* totals = ExecutorTotals(instruction)) totals->PiorityAttackJob = eBJT_None;
}
