#include "data/tables/BuffQueryTable.h"

#include "data/tables/QueryDataTool.h"
#include "data/tables/SheetCells.h"

void BuffQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != InstListIndex) return;
    int p = position;
    for (int slot = 0; slot < InstSlotCount; ++slot) {
        InstVariables inst;
        const bool idOk = QueryDataTool::ToInt(SheetCells::Text(cells, p++), inst.m_InstID, true);
        for (int v = 0; v < InstVariables::InstVarCount; ++v) {
            float value = 0.0f;
            if (QueryDataTool::ToFloat(SheetCells::Text(cells, p++), value, true)) inst.m_InstVar.push_back(value);
        }
        if (idOk && inst.m_InstID > 0) m_InstList.push_back(std::move(inst));
    }
    position = p;
}
