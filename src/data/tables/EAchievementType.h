/*
 * Gives each goal kind a fixed number from 0 to 32, with eAT_Max one past the last as an exclusive
 * limit.
 */
#pragma once
// Goal kinds of achievements.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

// EActiviesType also uses the eAT_ prefix, and there 1 is eAT_Week while here it is
// eAT_MissionComplete, so a bare number needs its enumeration to be read. A kind added at the end
// takes 33 and moves eAT_Max to 34.
TZ_ENUM_CLASS(EAchievementType, std::int32_t,
        (eAT_None, 0),
        (eAT_MissionComplete, 1),
        (eAT_MissionCompleteType, 2),
        (eAT_KillBiology, 3),
        (eAT_KillBiologyType, 4),
        (eAT_GetItem, 5),
        (eAT_GetCoin, 6),
        (eAT_PVPAttend, 7),
        (eAT_PVPWin, 8),
        (eAT_CollosseumPoint, 9),
        (eAT_AchievementComplete, 10),
        (eAT_CharacterLevel, 11),
        (eAT_EquipStrengthen, 12),
        (eAT_EquipStrengthenTimes, 13),
        (eAT_TeamFightPoint, 14),
        (eAT_GetHero, 15),
        (eAT_HeroLevel, 16),
        (eAT_HeroStar, 17),
        (eAT_HeroIntimate, 18),
        (eAT_GemInlay, 19),
        (eAT_GemCombine, 20),
        (eAT_AccessoryStar, 21),
        (eAT_KeySend, 22),
        (eAT_FamilyPoint, 23),
        (eAT_LoginDays, 24),
        (eAT_LuckyEggTimes, 25),
        (eAT_OpenTreasure, 26),
        (eAT_GetHeart, 27),
        (eAT_NodeStar, 28),
        (eAT_EnterNodeID, 29),
        (eAT_ClearNodeID, 30),
        (eAT_EnterNodeType, 31),
        (eAT_ClearNodeType, 32),
        (eAT_Max, 33))
