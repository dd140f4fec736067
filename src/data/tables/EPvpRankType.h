/*
 * Numbers the ranks upward from 1; ePR_Start equals ePR_Bronze and ePR_Max equals ePR_Champion, so
 * a loop over ranks includes ePR_Max.
 */
#pragma once
// Arena rank types.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EPvpRankType, std::int32_t,
        (ePR_None, 0),
        (ePR_Bronze, 1),
        (ePR_Silver, 2),
        (ePR_Gold, 3),
        (ePR_Platinum, 4),
        (ePR_Diamond, 5),
        (ePR_Crystal, 6),
        (ePR_Fighter, 7),
        (ePR_Master, 8),
        (ePR_Legend, 9),
        (ePR_Champion, 10),
        (ePR_Start, 1),
        (ePR_Max, 10))
