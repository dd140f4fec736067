/*
 * Groups the loaded rows by collection group, then answers lookups by group and hero from those
 * lists. The lists hold pointers into m_TableData, so the rows must stay where they are once
 * RuntimeInitQueryTable has run. A lookup that finds nothing gives null.
 */
#include "data/tables/HeroCollectQueryTable.h"

#include <algorithm>

bool HeroCollectQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    for (const HeroCollectQueryRow& row : m_TableData) {
        const int group = static_cast<int>(row.m_BelongGroup);
        auto [list, added] = m_IndexGroupMapping.try_emplace(group);
        if (added) m_GroupOrder.push_back(group);
        list->second.push_back(&row);
        m_CollectData.try_emplace(group, row.m_BelongName, row.m_BelongImg);
    }
    // Rows of a group outside these five can still be looked up, but stay in row order.
    for (int group = ECB_Belong01; group <= ECB_Belong05; ++group) {
        auto it = m_IndexGroupMapping.find(group);
        if (it == m_IndexGroupMapping.end()) continue;
        // Stable, so rows with equal m_Sort keep their row order.
        std::stable_sort(it->second.begin(), it->second.end(),
                         [](const HeroCollectQueryRow* a, const HeroCollectQueryRow* b) { return a->m_Sort < b->m_Sort; });
    }
    return result;
}

const std::vector<const HeroCollectQueryRow*>* HeroCollectQueryTable::GetGroupHeros(int group) const {
    auto it = m_IndexGroupMapping.find(group);
    return it == m_IndexGroupMapping.end() ? nullptr : &it->second;
}

const CollectGroupData* HeroCollectQueryTable::GetGroupData(int group) const {
    auto it = m_CollectData.find(group);
    return it == m_CollectData.end() ? nullptr : &it->second;
}

const HeroCollectQueryRow* HeroCollectQueryTable::GetCollectHeroByGroupID(int group, int ID) const {
    const auto* rows = GetGroupHeros(group);
    if (rows == nullptr) return nullptr;
    for (const HeroCollectQueryRow* row : *rows)
        if (row->m_HeroID == ID) return row;
    return nullptr;
}

const HeroCollectQueryRow* HeroCollectQueryTable::GetDataByHeroID(int heroID) const {
    // m_GroupOrder makes the result repeatable for a hero in several groups, as the iteration
    // order of an unordered_map is unspecified.
    for (int group : m_GroupOrder)
        if (const HeroCollectQueryRow* row = GetCollectHeroByGroupID(group, heroID)) return row;
    return nullptr;
}
