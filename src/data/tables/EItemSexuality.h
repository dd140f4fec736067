#pragma once
// Sex an item is made for.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EItemSexuality, std::int32_t,
        (eIS_None, 0),
        (eIS_Man, 1),
        (eIS_Waman, 2),
        (eIS_Max, 3))
