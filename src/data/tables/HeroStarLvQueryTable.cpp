#include "data/tables/HeroStarLvQueryTable.h"

#include <algorithm>

#include "data/tables/SheetCells.h"
#include "engine/Log.h"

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
    for (size_t i = 0; i < m_TableData.size(); ++i) {
        const HeroStarLvQueryRow& row = m_TableData[i];
        auto& stars = m_IndexStarMapping[row.m_HeroIndex];
        if (!stars.try_emplace(row.m_Star, &row).second) {
            engine::Log::Error("Table:" + std::string(GetTableName()) + " Hero:" + std::to_string(row.m_HeroIndex) +
                               " Star Repeating:" + std::to_string(row.m_Star) + " In Row:" + std::to_string(i));
            result = false;
        }
    }
    return result;
}

const HeroStarLvQueryRow* HeroStarLvQueryTable::GetDataByIndexAndStar(int heroID, int star) const {
    auto hero = m_IndexStarMapping.find(heroID);
    if (hero == m_IndexStarMapping.end()) return nullptr;
    auto row = hero->second.find(star);
    return row == hero->second.end() ? nullptr : row->second;
}

int HeroStarLvQueryTable::GetMaxStarNumberByHeroID(int heroID) const {
    auto hero = m_IndexStarMapping.find(heroID);
    return hero == m_IndexStarMapping.end() ? 0 : static_cast<int>(hero->second.size());
}
