/*
 * Groups the donation rows by m_Group after the base initialisation, for lookups that give null
 * for an unknown group.
 */
#include "data/tables/GuildDonateQueryTable.h"

bool GuildDonateQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    // The lists point into m_TableData, so they are rebuilt from its current rows.
    m_GuildDonateGoupMapping.clear();
    for (const GuildDonateQueryRow& row : m_TableData) m_GuildDonateGoupMapping[row.m_Group].push_back(&row);
    return result;
}

const std::vector<const GuildDonateQueryRow*>* GuildDonateQueryTable::GetDonateGroupData(int group) const {
    auto it = m_GuildDonateGoupMapping.find(group);
    return it == m_GuildDonateGoupMapping.end() ? nullptr : &it->second;
}
