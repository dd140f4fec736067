/*
 * Blocks an incoming buff whose priority matches a configured entry and whose chance draw
 * succeeds. SetFunctorData fills two parallel lists, which ExecuteTemplateMethod walks by index;
 * the result leaves through the record's BlockAddBuff flag.
 */
#include "battle/rules/executors/InstR108FunctionExeutor.h"

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/Instruction.h"
#include "data/tables/BuffQueryTable.h"

void InstR108FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2113) return;
    // Binding again replaces the pairs instead of appending to them.
    m_InvideBuffHighPiorty.clear();
    m_InvideBuffProb.clear();
    for (int i = 0; i < INVIDE_BUFF_COUNT; ++i) {
        m_InvideBuffHighPiorty.push_back(instruction->GetVarInt(i * 2));
        m_InvideBuffProb.push_back(instruction->GetVarInt(i * 2 + 1));
    }
}

bool InstR108FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction*, BattleInstResultData& record) {
    if (record.BuffQuery == nullptr) return true;
    const int priority = record.IsTransBuff ? record.BuffQuery->m_TransHigh : record.BuffQuery->m_HighQuaity;
    for (std::size_t i = 0; i < m_InvideBuffHighPiorty.size() && i < m_InvideBuffProb.size(); ++i) {
        if (m_InvideBuffHighPiorty[i] != priority) continue;
        // A failed draw leaves the flag alone, so a block already set stands.
        if (Lottery(m_InvideBuffProb[i])) record.BlockAddBuff = true;
    }
    return true;
}
