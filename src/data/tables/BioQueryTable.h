#pragma once
// The creature table: every creature that is not an owned hero (monsters,
// elites, bosses, MVPs, NPCs, scene objects, treasures).
#include <string>
#include <vector>

#include "data/tables/EBioCampType.h"
#include "data/tables/EBioJobType.h"
#include "data/tables/EBioSpecialFlag.h"
#include "data/tables/EBioType.h"
#include "data/tables/IQueryTable.h"

class BioQueryRow : public QueryRow {
public:
    // Cell position of the eight optional instruction cells.
    static constexpr int OptionInstIndex = 27;
    static constexpr int OptionInstCount = 8;

    int m_ID = 0;
    TableText m_Icon;
    TableText m_HintIcon;
    TableText m_MapIcon;
    int m_Star = 0;
    TableText m_Name;
    EBioType m_BioType = EBioType::eBT_None;
    int m_Lv = 0;  // key into the per-level creature values
    EBioCampType m_CampType = EBioCampType::eBCT_None;
    EBioJobType m_JobType = eBJT_None;
    EBioSpecialFlag m_BioSpecialFlag = eBSF_None;
    int m_AttackRange = 0;
    TableText m_ShootEffect;
    int m_AttackSpeed = 0;
    int m_HpLayer = 0;
    int m_Hp = 0;       // percent of the level's base value for the creature's kind
    int m_Damge = 0;    // percent, same rule
    int m_Defense = 0;  // percent, same rule
    int m_Crits = 0;    // percent of the level row's critical base
    int m_CirtsDamge = 0;
    int m_AIID = 0;
    int m_FixedBuff1 = 0;
    int m_FixedBuff2 = 0;
    int m_FixedBuff3 = 0;
    int m_CharExp = 0;
    int m_HeroExp = 0;
    int m_Inst = 0;
    TableList<int> m_OptionInstList;
    int m_ScopeRestrict = 0;
    int m_DropIndex = 0;
    TableText m_HitEffect;
    TableText m_AppearCutscene;

    BioQueryRow() { m_SpecialProcessRowIndex = {OptionInstIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(BioQueryRow, m_ID, m_Icon, m_HintIcon, m_MapIcon, m_Star, m_Name, m_BioType, m_Lv, m_CampType,
                     m_JobType, m_BioSpecialFlag, m_AttackRange, m_ShootEffect, m_AttackSpeed, m_HpLayer, m_Hp,
                     m_Damge, m_Defense, m_Crits, m_CirtsDamge, m_AIID, m_FixedBuff1, m_FixedBuff2, m_FixedBuff3,
                     m_CharExp, m_HeroExp, m_Inst, m_OptionInstList, m_ScopeRestrict, m_DropIndex, m_HitEffect,
                     m_AppearCutscene)
};

class BioQueryTable : public IQueryTable<BioQueryRow> {
public:
    TZ_QUERY_TABLE(BioQueryTable, "C_Biology", "生物表")
};
