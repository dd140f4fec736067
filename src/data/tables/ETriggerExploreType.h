#pragma once
// What an exploration answer starts.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ETriggerExploreType, std::int32_t,
        (eTET_None, 0),
        (eTET_NormalEvent, 1),
        (eTET_MonsterFight, 2),
        (eTET_HeroFight, 3))
