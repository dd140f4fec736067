/*
 * Numbers the daily goals 0 to 21, with eDAT_Max one past the last. Similar names in
 * EAchievementType have other numbers (eDAT_PVPWin is 6, eAT_PVPWin is 8), so a value cannot be
 * cast from one to the other.
 */
#pragma once
// Goal kinds of the daily activity goals.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EDailyActivityType, std::int32_t,
        (eDAT_None, 0),
        (eDAT_KillMonster, 1),
        (eDAT_KillBiologyType, 2),
        (eDAT_MissionComplete, 3),
        (eDAT_GetItem, 4),
        (eDAT_PVPJoin, 5),
        (eDAT_PVPWin, 6),
        (eDAT_HeroStrengthen, 7),
        (eDAT_EquipStrengthenTimes, 8),
        (eDAT_GemInlay, 9),
        (eDAT_GemRefine, 10),
        (eDAT_KeySend, 11),
        (eDAT_UseFriend, 12),
        (eDAT_FamilyPoint, 13),
        (eDAT_LuckyEggTimes, 14),
        (eDAT_Login, 15),
        (eDAT_OpenTreasure, 16),
        (eDAT_SendHeart, 17),
        (eDAT_GetHeart, 18),
        (eDAT_EnterNodeType, 19),
        (eDAT_ClearNodeType, 20),
        (eDAT_ExploreNodeType, 21),
        (eDAT_Max, 22))
