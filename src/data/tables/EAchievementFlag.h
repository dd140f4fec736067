/*
 * Numbers the categories one after another, not as bits: 3 is eAF_Battle, not level and hero
 * together.
 */
#pragma once
// Achievement categories (the achievement screen's filter).
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EAchievementFlag, std::int32_t,
        (eAF_None, 0),
        (eAF_Level, 1),
        (eAF_Hero, 2),
        (eAF_Battle, 3),
        (eAF_Tournament, 4),
        (eAF_Equipment, 5),
        (eAF_Other, 6),
        (eAF_Max, 7))
