/*
 * Shifts the cooldown limits of the carrier's spells and shifts them back when the instruction is
 * rolled back. Both directions run through Change, which applies the job limit and finds the
 * combatant before it touches a spell.
 */
#include "battle/rules/executors/InstR119FunctionExeutor.h"

#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"

void InstR119FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2116) return;
    m_limitJobType = JobVar(instruction, 0);
    m_reduceLimitCD = instruction->GetVarInt(1);
}

bool InstR119FunctionExeutor::Change(Instruction* instruction, int change) {
    if (!InstTool::CheckJobTypeValid(m_limitJobType, instruction->Executor())) return false;
    IBattleAttrData* combatant = ExecutorCombatant(instruction);
    if (combatant == nullptr) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    AddSpellLimits(combatant, change);
    return true;
}

bool InstR119FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                    BattleInstResultData&) {
    return Change(instruction, m_reduceLimitCD);
}

void InstR119FunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) {
    // The same amount with its sign turned: 2 added earlier is now -2. This balances only while
    // m_reduceLimitCD and the job check's answer stay as they were at execution.
    Change(instruction, -m_reduceLimitCD);
}
