/*
 * Declares the grades by hand, with the colours at 1 to 6, and repeats them in the name list,
 * which must match.
 */
#pragma once
// Colour grade of an item.
#include <cstdint>

#include "engine/EnumNames.h"

enum EItemColorType : std::int32_t {
    eICT_None = 0,
    eICT_White = 1,
    eICT_Green = 2,
    eICT_Blue = 3,
    eICT_Purple = 4,
    eICT_Orange = 5,
    eICT_Golden = 6,
    eICT_Max = 7,
};

TZ_ENUM_NAMES(EItemColorType, eICT_None, eICT_White, eICT_Green, eICT_Blue, eICT_Purple, eICT_Orange, eICT_Golden, eICT_Max)
