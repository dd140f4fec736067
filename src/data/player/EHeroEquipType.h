#pragma once
// Gear slots of a hero: four equipment pieces, two trophies, one spirit.
#include <cstdint>

enum EHeroEquipType : std::int32_t {
    eHET_Weapon = 0,
    eHET_Head = 1,
    eHET_Clothes = 2,
    eHET_Hand = 3,
    eHET_TrophyLeft = 4,
    eHET_TrophyRight = 5,
    eHET_Spirit = 6,
    eHET_Max = 7,
    eHET_BaseBegin = 0,
    eHET_BaseEnd = 4,
    eHET_TrophyBegin = 4,
    eHET_TrophyEnd = 6,
    eHET_RankOneBegin = 0,
    eHET_RankOneEnd = 6,
};
