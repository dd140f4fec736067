#pragma once
// Bits of what the player may do with an item.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EItemOpFlag, std::int32_t,
        (eIOF_None, 0),
        (eIOF_CanUse, 1),
        (eIOF_UseNotDec, 2),
        (eIOF_CanCombine, 4),
        (eIOF_Only, 8),
        (eIOF_StageUse, 16),
        (eIOF_CanNotBeSold, 32))
// Values are sets of these bits.
TZ_ENUM_FLAGS(EItemOpFlag)
