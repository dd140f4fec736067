#pragma once
// Kinds of world map areas.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(ETransportSceneType, std::int32_t,
        (eTST_None, 0),
        (eTST_Normal, 1),
        (eTST_Activity, 2),
        (eTST_InfinityTower, 3),
        (eTST_MainCity, 4),
        (eTST_Explore, 5),
        (eTST_Abyss, 6),
        (eTST_Max, 7))
