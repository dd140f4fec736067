#pragma once
// Daily activity points by activity, and the daily rewards already taken.
#include <algorithm>
#include <vector>

#include "engine/OrderedMap.h"

class DailyActivityDB {
public:
    void UpdateDailyActivityPoint(int id, int point) { m_DailyActivityPoint.insert_or_assign(id, point); }
    void ClearDailyActivityPoint() { m_DailyActivityPoint.clear(); }
    // 0 when absent.
    int GetDailyActivityPoint(int id) const {
        const int* point = m_DailyActivityPoint.get(id);
        return point != nullptr ? *point : 0;
    }
    // A new list of the activity ids that have points, in filing order.
    std::vector<int> GetNowDailyActivity() const {
        std::vector<int> ids;
        for (const auto& [id, point] : m_DailyActivityPoint) ids.push_back(id);
        return ids;
    }
    // Records a taken reward once.
    void UpdateDailyReward(int id) {
        if (!CheckDailyReward(id)) m_DailyActivityRewardList.push_back(id);
    }
    void ClearDailyReward() { m_DailyActivityRewardList.clear(); }
    bool CheckDailyReward(int id) const {
        return std::find(m_DailyActivityRewardList.begin(), m_DailyActivityRewardList.end(), id) !=
               m_DailyActivityRewardList.end();
    }

    engine::OrderedMap<int, int> m_DailyActivityPoint;
    std::vector<int> m_DailyActivityRewardList;
};
