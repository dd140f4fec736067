#pragma once
// The enemy of a node wave: a monster team of the table, or another player's
// heroes placed on the map (a hero team).
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EMonsterTeamType, std::int32_t,
        (eMTT_Biology, 0),
        (eMTT_BioHero, 1))
