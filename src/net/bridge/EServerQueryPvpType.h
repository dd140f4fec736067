/*
 * Gives each PvP query an explicit signed 32-bit number, 0 to 10 without gaps, so moving an entry
 * within the list does not change its value.
 */
#pragma once
// The PvP queries of the request "UIQueryPvp" (SendData::luaQueryPvp).
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EServerQueryPvpType, std::int32_t,
        (eNSPQ_QueryRanking, 0),
        (eNSPQ_QueryRankingTop, 1),
        (eNSPQ_QueryPlayerBioHeroData, 2),
        (eNSPQ_BattleRun, 3),
        (eNSPQ_QueryHistory, 4),
        (eNSPQ_PlayerWin, 5),
        (eNSPQ_PlayerLose, 6),
        (eNSPQ_RewardTest, 7),
        (eNSPQ_GetBattleServerResult, 8),
        (eNSPQ_GetPVReviewPResult, 9),
        (eNSPQ_QueryDuel, 10))
