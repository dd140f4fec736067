#pragma once
// When automatic play uses a spell first.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EAutoMaxPriorityType, std::int32_t,
        (eAMPT_None, 0),
        (eAMPT_CDDownUse, 1),
        (eAMPT_SelfNegUse, 2),
        (eAMPT_HPLowerUse, 3),
        (eAMPT_Max, 4))
