#pragma once
// Costume slots of the costume table.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(ECostumeType, std::int32_t,
        (eCT_None, 0),
        (eCT_Weapon, 1),
        (eCT_Head, 2),
        (eCT_Clothes, 3),
        (eCT_Back, 4),
        (eCT_End, 5),
        (eCT_Start, 1))
