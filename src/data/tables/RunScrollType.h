/*
 * Gives the notice kinds explicit values from 1 to 5, leaving zero unnamed.
 */
#pragma once
// Kinds of marquee notices.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(RunScrollType, std::int32_t,
        (eRST_System, 1),
        (eRST_Activity, 2),
        (eRST_Shop, 3),
        (eRST_Guild, 4),
        (eRST_PVP, 5))
