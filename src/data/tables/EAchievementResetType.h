/*
 * Numbers the reset rules 0 to 3 as single choices, not bits.
 */
#pragma once
// When an achievement resets.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EAchievementResetType, std::int32_t,
        (eAR_None, 0),
        (eAR_OnceAWeek, 1),
        (eAR_OnceAMonth, 2),
        (eAR_Once, 3))
