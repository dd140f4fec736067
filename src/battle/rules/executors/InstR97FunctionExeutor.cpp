/*
 * Registers the giver as a provoker of the carrier at binding time and takes it off at rollback.
 * Execution adds nothing, since the entry already stands.
 */
#include "battle/rules/executors/InstR97FunctionExeutor.h"

#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"

void InstR97FunctionExeutor::SetFunctorData(Instruction* instruction) {
    IBaseAttr* giver = instruction->GiverAttr();
    if (giver == nullptr) {
        engine::Log::Error("沒有挑撥的對象");
        return;
    }
    // The buff's own pointer is stored with the giver's id, and rollback uses it to find the
    // entry.
    if (BattleInstTriggerResult* totals = ExecutorTotals(instruction))
        totals->AddInstigateTarget(giver->GetId(), instruction->InstOwner().get());
}

void InstR97FunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) {
    if (BattleInstTriggerResult* totals = ExecutorTotals(instruction))
        totals->RemoveInstigateTarget(instruction->InstOwner().get());
}
