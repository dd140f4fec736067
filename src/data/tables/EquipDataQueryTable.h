#pragma once
// The equipment value table: per hero level the factor of each equipment slot.
#include "data/tables/IQueryTable.h"

class EquipDataQueryRow : public QueryRow {
public:
    int m_Lv = 0;  // hero level
    int m_Weapon = 0;
    int m_Head = 0;
    int m_Body = 0;
    int m_Hand = 0;

    int ID() const { return m_Lv; }

    TZ_QUERY_COLUMNS(EquipDataQueryRow, m_Lv, m_Weapon, m_Head, m_Body, m_Hand)
};

class EquipDataQueryTable : public IQueryTable<EquipDataQueryRow> {
public:
    TZ_QUERY_TABLE(EquipDataQueryTable, "C_EquipFormula", "裝備數值表")
};
