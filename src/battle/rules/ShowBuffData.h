#pragma once
// Flat and percent additions that permanent buffs give a hero outside battle:
// maximum HP, attack, defence, critical, energy and action points, a flat
// value and a percent (whole percent) each.
class ShowBuffData {
public:
    int m_AddMaxHp = 0;
    int m_AddMaxHpPer = 0;
    int m_AddAttack = 0;
    int m_AddAttackPer = 0;
    int m_AddDef = 0;
    int m_AddDefPer = 0;
    int m_AddCrit = 0;
    int m_AddCritPer = 0;
    int m_AddEP = 0;
    int m_AddEPPer = 0;
    int m_AddActionPoint = 0;
    int m_AddActionPointPer = 0;

    // All twelve back to 0.
    void Clear() { *this = ShowBuffData(); }
};
