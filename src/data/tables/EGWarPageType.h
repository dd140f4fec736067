#pragma once
// Side of the guild war map a page shows.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EGWarPageType, std::int32_t,
        (eGPT_Army, 0),
        (eGPT_Enemy, 1))
