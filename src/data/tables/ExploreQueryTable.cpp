/*
 * Unpacks the answers of an exploration row from consecutive cells and, once the base
 * initialisation has run, indexes the rows by event group. The index holds pointers into
 * m_TableData, so it is usable only while those rows stay where they are.
 */
#include "data/tables/ExploreQueryTable.h"

#include "data/tables/SheetCells.h"

void ExploreQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    // Any other column leaves position untouched.
    if (position != ExploreResultIndex) return;
    int p = position;
    for (int i = 0; i < ExploreResultCount; ++i) {
        ExploreResult answer;
        answer.m_btnTextIndex = SheetCells::Int(cells, p++);
        answer.m_addPrestige = SheetCells::Int(cells, p++);
        answer.m_addBuffID = SheetCells::Int(cells, p++);
        answer.m_dialogNo = SheetCells::Int(cells, p++);
        answer.m_resultTextIndex = SheetCells::Int(cells, p++);
        answer.m_triggerType = static_cast<ETriggerExploreType>(SheetCells::Int(cells, p++));
        answer.m_triggerVar = SheetCells::IntPieces(SheetCells::Text(cells, p++), ';');
        m_exploreResult.push_back(std::move(answer));
    }
    // Each answer takes seven cells, so three answers starting at cell 4 fill cells 4 to 24 and
    // position ends at 25.
    position = p;
}

bool ExploreQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_ExploreGroups.clear();
    for (const ExploreQueryRow& row : m_TableData) m_ExploreGroups[row.m_exploreGroup].try_emplace(row.m_ID, &row);
    return result;
}

const ExploreQueryTable::ExploreGroup* ExploreQueryTable::GetExploreGroups(int groupId) const {
    auto it = m_ExploreGroups.find(groupId);
    return it == m_ExploreGroups.end() ? nullptr : &it->second;
}
