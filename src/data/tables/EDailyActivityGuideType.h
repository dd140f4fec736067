/*
 * Numbers the destinations 0 to 14 with no end marker, so a range check has to use eDAG_Chat, the
 * last value, as an inclusive limit.
 */
#pragma once
// Where a daily goal's guide button leads.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EDailyActivityGuideType, std::int32_t,
        (eDAG_None, 0),
        (eDAG_Level, 1),
        (eDAG_TowerUI, 2),
        (eDAG_HeroUI, 3),
        (eDAG_GemUI, 4),
        (eDAG_CollosseumUI, 5),
        (eDAG_ActivityUI, 6),
        (eDAG_FriendUI, 7),
        (eDAG_ItemUI, 8),
        (eDAG_ShopUI, 9),
        (eDAG_GachaUI, 10),
        (eDAG_FamilyUI, 11),
        (eDAG_Explore, 12),
        (eDAG_RaidUI, 13),
        (eDAG_Chat, 14))
