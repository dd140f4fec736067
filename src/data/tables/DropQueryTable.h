#pragma once
// The drop table: what a drop (a monster, a chest, a gift bag) can yield.
#include <string>
#include <vector>

#include "data/tables/IQueryTable.h"

// One possible drop.
class DropData {
public:
    int m_ID = 0;  // item id
    TableText m_Name;
    int m_Count = 0;
    float m_Prob = 0.0f;

    TZ_QUERY_COLUMNS(DropData, m_ID, m_Name, m_Count, m_Prob)
};

class DropQueryRow : public QueryRow {
public:
    static constexpr int DropDataIndex = 8;
    static constexpr int MainDropCount = 15;
    static constexpr int ExtDropCount = 5;

    int m_ID = 0;
    TableText m_NameTip;
    TableText m_LvTip;
    int m_DropMoneyProb = 0;
    int m_AvgMoney = 0;
    int m_DomainMoney = 0;
    int m_RandomCount = 0;  // draws from the main list
    int m_NoDropProb = 0;
    TableList<DropData> m_Scrop1Drop;  // 15 entries
    TableList<DropData> m_ExtDrop;     // 5 entries

    DropQueryRow() { m_SpecialProcessRowIndex = {DropDataIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(DropQueryRow, m_ID, m_NameTip, m_LvTip, m_DropMoneyProb, m_AvgMoney, m_DomainMoney,
                     m_RandomCount, m_NoDropProb, m_Scrop1Drop, m_ExtDrop)
};

class DropQueryTable : public IQueryTable<DropQueryRow> {
public:
    TZ_QUERY_TABLE(DropQueryTable, "C_DropItem", "掉寶表")
};
