/*
 * Cuts the sale period out of digit texts and steers the walk over cells whose content belongs to
 * another column.
 */
#include "data/tables/CostumeQueryTable.h"

#include "data/tables/QueryDataTool.h"
#include "data/tables/SheetCells.h"

SubTimeData SubTimeData::Parse(std::string_view digits) {
    auto piece = [digits](size_t at, size_t length) {
        int v = 0;
        // The check keeps substr from throwing on a start past the end; "20240105" gives 2024, 1,
        // 5 and then 0 for hour and minute.
        if (at < digits.size()) QueryDataTool::ToInt(digits.substr(at, length), v, true);
        return v;
    };
    SubTimeData t;
    t.m_Year = piece(0, 4);
    t.m_Month = piece(4, 2);
    t.m_Day = piece(6, 2);
    t.m_Hour = piece(8, 2);
    t.m_Min = piece(10, 2);
    return t;
}

void CostumeQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position == BeginTimeColumnIndex) {
        // Reads ahead at cell 6 while the walk itself moves only from 4 to 5.
        m_BeginTime = SubTimeData::Parse(SheetCells::Text(cells, BeginTimeDataIndex));
    } else if (position == EndTimeColumnIndex) {
        m_EndTime = SubTimeData::Parse(SheetCells::Text(cells, EndTimekDataIndex));
    } else if (position != EndTimekDataIndex) {
        return;
    }
    ++position;
}
