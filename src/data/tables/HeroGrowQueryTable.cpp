#include "data/tables/HeroGrowQueryTable.h"

#include "data/tables/SheetCells.h"

// One call at cell 1 fills all four records, four cells each: defense 1 to 4, melee 5 to 8, remote
// 9 to 12, heal 13 to 16. The walk resumes at 17, which is not special, so the later record
// columns keep these values.
void HeroGrowQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != ProcessSpecialRowDataIndex) return;
    int p = position;
    HeroGrowData* records[] = {&m_DefenseGrowData, &m_MeleeGrowData, &m_RemoteGrowData, &m_HealGrowData};
    const EBioJobType jobs[] = {eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Heal};
    for (int i = 0; i < 4; ++i) {
        HeroGrowData& d = *records[i];
        d.m_BioJob = jobs[i];
        d.m_Hp = SheetCells::Int(cells, p++);
        d.m_Damge = SheetCells::Int(cells, p++);
        d.m_Defense = SheetCells::Int(cells, p++);
        d.m_Cirt = SheetCells::Int(cells, p++);
    }
    position = p;
}
