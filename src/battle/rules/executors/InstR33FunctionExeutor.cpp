/*
 * Adds a percent to the carrier's running totals on execution and subtracts it on rollback, so
 * m_ignoreDefencePer must not change in between.
 */
#include "battle/rules/executors/InstR33FunctionExeutor.h"

#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/Instruction.h"

void InstR33FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() == 2049) m_ignoreDefencePer = instruction->GetVarInt(0);
}

bool InstR33FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                   BattleInstResultData&) {
    BattleInstTriggerResult* totals = ExecutorTotals(instruction);
    if (totals == nullptr) return false;
    // Adding lets several buffs coexist: 10 and 15 make 25, and ending the first leaves 15.
    totals->IgnoreDefencePer += m_ignoreDefencePer;
    return true;
}

void InstR33FunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) {
    if (BattleInstTriggerResult* totals = ExecutorTotals(instruction)) totals->IgnoreDefencePer -= m_ignoreDefencePer;
}
