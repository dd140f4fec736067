/*
 * Groups the hint ids by point type after each load, clearing the map first so that a repeated
 * load does not double them.
 */
#include "data/tables/PointQueryTable.h"

bool PointQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_TypeIDs.clear();
    for (const PointQueryRow& row : m_TableData) m_TypeIDs[row.m_Type].push_back(row.m_ID);
    return result;
}

const std::vector<int>* PointQueryTable::GetIDs(int type) const {
    auto it = m_TypeIDs.find(type);
    return it == m_TypeIDs.end() ? nullptr : &it->second;
}
