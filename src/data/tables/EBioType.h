#pragma once
// Creature kinds.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EBioType, std::int32_t,
        (eBT_None, 0),
        (eBT_NPC, 1),
        (eBT_Monster, 2),
        (eBT_Elite, 3),
        (eBT_Boss, 4),
        (eBT_SceneObj, 5),
        (eBT_MVP, 6),
        (eBT_Treasure, 7),
        (eBT_GemTreasure, 8),
        (eBT_BioHero, 9),
        (eBT_End, 10),
        (eBT_Start, 0),
        (eBT_Char, 999),
        (eBT_Hero, 1000))
