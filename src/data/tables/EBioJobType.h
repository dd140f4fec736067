/*
 * Declares the jobs by hand, then lists them again for their names; keep both lists in step.
 */
#pragma once
// Job of a creature.
#include <cstdint>

#include "engine/EnumNames.h"

enum EBioJobType : std::int32_t {
    eBJT_None = 0,
    eBJT_Defense = 1,
    eBJT_Melee = 2,
    eBJT_Remote = 3,
    eBJT_Heal = 4,
    eBJT_Max = 5,
};

TZ_ENUM_NAMES(EBioJobType, eBJT_None, eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Heal, eBJT_Max)
