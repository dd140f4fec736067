#pragma once
// Target choice of a spell.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(ESpellTarget, std::int32_t,
        (eST_NoTarget, 1),
        (eST_Self, 2),
        (eST_All, 3),
        (eST_NowTarget, 4),
        (eST_HpLower, 5),
        (eST_SelfFront, 6),
        (eST_DefAll, 7),
        (eST_MeleeAll, 8),
        (eST_RemoteAll, 9),
        (eST_HealAll, 10),
        (eST_NowTargetOneRow, 11),
        (eST_Max, 12))
