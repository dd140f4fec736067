#pragma once
// Difficulty of a world map area.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EDifficultyType, std::int32_t,
        (eDT_None, 0),
        (eDT_Normal, 1),
        (eDT_Intermediate, 2),
        (eDT_Advance, 3),
        (eDT_Extra, 4),
        (eDT_Max, 5))
