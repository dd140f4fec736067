#pragma once
// The hero team table: encounters fought against a team of heroes. The
// client reads only the battle music; the other columns are carried.
#include <string>

#include "data/tables/IQueryTable.h"

class HeroTeamQueryRow : public QueryRow {
public:
    int m_ID = 0;
    int m_Type = 0;
    int m_Function = 0;
    int m_Value = 0;
    int m_Floating = 0;
    int m_Hp = 0;
    int m_Damge = 0;
    int m_Defense = 0;
    int m_Buff1 = 0;
    int m_Buff2 = 0;
    int m_Buff3 = 0;
    TableText m_Bgm;
    int m_DropIndex = 0;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(HeroTeamQueryRow, m_ID, m_Type, m_Function, m_Value, m_Floating, m_Hp, m_Damge, m_Defense,
                     m_Buff1, m_Buff2, m_Buff3, m_Bgm, m_DropIndex)
};

class HeroTeamQueryTable : public IQueryTable<HeroTeamQueryRow> {
public:
    TZ_QUERY_TABLE(HeroTeamQueryTable, "C_HeroTeam", "英雄隊伍表")
};
