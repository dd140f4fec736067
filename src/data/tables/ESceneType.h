#pragma once
// Kinds of places the player can enter.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(ESceneType, std::int32_t,
        (eST_None, 0),
        (eST_Normal, 1),
        (eST_BattleScene, 2),
        (eST_MainCity, 3),
        (eST_FamilysWar, 4),
        (eST_InfinityTower, 5),
        (eST_Colosseum, 6),
        (eST_ActivityMap, 7),
        (eST_ActivityBattle, 8),
        (eST_MazeMap, 9),
        (eST_MazeBattle, 10),
        (eST_FriendBattle, 11),
        (eST_FamilysBattle, 12),
        (eST_Explore, 13),
        (eST_Abyss, 14),
        (eST_Max, 15))
