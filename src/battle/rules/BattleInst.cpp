#include "battle/rules/BattleInst.h"

#include <limits>

#include "battle/rules/BattleInstFactory.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/IInstAble.h"
#include "battle/rules/IInstFunctionExeutor.h"
#include "battle/rules/Instruction.h"

BattleInst::BattleInst(IBattleCommandProcess* process, std::shared_ptr<Instruction> instruction,
                       EBattleInstScopeTime scope)
    : m_Process(process), m_InstScopeTime(scope), m_Instruction(std::move(instruction)) {}

IBaseAttr* BattleInst::Executor() const {
    if (m_Instruction == nullptr || m_Instruction->Executor() == nullptr) return nullptr;
    return m_Instruction->Executor()->GetAttrData();
}

int BattleInst::GetUID() const {
    IBaseAttr* executor = Executor();
    return executor != nullptr ? executor->GetId() : 0;
}

IInstFunctionExeutor* BattleInst::GetFunctor(EBattleInstFunction function) const {
    for (const auto& executor : m_InstFunction)
        if (executor->GetBattleInstFunctionType() == function) return executor.get();
    return nullptr;
}

void BattleInst::ReserveEntries(std::size_t entries) { m_InstFunction.reserve(entries); }

void BattleInst::AddTriggerFunctor(EBattleInstTrigger trigger, EBattleInstCondition condition,
                                   EBattleInstFunction function, Instruction* instruction) {
    IInstFunctionExeutor* executor = GetFunctor(function);
    if (executor == nullptr) {
        std::shared_ptr<IInstFunctionExeutor> made = BattleInstFactory::GetFunctionExecutor(m_Process, function);
        if (made == nullptr) return;
        executor = made.get();
        m_InstFunction.push_back(std::move(made));
    }
    if (executor->AddInstTrigger(trigger)) m_InstTrigger.push_back(trigger);
    executor->AddInstCondition(condition);
    executor->SetFunctorData(instruction);
}

void BattleInst::TriggerSingleBatleInst(EBattleInstTrigger trigger, BattleInstResultData& record) {
    int limit = std::numeric_limits<int>::max();
    if (m_InstScopeTime == eBIST_Onece)
        limit = record.SpellTargetList != nullptr ? static_cast<int>(record.SpellTargetList->size()) : 1;
    if (m_InstScopeTime == eBIST_Gap) {
        ++m_triggetCounter;
        if (m_triggetCounter < m_ExecuteCycle) return;
        m_triggetCounter = 0;
    }

    // By index over the live list: an executor's run may remove this set
    // (and so empty the list), which ends the walk.
    for (std::size_t i = 0; i < m_InstFunction.size(); ++i) {
        const std::shared_ptr<IInstFunctionExeutor> executor = m_InstFunction[i];
        executor->Execute(trigger, m_Instruction.get(), record);
    }

    for (std::size_t i = 0; i < m_InstFunction.size();) {
        // An empty target list makes the limit 0: every executor is spent,
        // also one that did not run in this call.
        if (m_InstFunction[i]->TotalTriggerCount < limit) {
            ++i;
            continue;
        }
        const std::shared_ptr<IInstFunctionExeutor> executor = m_InstFunction[i];
        // Out of the list before its rollback, so a removal of the whole set
        // during the rollback does not roll it back a second time.
        m_InstFunction.erase(m_InstFunction.begin() + static_cast<std::ptrdiff_t>(i));
        executor->RollBack(eRIT_NormalRemove, m_Instruction.get());
    }
}

void BattleInst::RemoveTotalInst(ERemoveInstType removeInstType) {
    PooledVector<std::shared_ptr<IInstFunctionExeutor>> executors = std::move(m_InstFunction);
    m_InstFunction.clear();
    for (const auto& executor : executors) executor->RollBack(removeInstType, m_Instruction.get());
}
