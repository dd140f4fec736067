#pragma once
// The features that open with story progress, one bit each. The values are
// used one at a time and compared for equality.
#include <cstdint>

enum class ESystemType : std::int32_t {
    eST_EquipStrenghten = 1,
    eST_Family = 2,
    eST_FamilyRaid = 4,
    eST_FamilyShop = 8,
    eST_Accessory = 16,
    eST_TrophyGacha = 32,
    eST_Ability = 64,
    eST_EventActivity = 128,
    eST_Tower = 256,
    eST_MoneyStage = 512,
    eST_EXPStage = 1024,
    eST_Colosseum = 2048,
    eST_Gem = 4096,
    eST_GemGacha = 8192,
    eST_Maze12 = 16384,
    eST_FriendRaid = 32768,
    eST_FamilyWar = 65536,
    eST_Maze = 131072,
    eST_UserRefine = 262144,
    eST_Maze3 = 524288,
    eST_Maze4 = 1048576,
    eST_Explore = 2097152,
    eST_MazeInPerson = 4194304,
    eST_Astrolabe = 8388608,
    eST_TwoDay = 16777216,
    eST_Expedition = 33554432,
};
