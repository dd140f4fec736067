#pragma once
// The arena table: the rank tiers with their star rows, point thresholds,
// ranking bounds, rewards and battle scene.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/EPvpRankType.h"
#include "data/tables/EPvpType.h"
#include "data/tables/IQueryTable.h"

class PvpQueryRow : public QueryRow {
public:
    int m_ID = 0;
    TableText m_Image;
    int m_Name = 0;  // text index of the tier name
    EPvpType m_Type = EPvpType::ePT_None;
    EPvpRankType m_Rank = ePR_None;
    int m_RankingUpBound = 0;  // both bounds 0: no ranking bound
    int m_RankingDownBound = 0;
    int m_RankingThreshold = 0;  // points needed
    int m_LimitScore = 0;
    int m_LockThreshold = 0;
    int m_StateScore = 0;
    int m_Reward = 0;
    int m_RewardNum = 0;
    int m_BattleSceneID = 0;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(PvpQueryRow, m_ID, m_Image, m_Name, m_Type, m_Rank, m_RankingUpBound, m_RankingDownBound,
                     m_RankingThreshold, m_LimitScore, m_LockThreshold, m_StateScore, m_Reward, m_RewardNum,
                     m_BattleSceneID)
};

class PvpQueryTable : public IQueryTable<PvpQueryRow> {
public:
    TZ_QUERY_TABLE(PvpQueryTable, "C_Pvp", "競技表")

    using RowList = std::vector<const PvpQueryRow*>;

    // Both in reverse table order, without the hall-of-fame rows.
    std::unordered_map<int, RowList> m_PvpRankDic;  // rank type to its tier rows
    RowList m_PvpRankList;                          // every tier row

    bool RuntimeInitQueryTable() override;

    // Entry `star` (0-based) of the rank's list; null outside it.
    const PvpQueryRow* GetPvpQueryRow(EPvpRankType rank, int star) const;
    // The state score of the rank's first row in table order; 0 without rows.
    int GetRankScaleSCore(EPvpRankType rank) const;
    // True with the entry's icon and name text; false with "" and 0.
    bool GetRankIcon(EPvpRankType rank, int star, std::string& icon, int& textIndex) const;
    static bool InRange(int value, int lower, int higher) { return lower <= value && value <= higher; }
    // Places a point total and a ranking on the tiers; always true.
    bool GetRankType(int point, int ranking, EPvpRankType& rank, int& star) const;
};
