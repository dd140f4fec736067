#pragma once
// The login reward table: the sign-in rewards by group.
#include <unordered_map>

#include "data/tables/IQueryTable.h"
#include "engine/OrderedMap.h"

class LoginRewardQueryRow : public QueryRow {
public:
    int m_ID = 0;
    int m_GroupID = 0;
    int m_WeekDay = 0;   // day of the weekly cycle (0: none)
    int m_MonthDay = 0;  // day of the month (0: none)
    int m_RewardType = 0;
    int m_RewardID = 0;
    int m_RewardAmount = 0;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(LoginRewardQueryRow, m_ID, m_GroupID, m_WeekDay, m_MonthDay, m_RewardType, m_RewardID,
                     m_RewardAmount)
};

// One sign-in group's rows.
class LoginRewardData {
public:
    using DayMap = engine::OrderedMap<int, const LoginRewardQueryRow*>;

    DayMap m_LoginRewardDayData;   // weekly cycle day to row
    DayMap m_LoginRewardWeekData;  // day of the month to row
};

class LoginRewardQueryTable : public IQueryTable<LoginRewardQueryRow> {
public:
    TZ_QUERY_TABLE(LoginRewardQueryTable, "C_LoginReward", "登入獎勵表")

    std::unordered_map<int, LoginRewardData> m_LoginRewardGroupData;

    bool RuntimeInitQueryTable() override;

    const LoginRewardData* GetLoginRewardByGroupID(int groupId) const;
};
