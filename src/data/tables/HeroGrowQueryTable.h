#pragma once
// The hero growth table: the base values of each job at each hero level.
#include <vector>

#include "data/tables/EBioJobType.h"
#include "data/tables/IQueryTable.h"

// A job's base values at one level.
class HeroGrowData {
public:
    EBioJobType m_BioJob = eBJT_None;
    int m_Hp = 0;
    int m_Damge = 0;
    int m_Defense = 0;
    int m_Cirt = 0;

    TZ_QUERY_COLUMNS(HeroGrowData, m_BioJob, m_Hp, m_Damge, m_Defense, m_Cirt)
};

class HeroGrowQueryRow : public QueryRow {
public:
    static constexpr int ProcessSpecialRowDataIndex = 1;

    int m_Lv = 0;
    HeroGrowData m_DefenseGrowData;
    HeroGrowData m_MeleeGrowData;
    HeroGrowData m_RemoteGrowData;
    HeroGrowData m_HealGrowData;

    HeroGrowQueryRow() { m_SpecialProcessRowIndex = {ProcessSpecialRowDataIndex}; }

    int ID() const { return m_Lv; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(HeroGrowQueryRow, m_Lv, m_DefenseGrowData, m_MeleeGrowData, m_RemoteGrowData, m_HealGrowData)
};

class HeroGrowQueryTable : public IQueryTable<HeroGrowQueryRow> {
public:
    TZ_QUERY_TABLE(HeroGrowQueryTable, "C_HeroGrow", "英雄成長表")
};
