#pragma once
// The four branches of the hero astrolabe.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EHeroAstrolabeType, std::int32_t,
        (eHAT_Defend, 1),
        (eHAT_Melee, 2),
        (eHAT_Remote, 3),
        (eHAT_Heal, 4))
