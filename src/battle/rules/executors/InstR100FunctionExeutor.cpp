/*
 * All the work sits in RollBackInst, which uses the values SetFunctorData cached when the
 * instruction was bound; the run itself does nothing.
 */
#include "battle/rules/executors/InstR100FunctionExeutor.h"

#include "battle/rules/IBaseAttr.h"
#include "battle/rules/Instruction.h"

void InstR100FunctionExeutor::SetFunctorData(Instruction* instruction) {
    // Another id leaves the three fields unchanged, 0 on a new object.
    if (instruction->InstID() != 1084) return;
    m_BuffProb = instruction->GetVarInt(0);
    m_BuffID = instruction->GetVarInt(1);
    m_BuffTurn = instruction->GetVarInt(2);
}

void InstR100FunctionExeutor::RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) {
    if (removeInstType != eRIT_NormalRemove) return;
    IBaseAttr* executor = instruction->ExecutorAttr();
    AddBuffByChance(executor, executor, m_BuffID, m_BuffProb, m_BuffTurn);
}
