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
    // Only the row the dictionary names for its id is listed; when the
    // dictionary took every row (no repeated or bad id), that is each row.
    const ItemQueryRow* last = nullptr;
    std::vector<const ItemQueryRow*>* list = nullptr;
    for (const ItemQueryRow& row : m_TableData) {
        if (!result) {
            auto it = m_DictTable.find(row.m_ID);
            if (it == m_DictTable.end() || it->second != &row) continue;
        }
        // Rows of one type mostly come together: the list of the row before
        // is used again without a lookup.
        if (last == nullptr || last->m_ItemType != row.m_ItemType) {
            list = &m_ItemMapping[static_cast<int>(row.m_ItemType)];
        }
        list->push_back(&row);
        last = &row;
    }
    return result;
}

const std::vector<const ItemQueryRow*>* ItemQueryTable::GetItemsByType(EItemType type) const {
    auto it = m_ItemMapping.find(static_cast<int>(type));
    return it == m_ItemMapping.end() ? nullptr : &it->second;
}
