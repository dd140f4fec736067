/*
 * Declares the tutorial bits by hand and lists them again for their names, so a new type goes in
 * both places.
 */
#pragma once
// Tutorial types; every value but eNT_None is one bit.
#include <cstdint>

#include "engine/EnumNames.h"

enum class ENoviceType : std::int32_t {
    // In -1 every bit is set, so a bit test against it matches each type; compare with equality
    // instead.
    eNT_None = -1,
    eNT_FirstRoll = 1,
    eNT_MissionHero = 2,
    eNT_TeamFormation = 4,
    eNT_Map1010 = 8,
    eNT_HeroLvUp = 16,
    eNT_HeroEquipUpGrade = 32,
    eNT_MissionAltar = 64,
    eNT_MapSelect = 128,
    eNT_SpellUpgrade = 256,
    eNT_MissionKasina = 512,
    eNT_Dispatch = 1024,
    eNT_TowerGuide = 2048,
    eNT_GuildTeaching = 4096,
    eNT_PointTip = 8192,
    // The values jump from bit 13 to bit 16, and bit 20 is also skipped, so do not derive a value
    // from its place in the list.
    eNT_GemInlay = 65536,
    eNT_MissionLord = 131072,
    eNT_MissionCrystalMine = 262144,
    eNT_MissionDragonValley = 524288,
    eNT_MissionKnight = 2097152,
    eNT_UITeaching = 4194304,
};

TZ_ENUM_NAMES(ENoviceType, eNT_None, eNT_FirstRoll, eNT_MissionHero, eNT_TeamFormation, eNT_Map1010, eNT_HeroLvUp,
              eNT_HeroEquipUpGrade, eNT_MissionAltar, eNT_MapSelect, eNT_SpellUpgrade, eNT_MissionKasina, eNT_Dispatch,
              eNT_TowerGuide, eNT_GuildTeaching, eNT_PointTip, eNT_GemInlay, eNT_MissionLord, eNT_MissionCrystalMine,
              eNT_MissionDragonValley, eNT_MissionKnight, eNT_UITeaching)
