/*
 * Numbers the goal kinds 0 to 8, with eSITT_Max at 9 as an exclusive limit, one past
 * eSITT_HeroStar.
 */
#pragma once
// Kinds of a stage's star goals.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ESceneInfoTargetType, std::int32_t,
        (eSITT_None, 0),
        (eSITT_CompleteTime, 1),
        (eSITT_UseItem, 2),
        (eSITT_DieTimes, 3),
        (eSITT_UseUniqueSpell, 4),
        (eSITT_JobLimit, 5),
        (eSITT_ExplorePrestige, 6),
        (eSITT_ExploreResource, 7),
        (eSITT_HeroStar, 8),
        (eSITT_Max, 9))
