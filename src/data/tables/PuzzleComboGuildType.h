/*
 * Numbers thirteen places from 0 to 12 without gaps; a PuzzleComboQueryRow starts at ePCGT_None,
 * so 0 stands until a place is set.
 */
#pragma once
// Where an altar piece can be found.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(PuzzleComboGuildType, std::int32_t,
        (ePCGT_None, 0),
        (ePCGT_NormalNode, 1),
        (ePCGT_ActivityNode, 2),
        (ePCGT_ChallengeNode, 3),
        (ePCGT_ExploreNode, 4),
        (ePCGT_MapMaze, 5),
        (ePCGT_Tower, 6),
        (ePCGT_PVP, 7),
        (ePCGT_Family, 8),
        (ePCGT_FriendBattle, 9),
        (ePCGT_FamilyBattle, 10),
        (ePCGT_Shop, 11),
        (ePCGT_Gacha, 12))
