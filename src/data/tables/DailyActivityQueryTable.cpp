/*
 * Reads the day list of a goal, indexes the goals by kind after loading, and answers queries by
 * kind or player level. The index points into m_TableData, so it is emptied and refilled at each
 * load, and the rows must not move afterwards. The level query scans the rows and does not use the
 * index.
 */
#include "data/tables/DailyActivityQueryTable.h"

#include "data/tables/SheetCells.h"

void DailyActivityQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != AppearDayIndex) return;
    m_appearDay = SheetCells::IntPieces(SheetCells::Text(cells, position), ';');
    ++position;
}

bool DailyActivityQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_AllDailyActivityGoal.clear();
    for (const DailyActivityQueryRow& row : m_TableData)
        m_AllDailyActivityGoal[static_cast<int>(row.m_activityType)].try_emplace(row.m_ID, &row);
    return result;
}

bool DailyActivityQueryTable::GetDailyActivityByType(EDailyActivityType type, const GoalMap*& map) const {
    auto it = m_AllDailyActivityGoal.find(static_cast<int>(type));
    map = it == m_AllDailyActivityGoal.end() ? nullptr : &it->second;
    return map != nullptr;
}

std::vector<int> DailyActivityQueryTable::GetDailyActivityByLv(int playerLevel) const {
    std::vector<int> ids;
    for (const DailyActivityQueryRow& row : m_TableData) {
        const bool always = row.m_levelLowerBound == 0 && row.m_levelUpperBound == 0;
        // Both ends belong to the band: 10 to 20 takes levels 10 and 20. A lower bound of 10 with
        // an upper bound of 0 matches no level.
        if (always || (row.m_levelLowerBound <= playerLevel && playerLevel <= row.m_levelUpperBound))
            ids.push_back(row.m_ID);
    }
    return ids;
}
