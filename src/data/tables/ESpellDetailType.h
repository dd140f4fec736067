#pragma once
// What a spell does: attack, gain, heal or revive.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(ESpellDetailType, std::int32_t,
        (eSDT_None, 0),
        (eSDT_Attack, 1),
        (eSDT_Gain, 2),
        (eSDT_Heal, 3),
        (eSDT_ALIVE, 4),
        (eSDT_Max, 5))
