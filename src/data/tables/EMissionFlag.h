#pragma once
// Repeat rule of a mission (bits).
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EMissionFlag, std::int32_t,
        (eMF_None, 0),
        (eMF_Once, 2),
        (eMF_OnceADay, 4),
        (eMF_OnceAWeek, 8))
