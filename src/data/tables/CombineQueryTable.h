#pragma once
// The combination table: weighted rows grouped so that a roll gives a buff
// (gem refining).
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/tables/IQueryTable.h"

class CombineQueryRow : public QueryRow {
public:
    int m_ID = 0;
    int m_CombineItem = 0;
    int m_CombineGroup = 0;     // 0: not grouped
    float m_CombineProb = 0.0f;  // weight within its group
    int m_BuffAddID = 0;
    int m_TextIndex = 0;  // text describing the buff

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(CombineQueryRow, m_ID, m_CombineItem, m_CombineGroup, m_CombineProb, m_BuffAddID, m_TextIndex)
};

class CombineQueryTable : public IQueryTable<CombineQueryRow> {
public:
    TZ_QUERY_TABLE(CombineQueryTable, "C_ItemCombo", "組合表")

    // Group to its rows under their cumulative weights, in table order.
    std::unordered_map<int, std::vector<std::pair<float, const CombineQueryRow*>>> m_GroupMapping;

    bool RuntimeInitQueryTable() override;

    // The buff of the group's first row whose cumulative weight reaches the
    // roll; 0 when none does.
    int GetBuff(int group, int roll) const;
    // The text of the group's first row with that buff; 0 when none.
    int GetTextIndex(int group, int buffId) const;
};
