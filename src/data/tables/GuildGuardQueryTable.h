#pragma once
// The guild guard table: the guards (crystals) of the guild war map, with
// their abilities and defence teams.
#include <string>

#include "data/tables/GuildWarSides.h"
#include "data/tables/IQueryTable.h"

class GuildGuardQueryRow : public QueryRow, public GuildWarSides {
public:
    int m_ID = 0;
    int m_BreakPoint = 0;  // war points for breaking it
    int m_Ability1 = 0;    // buff ids, shown in this order
    int m_Ability2 = 0;
    int m_Ability3 = 0;
    int m_Ability4 = 0;
    int m_Ability5 = 0;
    int m_Ability6 = 0;
    int m_GuardTeamID0 = 0;
    int m_GuardTeamID1 = 0;
    int m_GuardTeamID2 = 0;
    int m_GuardTeamID3 = 0;
    int m_GuardTeamID4 = 0;
    int m_GuardTeamID5 = 0;
    int m_GuardTeamID6 = 0;
    int m_GuardTeamID7 = 0;
    int m_GuardTeamID8 = 0;
    int m_GuardTeamID9 = 0;
    int m_GuardTeamID10 = 0;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(GuildGuardQueryRow, m_ID, TZ_GUILD_WAR_SIDES_COLUMNS, m_BreakPoint, m_Ability1, m_Ability2,
                     m_Ability3, m_Ability4, m_Ability5, m_Ability6, m_GuardTeamID0, m_GuardTeamID1, m_GuardTeamID2,
                     m_GuardTeamID3, m_GuardTeamID4, m_GuardTeamID5, m_GuardTeamID6, m_GuardTeamID7, m_GuardTeamID8,
                     m_GuardTeamID9, m_GuardTeamID10)
};

class GuildGuardQueryTable : public IQueryTable<GuildGuardQueryRow> {
public:
    TZ_QUERY_TABLE(GuildGuardQueryTable, "C_Guard", "守衛表")
};
