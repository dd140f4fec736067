/*
 * Run and rollback share Change with opposite signs, so the rollback takes off what the run added.
 * Because the variables are read afresh each time, they must hold the same values at both moments
 * for the totals to return to where they were.
 */
#include "battle/rules/executors/InstR103FunctionExeutor.h"

#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/Instruction.h"

void InstR103FunctionExeutor::Change(Instruction* instruction, int sign) {
    BattleInstTriggerResult* totals = ExecutorTotals(instruction);
    if (totals == nullptr) return;
    // With [0] = 2 and [1] = 15, the run adds 15 to m_ReduceNegBuffAddProbJobMalee and the
    // rollback adds -15.
    const int amount = sign * instruction->GetVarInt(1);
    switch (instruction->GetVarInt(0)) {
        case 0: totals->m_ReduceNegBuffAddProb += amount; break;
        case 1: totals->m_ReduceNegBuffAddProbJobDefer += amount; break;
        case 2: totals->m_ReduceNegBuffAddProbJobMalee += amount; break;
        case 3: totals->m_ReduceNegBuffAddProbJobRemote += amount; break;
        case 4: totals->m_ReduceNegBuffAddProbJobheal += amount; break;
        default: break;
    }
}

bool InstR103FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                    BattleInstResultData&) {
    Change(instruction, 1);
    return true;
}

void InstR103FunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) { Change(instruction, -1); }
