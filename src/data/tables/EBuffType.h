#pragma once
// Buff kinds: positive, negative or permanent.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EBuffType, std::int32_t,
        (eBFT_None, 0),
        (eBFT_Positive, 1),
        (eBFT_Negative, 2),
        (eBFT_Permanent, 3),
        (eBFT_Max, 4))
