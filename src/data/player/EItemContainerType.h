/*
 * Numbers the containers from 1, so 0 names none and eICT_Max is one past the last.
 */
#pragma once
// The inventory containers of ItemDB.
#include <cstdint>

enum class EItemContainerType : std::int32_t {
    eICT_Item = 1,
    eICT_Equip = 2,
    eICT_Gem = 3,
    eICT_Trophy = 4,
    eICT_Costume = 5,
    eICT_StarStone = 6,
    eICT_Puzzle = 7,
    eICT_Spirit = 8,
    eICT_Max = 9,
};
