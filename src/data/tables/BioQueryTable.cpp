/*
 * Gathers the eight instruction cells of a creature row into one list, zeros included, and moves
 * the walk from cell 27 to 35.
 */
#include "data/tables/BioQueryTable.h"

#include "data/tables/SheetCells.h"

void BioQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != OptionInstIndex) return;
    m_OptionInstList.reserve(m_OptionInstList.size() + OptionInstCount);
    for (int i = 0; i < OptionInstCount; ++i) m_OptionInstList.push_back(SheetCells::Int(cells, position + i));
    position += OptionInstCount;
}
