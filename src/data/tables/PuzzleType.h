#pragma once
// Reward kinds of an altar board.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(PuzzleType, std::int32_t,
        (ePT_Hero, 1),
        (ePT_Item, 2),
        (ePT_Boy, 3),
        (ePT_Girl, 4))
