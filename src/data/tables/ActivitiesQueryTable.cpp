/*
 * Reads the day list and the two 64-bit times of an activity row, stepping the walk on by one cell
 * for each cell handled.
 */
#include "data/tables/ActivitiesQueryTable.h"

#include "data/tables/SheetCells.h"

void ActivitiesQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    switch (position) {
        case DaysIndex: m_Days = SheetCells::IntPieces(SheetCells::Text(cells, position), ';'); break;
        case BeginTimeIndex: m_BeginTime = SheetCells::UInt64(cells, position); break;
        case EndTimeIndex: m_EndTime = SheetCells::UInt64(cells, position); break;
        default: return;
    }
    ++position;
}
