#pragma once
// The effect columns of a spell row, by kind.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ESpellEffectType, std::int32_t,
        (eNoEffect, 0),
        (eChargeEffect, 1),
        (eShootEffect1, 2),
        (eShootEffect2, 3),
        (eFlyEffect, 4),
        (eHitEffect, 5))
