/*
 * Cancels a death while uses remain, then gives the carrier a buff. SetFunctorData loads the
 * number of uses, and ExecuteTemplateMethod counts that same field down, so binding again refills
 * it.
 */
#include "battle/rules/executors/InstR109FunctionExeutor.h"

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/Instruction.h"

void InstR109FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2074) return;
    m_DeadAvoidTime = instruction->GetVarInt(0);
    m_DeadAvoidHPPer = instruction->GetVarInt(1);
    m_DeadAvoidBuffID = instruction->GetVarInt(2);
    m_BuffTurn = instruction->GetVarInt(3);
}

bool InstR109FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                                                    BattleInstResultData& record) {
    // A death already averted in this record costs no use. With 2 uses loaded, a third death
    // passes through unchanged.
    if (trigger != eBIT_T37_Dead || record.AvoidDead || m_DeadAvoidTime <= 0) return true;
    --m_DeadAvoidTime;
    record.AvoidDead = true;
    record.AvoidDeadHpPer = m_DeadAvoidHPPer;
    BuffProcessStrategy::AddBuff(instruction->ExecutorAttr(), instruction->ExecutorAttr(), m_DeadAvoidBuffID, m_BuffTurn,
                                 false, true);
    return true;
}
