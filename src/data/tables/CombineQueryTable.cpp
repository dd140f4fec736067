/*
 * Turns the weights of each group into running sums at load, so that a roll is answered by the
 * first sum that reaches it. The lists point into m_TableData, so the rows must stay where they
 * are afterwards.
 */
#include "data/tables/CombineQueryTable.h"

#include "engine/Log.h"

bool CombineQueryTable::RuntimeInitQueryTable() {
    bool result = IQueryTable::RuntimeInitQueryTable();
    std::unordered_map<int, float> sums;
    for (size_t i = 0; i < m_TableData.size(); ++i) {
        const CombineQueryRow& row = m_TableData[i];
        if (row.m_CombineGroup == 0) continue;
        auto [sum, first] = sums.try_emplace(row.m_CombineGroup, row.m_CombineProb);
        if (!first) sum->second += row.m_CombineProb;
        auto& list = m_GroupMapping[row.m_CombineGroup];
        if (!list.empty() && list.back().first == sum->second) {
            // A weight of 0 repeats the sum before it; that row could never be rolled.
            engine::Log::Error("Table:" + std::string(GetTableName()) + " Group:" + std::to_string(row.m_CombineGroup) +
                               " Weight Repeating In Row:" + std::to_string(i));
            // The row is left out and loading goes on, but the table reports failure at the end.
            result = false;
            continue;
        }
        list.emplace_back(sum->second, &row);
    }
    return result;
}

// Weights 30, 50 and 20 are stored as 30, 80 and 100: a roll of 30 gives the first row, 31 the
// second, and 101 gives 0.
int CombineQueryTable::GetBuff(int group, int roll) const {
    auto it = m_GroupMapping.find(group);
    if (it == m_GroupMapping.end()) return 0;
    const float r = static_cast<float>(roll);
    for (const auto& [weight, row] : it->second)
        if (weight >= r) return row->m_BuffAddID;
    return 0;
}

int CombineQueryTable::GetTextIndex(int group, int buffId) const {
    auto it = m_GroupMapping.find(group);
    if (it == m_GroupMapping.end()) return 0;
    for (const auto& [weight, row] : it->second)
        if (row->m_BuffAddID == buffId) return row->m_TextIndex;
    return 0;
}
