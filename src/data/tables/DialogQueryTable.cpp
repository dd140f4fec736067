/*
 * Reads the two stage models of each dialog line and, after loading, indexes the lines by group
 * and sequence. The index is filled with every row first and built afterwards, and the build calls
 * back for repeated pairs; a single one makes the load report failure. The entries point into
 * m_TableData, so the rows must not move once it is built.
 */
#include "data/tables/DialogQueryTable.h"

#include "data/tables/SheetCells.h"
#include "engine/Log.h"

void DialogQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != SubDialogDataIndex) return;
    int p = position;
    // Blank models are added too, so one read takes ten cells, 6 to 15, and gives two entries.
    for (int i = 0; i < SubDialogCount; ++i) {
        SubDialogData model;
        model.m_Model = SheetCells::Text(cells, p++);
        model.m_Position = SheetCells::Position3(SheetCells::Text(cells, p++));
        model.m_Rotation = SheetCells::Position3(SheetCells::Text(cells, p++));
        if (model.m_Rotation.x == 0.0f && model.m_Rotation.y == 0.0f && model.m_Rotation.z == 0.0f)
            model.m_Rotation = engine::Vector3(0.0f, -180.0f, 0.0f);
        model.m_Animation = SheetCells::Text(cells, p++);
        model.m_Effect = SheetCells::Text(cells, p++);
        m_SubDialogData.push_back(std::move(model));
    }
    position = p;
}

bool DialogQueryTable::RuntimeInitQueryTable() {
    bool result = IQueryTable::RuntimeInitQueryTable();
    m_GroupMapping.clear();
    m_GroupMapping.reserve(m_TableData.size());
    // Leaving a row out here would shift the places that the callback below uses as row positions.
    for (const DialogQueryRow& row : m_TableData) m_GroupMapping.Add(row.m_DialogGroupID, row.m_Sequence, &row);
    // The places of the entries are the rows' positions.
    m_GroupMapping.Build([this, &result](uint32_t i) {
        const DialogQueryRow& row = m_TableData[i];
        engine::Log::Error("Table:" + std::string(GetTableName()) + " Group:" + std::to_string(row.m_DialogGroupID) +
                           " Sequence Repeating:" + std::to_string(row.m_Sequence) + " In Row:" + std::to_string(i));
        result = false;
    });
    return result;
}

const DialogQueryTable::DialogGroup* DialogQueryTable::GetDataByGroup(int group) const {
    return m_GroupMapping.Find(group);
}
