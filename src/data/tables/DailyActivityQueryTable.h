#pragma once
// The daily activity table: the daily goals that earn activity points.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/EDailyActivityGuideType.h"
#include "data/tables/EDailyActivityType.h"
#include "data/tables/IQueryTable.h"
#include "engine/OrderedMap.h"

class DailyActivityQueryRow : public QueryRow {
public:
    static constexpr int AppearDayIndex = 4;

    int m_ID = 0;
    TableText m_Icon;
    int m_levelUpperBound = 0;
    int m_levelLowerBound = 0;
    TableList<int> m_appearDay;
    TableText m_activityName;
    TableText m_content;
    TableText m_activitytarget;
    EDailyActivityType m_activityType = eDAT_None;
    int m_activityTypeValue1 = 0;
    int m_activityTypeValue2 = 0;  // progress that earns one award of points
    int m_dailyValue = 0;          // points of one award
    int m_dailyValueLimit = 0;     // most points in a day
    EDailyActivityGuideType m_guideType = eDAG_None;
    int m_guideTypeValue = 0;

    DailyActivityQueryRow() { m_SpecialProcessRowIndex = {AppearDayIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(DailyActivityQueryRow, m_ID, m_Icon, m_levelUpperBound, m_levelLowerBound, m_appearDay,
                     m_activityName, m_content, m_activitytarget, m_activityType, m_activityTypeValue1,
                     m_activityTypeValue2, m_dailyValue, m_dailyValueLimit, m_guideType, m_guideTypeValue)
};

class DailyActivityQueryTable : public IQueryTable<DailyActivityQueryRow> {
public:
    TZ_QUERY_TABLE(DailyActivityQueryTable, "C_DailyActivity", "活躍行動表")

    using GoalMap = engine::OrderedMap<int, const DailyActivityQueryRow*>;

    // Goal kind to its goals (goal id to row, in table order).
    std::unordered_map<int, GoalMap> m_AllDailyActivityGoal;

    bool RuntimeInitQueryTable() override;

    // True with the kind's goals; false with null.
    bool GetDailyActivityByType(EDailyActivityType type, const GoalMap*& map) const;
    // The ids, in table order, of the goals whose level band holds the level
    // and of the goals whose bounds are both 0.
    std::vector<int> GetDailyActivityByLv(int playerLevel) const;
};
