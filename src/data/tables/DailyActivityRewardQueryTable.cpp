/*
 * Reads five pairs of level and reward, keeping blank ones, and picks a player's pair in cell
 * order.
 */
#include "data/tables/DailyActivityRewardQueryTable.h"

#include "data/tables/SheetCells.h"

void DailyActivityRewardQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != RewardDataIndex) return;
    int p = position;
    for (int i = 0; i < RewardDataCount; ++i) {
        DailyActivityRewardData entry;
        entry.m_Level = SheetCells::Int(cells, p++);
        entry.m_DailyRewardID = SheetCells::Int(cells, p++);
        m_RewardData.push_back(entry);
    }
    position = p;
}

const DailyActivityRewardData* DailyActivityRewardQueryRow::GetRewardByLevel(int playerLevel) const {
    // Nothing is sorted, so the sheet must list levels upward: with 20, 40 and 60, level 21 gets
    // the entry of 40.
    for (const DailyActivityRewardData& entry : m_RewardData)
        if (entry.m_Level >= playerLevel) return &entry;
    return nullptr;
}
