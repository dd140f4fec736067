/*
 * Sorts the reward rows into groups whose maps point into m_TableData, so the pointers hold only
 * while that list is unchanged.
 */
#include "data/tables/LoginRewardQueryTable.h"

bool LoginRewardQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_LoginRewardGroupData.clear();
    for (const LoginRewardQueryRow& row : m_TableData) {
        LoginRewardData& group = m_LoginRewardGroupData[row.m_GroupID];
        // A row with both days set is filed by m_WeekDay alone; one with neither still creates its
        // group.
        if (row.m_WeekDay != 0)
            group.m_LoginRewardDayData.try_emplace(row.m_WeekDay, &row);
        else if (row.m_MonthDay != 0)
            group.m_LoginRewardWeekData.try_emplace(row.m_MonthDay, &row);
    }
    return result;
}

const LoginRewardData* LoginRewardQueryTable::GetLoginRewardByGroupID(int groupId) const {
    auto it = m_LoginRewardGroupData.find(groupId);
    return it == m_LoginRewardGroupData.end() ? nullptr : &it->second;
}
