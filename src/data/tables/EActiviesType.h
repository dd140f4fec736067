#pragma once
// Kinds of event stages.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EActiviesType, std::int32_t,
        (eAT_ActiviesTypeNone, 0),
        (eAT_Week, 1),
        (eAT_Spcial, 2),
        (eAT_Money, 3),
        (eAT_Exp, 4),
        (eAT_Raid, 5),
        (eAT_Challenge, 6),
        (eAT_EventBegin, 1),
        (eAT_EventEnd, 4))
