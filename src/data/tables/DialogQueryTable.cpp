#include "data/tables/DialogQueryTable.h"

#include "data/tables/SheetCells.h"
#include "engine/Log.h"

void DialogQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != SubDialogDataIndex) return;
    int p = position;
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
    for (size_t i = 0; i < m_TableData.size(); ++i) {
        const DialogQueryRow& row = m_TableData[i];
        if (!m_GroupMapping[row.m_DialogGroupID].try_emplace(row.m_Sequence, &row).second) {
            engine::Log::Error("Table:" + std::string(GetTableName()) + " Group:" + std::to_string(row.m_DialogGroupID) +
                               " Sequence Repeating:" + std::to_string(row.m_Sequence) + " In Row:" + std::to_string(i));
            result = false;
        }
    }
    return result;
}

const DialogQueryTable::DialogGroup* DialogQueryTable::GetDataByGroup(int group) const {
    auto it = m_GroupMapping.find(group);
    return it == m_GroupMapping.end() ? nullptr : &it->second;
}
