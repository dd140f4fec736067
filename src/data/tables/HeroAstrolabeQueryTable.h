/*
 * Maps each sheet row onto a plain record of 18 fields. The row type names no import steps of its
 * own, so the shared walk gives each field the cell at its place in the column list.
 */
#pragma once
// The hero astrolabe table: nodes that add attributes once unlocked with
// star stones.
#include "data/tables/EHeroAstrolabeType.h"
#include "data/tables/IQueryTable.h"

class HeroAstrolabeRow : public QueryRow {
public:
    int m_ID = 0;
    EHeroAstrolabeType m_Type = eHAT_Defend;
    int m_Order = 0;  // position within its type
    int m_StarStone1 = 0;
    int m_NeedCount1 = 0;
    int m_StarStone2 = 0;
    int m_NeedCount2 = 0;
    int m_StarStone3 = 0;
    int m_NeedCount3 = 0;
    int m_StarStone4 = 0;
    int m_NeedCount4 = 0;
    int m_StarStone5 = 0;
    int m_NeedCount5 = 0;
    int m_Hp = 0;
    int m_Atk = 0;
    int m_Def = 0;
    int m_Cirt = 0;
    int m_Speed = 0;

    int ID() const { return m_ID; }

    // This order is the cell order: m_ID reads cell 0, m_StarStone1 cell 3, m_Hp cell 13. Moving a
    // name shifts the cells of its neighbours.
    TZ_QUERY_COLUMNS(HeroAstrolabeRow, m_ID, m_Type, m_Order, m_StarStone1, m_NeedCount1, m_StarStone2, m_NeedCount2,
                     m_StarStone3, m_NeedCount3, m_StarStone4, m_NeedCount4, m_StarStone5, m_NeedCount5, m_Hp, m_Atk,
                     m_Def, m_Cirt, m_Speed)
};

class HeroAstrolabeQueryTable : public IQueryTable<HeroAstrolabeRow> {
public:
    TZ_QUERY_TABLE(HeroAstrolabeQueryTable, "C_HeroAstrolabe", "英雄星盤表")
};
