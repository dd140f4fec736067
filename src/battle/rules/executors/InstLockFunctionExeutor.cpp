/*
 * Both lock executors work on counters kept in the carrier's totals, so several buffs can hold the
 * same lock at once. SetFunctorData has to come first: it caches the lock variable, and the run
 * and the rollback both test that cached value, which keeps raising and lowering paired. The plain
 * lock stops at the counter, while the buff lock also switches the carrier's BuffController.
 */
#include "battle/rules/executors/InstLockFunctionExeutor.h"

#include "battle/rules/BuffController.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/Instruction.h"

namespace {
constexpr int kBlockActorAction = 2055;
constexpr int kAddBuffUseless = 2111;
}  // namespace

void InstLockFunctionExeutor::SetFunctorData(Instruction* instruction) {
    // Another id leaves m_Lock as it was, 0 on a new object, and then neither the run nor the
    // rollback touches the counter.
    if (instruction->InstID() == kBlockActorAction) m_Lock = instruction->GetVarInt(m_Variable);
}

bool InstLockFunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                    BattleInstResultData&) {
    BattleInstTriggerResult* totals = ExecutorTotals(instruction);
    if (m_Lock > 0 && totals != nullptr) ++(totals->*m_Counter);
    return true;
}

void InstLockFunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) {
    BattleInstTriggerResult* totals = ExecutorTotals(instruction);
    if (m_Lock >= 1 && totals != nullptr) --(totals->*m_Counter);
}

int& InstBuffLockFunctionExeutor::Counter(BattleInstTriggerResult& totals) const {
    // Returned by reference, so callers change the carrier's totals in place.
    return m_Positive ? totals.LockPosBuffCount : totals.LockNegBuffCount;
}

void InstBuffLockFunctionExeutor::EnableBuffType(Instruction* instruction, bool enable) const {
    IBaseAttr* executor = instruction->ExecutorAttr();
    BuffController* controller = nullptr;
    if (executor == nullptr || !executor->TryGetBuffIntegration(controller) || controller == nullptr) return;
    if (m_Positive) {
        controller->ActivePosBuffController(enable);
    } else {
        controller->ActiveNegBuffController(enable);
    }
}

void InstBuffLockFunctionExeutor::SetFunctorData(Instruction* instruction) {
    // Set before the switch because 2055 brings no chance of its own; a chance left from an
    // earlier 2111 would otherwise stay in force.
    m_lockProb = 100;
    switch (instruction->InstID()) {
        case kBlockActorAction: m_LockBuff = instruction->GetVarInt(m_Positive ? 3 : 4); break;
        case kAddBuffUseless:
            m_LockBuff = instruction->GetVarInt(m_Positive ? 0 : 1);
            m_lockProb = instruction->GetVarInt(2);
            break;
        default: break;
    }
}

bool InstBuffLockFunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                        BattleInstResultData&) {
    BattleInstTriggerResult* totals = ExecutorTotals(instruction);
    if (totals == nullptr) return true;
    int& counter = Counter(*totals);
    if (m_LockBuff > 0) ++counter;
    // Looks at the shared counter, not at m_LockBuff, so a run that raised nothing still draws
    // while another buff holds the lock.
    if (counter > 0 && Lottery(m_lockProb)) EnableBuffType(instruction, false);
    return true;
}

void InstBuffLockFunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) {
    BattleInstTriggerResult* totals = ExecutorTotals(instruction);
    if (m_LockBuff < 1 || totals == nullptr) return;
    int& counter = Counter(*totals);
    --counter;
    // With two holders the first rollback goes from 2 to 1 and the type stays off; the second
    // reaches 0 and switches it on. Clamping at 0 keeps a surplus rollback from leaving a negative
    // count that the next lock could not lift above 0.
    if (counter <= 0) {
        counter = 0;
        EnableBuffType(instruction, true);
    }
}
