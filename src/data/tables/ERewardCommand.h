#pragma once
// The kinds of a mission's reward commands (first number of an entry).
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ERewardCommand, std::int32_t, (eRC_FamilyExp, 1), (eRC_GiveItem, 2), (eRC_GiveBuff, 3),
        (eRC_TriggerEvent, 4), (eRC_OpenMission, 5))
