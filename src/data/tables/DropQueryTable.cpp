/*
 * Fills the two drop lists of a row from one flat run of cells, four cells per drop, with the main
 * list first.
 */
#include "data/tables/DropQueryTable.h"

#include "data/tables/SheetCells.h"

void DropQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != DropDataIndex) return;
    int p = position;
    auto read = [&cells, &p](TableList<DropData>& list, int count) {
        list.reserve(list.size() + static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            DropData d;
            d.m_ID = SheetCells::Int(cells, p++);
            d.m_Name = SheetCells::Text(cells, p++);
            d.m_Count = SheetCells::Int(cells, p++);
            d.m_Prob = SheetCells::Float(cells, p++);
            list.push_back(std::move(d));
        }
    };
    read(m_Scrop1Drop, MainDropCount);
    read(m_ExtDrop, ExtDropCount);
    // Twenty drops of four cells move the position from 8 to 88, the first cell after both lists.
    position = p;
}
