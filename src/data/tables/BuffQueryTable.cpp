/*
 * Folds the four instruction slots of a buff row into a list, consuming the cells of dropped slots
 * as well.
 */
#include "data/tables/BuffQueryTable.h"

#include "data/tables/QueryDataTool.h"
#include "data/tables/SheetCells.h"

void BuffQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != InstListIndex) return;
    int p = position;
    for (int slot = 0; slot < InstSlotCount; ++slot) {
        int id = 0;
        const bool idOk = QueryDataTool::ToInt(SheetCells::Text(cells, p++), id, true);
        // The values are read first: only a slot that is kept takes a list.
        float values[InstVariables::InstVarCount];
        size_t count = 0;
        for (int v = 0; v < InstVariables::InstVarCount; ++v) {
            float value = 0.0f;
            // A cell that fails to convert is left out and later values close up, so an index in
            // m_InstVar need not match the cell's place.
            if (QueryDataTool::ToFloat(SheetCells::Text(cells, p++), value, true)) values[count++] = value;
        }
        // The slot's value cells are already behind p here, so the next slot stays aligned.
        if (!idOk || id <= 0) continue;
        InstVariables& inst = m_InstList.emplace_back();
        inst.m_InstID = id;
        inst.m_InstVar.reserve(count);
        for (size_t v = 0; v < count; ++v) inst.m_InstVar.push_back(values[v]);
    }
    position = p;
}
