/*
 * Numbers the kinds 0 to 3 as single choices, not bits.
 */
#pragma once
// Kinds of guild technologies.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EGuildSkillType, std::int32_t,
        (EGK_None, 0),
        (EGK_Order, 1),
        (EGK_Technology, 2),
        (EGK_Gwar, 3))
