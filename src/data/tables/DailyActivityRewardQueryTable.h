#pragma once
// The daily activity reward table: the point thresholds and, per player
// level, the reward earned at each.
#include <vector>

#include "data/tables/IQueryTable.h"

// One level band of a threshold's reward.
class DailyActivityRewardData {
public:
    int m_Level = 0;          // highest player level of the entry
    int m_DailyRewardID = 0;  // drop row of the reward

    TZ_QUERY_COLUMNS(DailyActivityRewardData, m_Level, m_DailyRewardID)
};

class DailyActivityRewardQueryRow : public QueryRow {
public:
    static constexpr int RewardDataIndex = 2;
    static constexpr int RewardDataCount = 5;

    int m_ID = 0;
    int m_Point = 0;  // activity points needed
    TableList<DailyActivityRewardData> m_RewardData;  // 5 entries

    DailyActivityRewardQueryRow() { m_SpecialProcessRowIndex = {RewardDataIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    // The reward of a player of that level: the first entry whose level is at
    // least the player's; null when none is.
    const DailyActivityRewardData* GetRewardByLevel(int playerLevel) const;

    TZ_QUERY_COLUMNS(DailyActivityRewardQueryRow, m_ID, m_Point, m_RewardData)
};

class DailyActivityRewardQueryTable : public IQueryTable<DailyActivityRewardQueryRow> {
public:
    TZ_QUERY_TABLE(DailyActivityRewardQueryTable, "C_DailyActivityReward", "活躍獎勵表")
};
