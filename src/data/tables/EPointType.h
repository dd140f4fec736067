#pragma once
// Connection lines drawn from a talent group's node.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EPointType, std::int32_t,
        (ePT_None, 0),
        (ePT_Left, 1),
        (ePT_Middle, 2),
        (ePT_Right, 3))
