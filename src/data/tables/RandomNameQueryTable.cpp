/*
 * Groups the rows by name-part type once the base class has initialised, then draws a random text
 * from one group.
 */
#include "data/tables/RandomNameQueryTable.h"

#include "engine/Random.h"

bool RandomNameQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    // The map keeps addresses of rows inside m_TableData, so that list must not be resized
    // afterwards.
    for (const RandomNameQueryRow& row : m_TableData) m_RandomNameMap[static_cast<int>(row.m_Type)].push_back(&row);
    return result;
}

std::string RandomNameQueryTable::GetRandom(int type) const {
    auto it = m_RandomNameMap.find(type);
    if (it == m_RandomNameMap.end() || it->second.empty()) return {};
    const auto& rows = it->second;
    const int count = static_cast<int>(rows.size());
    int pos = engine::Random::Range(0, count - 1);
    // A position outside the group falls back to its first row, which exists because empty groups
    // returned above.
    if (pos < 0 || pos >= count) pos = 0;
    return rows[static_cast<size_t>(pos)]->m_Text;
}
