#pragma once
// Camps (sides) of creatures.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EBioCampType, std::int32_t,
        (eBCT_None, 0),
        (eBCT_Player, 1),
        (eBCT_SceneObj, 2),
        (eBCT_NPC, 3),
        (eBCT_Guard, 4),
        (eBCT_Monster, 5),
        (eBCT_Def, 6),
        (eBCT_Off, 7),
        (eBCT_ShowA, 8),
        (eBCT_ShowB, 9),
        (eBCT_ShowC, 10))
