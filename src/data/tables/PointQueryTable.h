#pragma once
// The hint point table: the server notices the client can show as hint
// points, indexed by point type.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/IQueryTable.h"

class PointQueryRow : public QueryRow {
public:
    int m_ID = 0;
    TableText m_Icon;
    int m_Type = 0;       // point type
    int m_TextIndex = 0;  // text of the hint
    int m_LinkPos = 0;    // where the hint's button leads

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(PointQueryRow, m_ID, m_Icon, m_Type, m_TextIndex, m_LinkPos)
};

class PointQueryTable : public IQueryTable<PointQueryRow> {
public:
    TZ_QUERY_TABLE(PointQueryTable, "C_Point", "提示表")

    // Point type to the hint ids in table order (a repeated id appears again).
    std::unordered_map<int, std::vector<int>> m_TypeIDs;

    bool RuntimeInitQueryTable() override;

    // The hint ids of a type; null when it has none.
    const std::vector<int>* GetIDs(int type) const;
};
