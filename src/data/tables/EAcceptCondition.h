#pragma once
// The kinds of a mission's accept conditions (first number of an entry).
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EAcceptCondition, std::int32_t, (eAC_AcceptLevel, 1), (eAC_FamilyLevel, 2), (eAC_MissionNeed, 3),
        (eAC_AcceptSex, 4), (eAC_BuffCheck, 5), (eAC_AcceptDay, 6))
