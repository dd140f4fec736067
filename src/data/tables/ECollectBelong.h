#pragma once
// Collection groups of the hero collection screen.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ECollectBelong, std::int32_t,
        (ECB_None, 0),
        (ECB_Belong01, 1),
        (ECB_Belong02, 2),
        (ECB_Belong03, 3),
        (ECB_Belong04, 4),
        (ECB_Belong05, 5),
        (ECB_Max, 6))
