#pragma once
// The equipment strengthening table: per strengthening level (0 included)
// the value of each slot and the strengthening base.
#include "data/tables/IQueryTable.h"

class EquipStrengthQueryRow : public QueryRow {
public:
    int m_Lv = 0;  // strengthening level
    int m_Weapon = 0;
    int m_Head = 0;
    int m_Body = 0;
    int m_Hand = 0;
    int m_StrengthenBase = 0;

    int ID() const { return m_Lv; }

    TZ_QUERY_COLUMNS(EquipStrengthQueryRow, m_Lv, m_Weapon, m_Head, m_Body, m_Hand, m_StrengthenBase)
};

class EquipStrengthQueryTable : public IQueryTable<EquipStrengthQueryRow> {
public:
    TZ_QUERY_TABLE(EquipStrengthQueryTable, "C_Equip", "裝備強化表")

    // The row of a level; unlike other tables level 0 is a row like any other.
    // A level not in the table gives null and the table's red error line.
    const EquipStrengthQueryRow* GetDataByID(int level) const;
};
