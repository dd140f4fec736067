/*
 * Describes a festival row as ten plain columns followed by a repeated block of treasure cells.
 * The row constructor registers the block's first column for special processing, and
 * ProcessSpecialRowData turns the whole block into m_SendItemDataList.
 */
#pragma once
// The festival table: event entries that send treasures by rank. Nothing
// reads its rows.
#include <string>
#include <vector>

#include "data/tables/IQueryTable.h"

// One treasure sent.
class SendItemData {
public:
    int m_ID = 0;  // item id
    TableText m_Name;
    int m_Count = 0;
    TableText m_Message;

    TZ_QUERY_COLUMNS(SendItemData, m_ID, m_Name, m_Count, m_Message)
};

class SendTreasureQueryRow : public QueryRow {
public:
    // Columns 0 to 9 are m_ID to m_Rank4; adding a column before the list means moving this index.
    static constexpr int SendItemDataIndex = 10;
    static constexpr int SendItemCount = 4;

    int m_ID = 0;
    TableText m_Monster;
    TableText m_ActiveTitle;
    int m_ActiveLv = 0;
    int m_LvFloor = 0;
    int m_LvCeil = 0;
    int m_Rank1 = 0;
    int m_Rank2 = 0;
    int m_Rank3 = 0;
    int m_Rank4 = 0;
    // Gets SendItemCount entries per parse, blank cells included, so its size does not tell how
    // many treasures are filled in.
    TableList<SendItemData> m_SendItemDataList;

    SendTreasureQueryRow() { m_SpecialProcessRowIndex = {SendItemDataIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(SendTreasureQueryRow, m_ID, m_Monster, m_ActiveTitle, m_ActiveLv, m_LvFloor, m_LvCeil, m_Rank1,
                     m_Rank2, m_Rank3, m_Rank4, m_SendItemDataList)
};

class SendTreasureQueryTable : public IQueryTable<SendTreasureQueryRow> {
public:
    TZ_QUERY_TABLE(SendTreasureQueryTable, "C_Festival", "寄寶表")
};
