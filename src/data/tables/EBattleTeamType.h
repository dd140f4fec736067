#pragma once
// The two sides of a turn battle.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EBattleTeamType, std::int32_t,
        (eBBTT_None, 0),
        (eBBTT_HomeTeam, 1),   // the player's side
        (eBBTT_AwayTeam, 2))
