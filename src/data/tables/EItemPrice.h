#pragma once
// Currency of an item's sale price.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EItemPrice, std::int32_t,
        (eIP_None, 0),
        (eIP_Gold, 1),
        (eIP_PayGem, 2),
        (eIP_FreeGem, 3),
        (eIP_Max, 4))
