#include "data/tables/ItemQueryTable.h"

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/SheetCells.h"

void ItemQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != ExtVar1Index) return;
    m_ExtVar1 = SheetCells::Int(cells, position);
    if (m_ItemType == EItemType::eIT_TurnEggVolumes && m_ExtVar1 == 0)
        ExcelParserDebugTool::LogError("物品表 ID:" + std::to_string(m_ID) + " 物品類型 轉蛋卷 額外變數1 不可為0 !!");
    ++position;
}

bool ItemQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    for (const ItemQueryRow& row : m_TableData) {
        auto it = m_DictTable.find(row.m_ID);
        if (it == m_DictTable.end() || it->second != &row) continue;
        m_ItemMapping[static_cast<int>(row.m_ItemType)].push_back(&row);
    }
    return result;
}

const std::vector<const ItemQueryRow*>* ItemQueryTable::GetItemsByType(EItemType type) const {
    auto it = m_ItemMapping.find(static_cast<int>(type));
    return it == m_ItemMapping.end() ? nullptr : &it->second;
}
