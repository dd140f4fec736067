#pragma once
// Kinds of missions.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EMissionType, std::int32_t,
        (eMT_None, 0),
        (eMT_Stage, 1),
        (eMT_Dialog, 2),
        (eMT_NormalExploration, 3),
        (eMT_HardExploration, 4),
        (eMT_Activity, 5),
        (eMT_Max, 6))
