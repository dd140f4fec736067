#pragma once
// Arena tier rows: leaderboard or hall of fame.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EPvpType, std::int32_t,
        (ePT_None, 0),
        (ePT_LeaderBoard, 1),
        (ePT_HallOfFame, 2))
