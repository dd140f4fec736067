#pragma once
// The per-level creature values: the base values of monsters, elites,
// bosses and MVPs at each level.
#include <cstdint>
#include <vector>

#include "data/tables/EBioType.h"
#include "data/tables/IQueryTable.h"
#include "engine/EnumNames.h"

// One set of base values.
class MonsterData {
public:
    EBioType m_BioType = EBioType::eBT_None;
    int m_Hp = 0;
    int m_Damge = 0;
    int m_Defense = 0;
    int m_CharExp = 0;
    int m_HeroExp = 0;

    TZ_QUERY_COLUMNS(MonsterData, m_BioType, m_Hp, m_Damge, m_Defense, m_CharExp, m_HeroExp)
};

class MonsterDataRow : public QueryRow {
public:
    TZ_MEMBER_ENUM(EAttr, std::int32_t, (eHp, 0), (eDamge, 1), (eDefense, 2), (eCharExp, 3), (eHeroExp, 4))

    static constexpr int MonsterDataIndex = 1;
    static constexpr int AttrCount = 5;

    int m_Lv = 0;
    MonsterData m_Monster;
    MonsterData m_Elite;
    MonsterData m_Boss;
    MonsterData m_MVP;
    int m_Cirt = 0;  // critical base value of the level

    MonsterDataRow() { m_SpecialProcessRowIndex = {MonsterDataIndex}; }

    int ID() const { return m_Lv; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    // One value of the set of a kind (monster, elite, boss, MVP); 0 for any
    // other kind or stat.
    int GetAttr(EBioType type, EAttr attr) const;

    TZ_QUERY_COLUMNS(MonsterDataRow, m_Lv, m_Monster, m_Elite, m_Boss, m_MVP, m_Cirt)
};

class MonsterDataQueryTable : public IQueryTable<MonsterDataRow> {
public:
    TZ_QUERY_TABLE(MonsterDataQueryTable, "C_Biologyref", "生物數值表")
};
