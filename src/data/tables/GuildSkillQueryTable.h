#pragma once
// The guild technology table: the guild's technologies by group and level.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/EGuildSkillType.h"
#include "data/tables/IQueryTable.h"

class GuildSkillQueryRow : public QueryRow {
public:
    int m_ID = 0;
    TableText m_Name;
    EGuildSkillType m_SkillType = EGK_None;
    int m_SkillID = 0;  // the battle skill (spell) it grants
    int m_Group = 0;
    int m_Lv = 0;       // level within its group
    int m_NeedLv = 0;   // guild level needed
    int m_NeedExp = 0;  // experience total needed to reach this level
    int m_NeedGold = 0;
    int m_NeedTime = 0;
    int m_UseGold = 0;
    int m_nUseDuration = 0;
    int m_nUseCDTime = 0;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(GuildSkillQueryRow, m_ID, m_Name, m_SkillType, m_SkillID, m_Group, m_Lv, m_NeedLv, m_NeedExp,
                     m_NeedGold, m_NeedTime, m_UseGold, m_nUseDuration, m_nUseCDTime)
};

class GuildSkillQueryTable : public IQueryTable<GuildSkillQueryRow> {
public:
    TZ_QUERY_TABLE(GuildSkillQueryTable, "C_GuildSkill", "科技表")

    // Skill type to its groups, each once, in order of first appearance.
    std::unordered_map<int, std::vector<int>> m_GuildSkillTypeMapping;
    // Group to (level to row id).
    std::unordered_map<int, std::unordered_map<int, int>> m_GuildSkillGoupMapping;
    // Group to the name of its first row.
    std::unordered_map<int, std::string> m_GuildSkillGoupName;

    bool RuntimeInitQueryTable() override;

    const std::vector<int>* GetGuildGroupSkillByType(EGuildSkillType type) const;
    // The row id of a group's level; 0 when none.
    int GetGuildSkillIDByIDLevel(int group, int level) const;
    // The experience from a level to the next: the next level's need minus
    // this level's (a missing level counts 0); 0 at the last level and for a
    // missing group.
    int GetGuildSkillNeedExp(int group, int level) const;
    // The group's name; empty when none.
    const std::string& GetGuildSkillName(int group) const;
};
