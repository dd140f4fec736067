/*
 * Imports the grouped cells of a star row, adapts the walk to version-1 sheets, and indexes the
 * rows by hero and star. The index must be built and stripped of repeated keys before the lookups
 * run, since the star count is simply the number of entries left for a hero.
 */
#include "data/tables/HeroStarLvQueryTable.h"

#include <algorithm>
#include <climits>

#include "data/tables/SheetCells.h"
#include "engine/Log.h"

// Equipment takes cells 9 to 12, the level reset cell 13, and the four item and count pairs cells
// 14 to 21. Each branch leaves the position on the next column's first cell.
void HeroStarLvQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position == EquipDataIndex) {
        for (int i = 0; i < EquipNumber; ++i) m_Equip.push_back(SheetCells::Int(cells, position++));
    } else if (position == LvResetIndex) {
        m_LvReset = SheetCells::Int(cells, position++);
    } else if (position == EvoDataIndex) {
        for (int i = 0; i < EvoNumber; ++i) {
            EvolutionNeedData need;
            need.m_ItemID = SheetCells::Int(cells, position++);
            need.m_ItemNumber = SheetCells::Int(cells, position++);
            m_Evolutions.push_back(need);
        }
    }
}

// Returning false hides the level reset without moving the walk, so the evolutions column also
// arrives at cell 13. With that position erased it is no longer special, and the list stays empty
// instead of the cell being read as a level reset.
bool HeroStarLvQueryRow::CheckVersion(int position) {
    if (Version >= 2.0f || m_LvResetHidden || position != LvResetIndex) return true;
    // A version-1 sheet ends after the equipment: no level reset, no evolutions.
    m_LvResetHidden = true;
    m_SpecialProcessRowIndex.erase(LvResetIndex);
    m_SpecialProcessRowIndex.erase(EvoDataIndex);
    return false;
}

bool HeroStarLvQueryTable::RuntimeInitQueryTable() {
    bool result = IQueryTable::RuntimeInitQueryTable();
    m_IndexStarMapping.reserve(m_IndexStarMapping.size() + m_TableData.size());
    for (size_t i = 0; i < m_TableData.size(); ++i) {
        const HeroStarLvQueryRow& row = m_TableData[i];
        m_IndexStarMapping.Add({row.m_HeroIndex, row.m_Star}, static_cast<uint32_t>(i));
    }
    m_IndexStarMapping.Build();
    // A repeated (hero, star) keeps its first row; the others are logged in
    // row order.
    std::vector<uint32_t> repeated;
    m_IndexStarMapping.KeepFirstOfEachKey([&repeated](const auto& entry) { repeated.push_back(entry.value); });
    // The index is in key order, so the dropped positions need sorting to be logged by row.
    std::sort(repeated.begin(), repeated.end());
    for (const uint32_t i : repeated) {
        const HeroStarLvQueryRow& row = m_TableData[i];
        engine::Log::Error("Table:" + std::string(GetTableName()) + " Hero:" + std::to_string(row.m_HeroIndex) +
                           " Star Repeating:" + std::to_string(row.m_Star) + " In Row:" + std::to_string(i));
        result = false;
    }
    return result;
}

const HeroStarLvQueryRow* HeroStarLvQueryTable::GetDataByIndexAndStar(int heroID, int star) const {
    const auto found = m_IndexStarMapping.Find({heroID, star});
    return found.empty() ? nullptr : &m_TableData[found.front().value];
}

// Counts the distinct stars kept for the hero, so stars 1, 2 and 4 give 3, not 4.
int HeroStarLvQueryTable::GetMaxStarNumberByHeroID(int heroID) const {
    return static_cast<int>(m_IndexStarMapping.Range({heroID, INT_MIN}, {heroID, INT_MAX}).size());
}
