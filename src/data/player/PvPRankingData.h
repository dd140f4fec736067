#pragma once
// One entry of the arena ranking: the player's own, the matched opponent's,
// or one of the season list.
#include <string>

#include "core/ISubject.h"

class PvPRankingData : public ISubject {
public:
    PvPRankingData() = default;

    int m_ID = 0;  // character id
    std::string m_Name;
    std::string m_FamilyName;  // guild name
    int m_Point = 0;
    int m_PointChange = 0;
    int m_Ranking = 0;
    int m_RankingRate = 0;
    int m_BasePoint = 0;
    int m_Group = 0;  // tier, an EPvpRankType value
    int m_Star = 0;   // stars within the tier
    int m_WinCount = 0;
    int m_LoseCount = 0;
    int m_Consecutive = 0;  // current winning streak
    std::string m_PlayerIcon = "h00096";
    int m_PlayerLevel = 0;
};
