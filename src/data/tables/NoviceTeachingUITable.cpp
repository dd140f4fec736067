/*
 * Copies the static screen-tutorial rows into shared rows and searches them by id or screen name.
 * The copy is made once, in the constructor, so QueryDB must be loaded before the object is built.
 */
#include "data/tables/NoviceTeachingUITable.h"

#include "data/tables/QueryDB.h"
#include "data/tables/UINoviceQueryTable.h"

NoviceTeachingUITable::NoviceTeachingUITable() {
    if (!QueryDB::IsValid()) return;
    const UINoviceQueryTable* rows = QueryDB::UINoivce();
    if (rows == nullptr) return;
    // In reverse table order: among rows for one screen, the last one wins.
    for (auto row = rows->m_TableData.rbegin(); row != rows->m_TableData.rend(); ++row)
        m_noviceTable.push_back(std::make_shared<NoviceTeachingUIRow>(row->m_ID, row->m_UIName, row->m_NoviceName));
}

// The scan meets later static rows first: with one id in rows 2 and 8, row 8 is returned.
std::shared_ptr<NoviceTeachingUIRow> NoviceTeachingUITable::GetNoviceTeachingRowByType(int ID) const {
    for (const std::shared_ptr<NoviceTeachingUIRow>& row : m_noviceTable)
        if (row->m_TypeID == ID) return row;
    return nullptr;
}

std::shared_ptr<NoviceTeachingUIRow> NoviceTeachingUITable::GetUINoviceByName(std::string_view uiName) const {
    for (const std::shared_ptr<NoviceTeachingUIRow>& row : m_noviceTable)
        if (row->m_uiNovice == uiName) return row;
    return nullptr;
}
