#pragma once
// The hero star table: per hero and star grade the growth percentages,
// energy generation, default equipment, level reset and evolution cost.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/FlatIndex.h"
#include "data/tables/IQueryTable.h"

// An item needed to reach a star.
class EvolutionNeedData {
public:
    int m_ItemID = 0;
    int m_ItemNumber = 0;

    TZ_QUERY_COLUMNS(EvolutionNeedData, m_ItemID, m_ItemNumber)
};

class HeroStarLvQueryRow : public QueryRow {
public:
    static constexpr int EquipNumber = 4;
    static constexpr int EquipDataIndex = 9;
    static constexpr int LvResetIndex = 13;
    static constexpr int EvoNumber = 4;
    static constexpr int EvoDataIndex = 14;

    int m_ID = 0;
    int m_HeroIndex = 0;  // hero id
    int m_Star = 0;
    TableText m_NickName;
    int m_HpGrow = 0;  // percentages of the growth table's values
    int m_AtkGrow = 0;
    int m_DefGrow = 0;
    int m_CirtGrow = 0;
    int m_GenEP = 0;
    TableList<int> m_Equip;  // equipment id of slots 0 to 3
    int m_LvReset = 0;         // 1: reaching this star resets the level to 1
    TableList<EvolutionNeedData> m_Evolutions;

    HeroStarLvQueryRow() { m_SpecialProcessRowIndex = {EquipDataIndex, LvResetIndex, EvoDataIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);
    bool CheckVersion(int position);

    TZ_QUERY_COLUMNS(HeroStarLvQueryRow, m_ID, m_HeroIndex, m_Star, m_NickName, m_HpGrow, m_AtkGrow, m_DefGrow,
                     m_CirtGrow, m_GenEP, m_Equip, m_LvReset, m_Evolutions)

private:
    bool m_LvResetHidden = false;
};

class HeroStarLvQueryTable : public IQueryTable<HeroStarLvQueryRow> {
public:
    TZ_QUERY_TABLE(HeroStarLvQueryTable, "C_HeroStar", "英雄星等表")

    // (hero id, star) to the position of its first row, in key order.
    FlatIndex<std::pair<int, int>, uint32_t> m_IndexStarMapping;

    bool RuntimeInitQueryTable() override;

    // The star row of a hero; null when the hero or the star is not in the table.
    const HeroStarLvQueryRow* GetDataByIndexAndStar(int heroID, int star) const;
    // The number of star rows of a hero; 0 for a hero not in the table.
    int GetMaxStarNumberByHeroID(int heroID) const;
};
