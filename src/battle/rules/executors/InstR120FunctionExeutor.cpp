/*
 * Queues a buff for critical hits in the record and draws no chance itself. SetFunctorData loads
 * the chance, buff and turns that ExecuteTemplateMethod merges into the list.
 */
#include "battle/rules/executors/InstR120FunctionExeutor.h"

#include <algorithm>

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/Instruction.h"

void InstR120FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2144) return;
    m_prob = instruction->GetVarInt(0);
    m_buffID = instruction->GetVarInt(1);
    m_turn = instruction->GetVarInt(2);
}

bool InstR120FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction*, BattleInstResultData& record) {
    auto& list = record.CritExtraBuff;
    const auto same = std::find_if(list.begin(), list.end(), [&](const AttachBuffData& e) { return e.BuffID == m_buffID; });
    if (same != list.end()) {
        // Chance 30 for 2 turns meeting 20 for 1 becomes 50 for 3; the sum is not capped here.
        same->Prob += m_prob;
        same->Turn += m_turn;
    } else {
        list.emplace_back(m_prob, m_buffID, m_turn);
    }
    return true;
}
