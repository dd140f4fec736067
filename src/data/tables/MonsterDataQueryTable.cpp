/*
 * Spreads one block of twenty consecutive sheet cells over the four value sets of a level row, and
 * reads a single value back by creature kind and stat. Cells are taken purely by position, so the
 * order of the sets and of the assignments must match the sheet.
 */
#include "data/tables/MonsterDataQueryTable.h"

#include "data/tables/SheetCells.h"

void MonsterDataRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != MonsterDataIndex) return;
    int p = position;
    MonsterData* sets[] = {&m_Monster, &m_Elite, &m_Boss, &m_MVP};
    const EBioType kinds[] = {EBioType::eBT_Monster, EBioType::eBT_Elite, EBioType::eBT_Boss, EBioType::eBT_MVP};
    for (int s = 0; s < 4; ++s) {
        MonsterData& d = *sets[s];
        // The kind comes from the parallel array, not from a cell, so both arrays must keep the
        // same order.
        d.m_BioType = kinds[s];
        d.m_Hp = SheetCells::Int(cells, p++);
        d.m_Damge = SheetCells::Int(cells, p++);
        d.m_Defense = SheetCells::Int(cells, p++);
        d.m_CharExp = SheetCells::Int(cells, p++);
        d.m_HeroExp = SheetCells::Int(cells, p++);
    }
    // Four sets of five cells starting at cell 1 use cells 1 to 20, leaving position at 21.
    position = p;
}

int MonsterDataRow::GetAttr(EBioType type, EAttr attr) const {
    const MonsterData* set = nullptr;
    switch (type) {
        case EBioType::eBT_Monster: set = &m_Monster; break;
        case EBioType::eBT_Elite: set = &m_Elite; break;
        case EBioType::eBT_Boss: set = &m_Boss; break;
        case EBioType::eBT_MVP: set = &m_MVP; break;
        default: return 0;
    }
    switch (attr) {
        case eHp: return set->m_Hp;
        case eDamge: return set->m_Damge;
        case eDefense: return set->m_Defense;
        case eCharExp: return set->m_CharExp;
        case eHeroExp: return set->m_HeroExp;
    }
    return 0;
}
