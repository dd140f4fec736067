#pragma once
// The guild building table: the buildings of the guild war map, each with an
// own-side and an enemy-side look and position.
#include <string>

#include "data/tables/GuildWarSides.h"
#include "data/tables/IQueryTable.h"

class GuildBuildingQueryRow : public QueryRow, public GuildWarSides {
public:
    int m_ID = 0;
    int m_BrokenPoint = 0;  // war points for breaking it
    int m_GuardID = 0;      // the guard row that defends it
    int m_Team1 = 0;        // defence team flags
    int m_Team2 = 0;
    int m_Team3 = 0;
    int m_Team4 = 0;
    int m_Team5 = 0;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(GuildBuildingQueryRow, m_ID, TZ_GUILD_WAR_SIDES_COLUMNS, m_BrokenPoint, m_GuardID, m_Team1,
                     m_Team2, m_Team3, m_Team4, m_Team5)
};

class GuildBuildingQueryTable : public IQueryTable<GuildBuildingQueryRow> {
public:
    TZ_QUERY_TABLE(GuildBuildingQueryTable, "C_Guildbuilding", "建物表")
};
