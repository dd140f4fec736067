#pragma once
// Job preferred when a spell chooses its targets.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ESpellTargetJobPriority, std::int32_t,
        (eSTJP_None, 0),
        (eSTJP_DefFirst, 1),
        (eSTJP_MeleeFirst, 2),
        (eSTJP_RemoteFirst, 3),
        (eSTJP_HealFirst, 4),
        (eSTJP_Max, 5))
