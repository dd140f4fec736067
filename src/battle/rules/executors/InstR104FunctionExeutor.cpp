/*
 * Adjusts a transfer's record when its buff id falls in the bound range; the change lives in that
 * record, so rollback is empty.
 */
#include "battle/rules/executors/InstR104FunctionExeutor.h"

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/Instruction.h"
#include "data/tables/BuffQueryTable.h"

void InstR104FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2308) return;
    m_BuffIDStart = instruction->GetVarInt(0);
    m_BuffIDEnd = instruction->GetVarInt(1);
    m_ReduceBuffProb = instruction->GetVarInt(2);
}

bool InstR104FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction*, BattleInstResultData& record) {
    if (record.TransBuffQuery == nullptr) return true;
    const int buffID = record.TransBuffQuery->m_BuffID;
    // Added rather than assigned, so several such instructions sum up on one record.
    if (buffID >= m_BuffIDStart && buffID <= m_BuffIDEnd) record.ReduceTransProb += m_ReduceBuffProb;
    return true;
}
