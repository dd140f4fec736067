#pragma once
// Unit of an item's time limit.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EItemTimerType, std::int32_t,
        (eITT_None, 0),
        (eITT_GameSec, 1),
        (eITT_GameMin, 2),
        (eITT_RealTimeMin, 3),
        (eITT_RealTimeHour, 4),
        (eITT_RealTimeDay, 5),
        (eITT_ForEvery, 6),
        (eITT_Max, 7))
