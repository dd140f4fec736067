/*
 * Reads the treasures of a festival row from one run of consecutive cells, appending an entry for
 * each group of four.
 */
#include "data/tables/SendTreasureQueryTable.h"

#include "data/tables/SheetCells.h"

void SendTreasureQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != SendItemDataIndex) return;
    int p = position;
    for (int i = 0; i < SendItemCount; ++i) {
        SendItemData d;
        d.m_ID = SheetCells::Int(cells, p++);
        d.m_Name = SheetCells::Text(cells, p++);
        d.m_Count = SheetCells::Int(cells, p++);
        d.m_Message = SheetCells::Text(cells, p++);
        m_SendItemDataList.push_back(std::move(d));
    }
    // Four treasures of four cells take 16 cells, so position moves from 10 to 26.
    position = p;
}
