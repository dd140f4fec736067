/*
 * Builds lookups from skill type to groups and from group to levels and name, then answers queries
 * from them. Experience queries go from group and level to a row id, and from that id to the row
 * through m_DictTable.
 */
#include "data/tables/GuildSkillQueryTable.h"

#include <algorithm>

bool GuildSkillQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    for (const GuildSkillQueryRow& row : m_TableData) {
        std::vector<int>& groups = m_GuildSkillTypeMapping[static_cast<int>(row.m_SkillType)];
        // A group has a row per level, so it is added only when not yet listed.
        if (std::find(groups.begin(), groups.end(), row.m_Group) == groups.end()) groups.push_back(row.m_Group);
        // The first row wins when a group repeats a level.
        m_GuildSkillGoupMapping[row.m_Group].try_emplace(row.m_Lv, row.m_ID);
        m_GuildSkillGoupName.try_emplace(row.m_Group, row.m_Name);
    }
    return result;
}

const std::vector<int>* GuildSkillQueryTable::GetGuildGroupSkillByType(EGuildSkillType type) const {
    auto it = m_GuildSkillTypeMapping.find(static_cast<int>(type));
    return it == m_GuildSkillTypeMapping.end() ? nullptr : &it->second;
}

int GuildSkillQueryTable::GetGuildSkillIDByIDLevel(int group, int level) const {
    auto g = m_GuildSkillGoupMapping.find(group);
    if (g == m_GuildSkillGoupMapping.end()) return 0;
    auto l = g->second.find(level);
    return l == g->second.end() ? 0 : l->second;
}

int GuildSkillQueryTable::GetGuildSkillNeedExp(int group, int level) const {
    if (m_GuildSkillGoupMapping.find(group) == m_GuildSkillGoupMapping.end()) return 0;
    auto need = [this](int id) {
        auto it = m_DictTable.find(id);
        return id == 0 || it == m_DictTable.end() ? 0 : it->second->m_NeedExp;
    };
    const int next = GetGuildSkillIDByIDLevel(group, level + 1);
    // The last level has no next one: nothing is needed (never a negative amount).
    if (next == 0) return 0;
    // m_NeedExp is a running total: with 100 at level 1 and 250 at level 2, level 1 gives 150.
    // Level 0 without a row gives 100 - 0 = 100.
    return need(next) - need(GetGuildSkillIDByIDLevel(group, level));
}

const std::string& GuildSkillQueryTable::GetGuildSkillName(int group) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string kEmpty;
    auto it = m_GuildSkillGoupName.find(group);
    return it == m_GuildSkillGoupName.end() ? kEmpty : it->second;
}
