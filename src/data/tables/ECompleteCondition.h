#pragma once
// The kinds of a mission's completion conditions (first number of an entry).
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ECompleteCondition, std::int32_t, (eCC_MonsterKill, 1), (eCC_SendMessage, 2), (eCC_EnterArea, 3),
        (eCC_GetBuff, 4), (eCC_CompleteEvent, 5), (eCC_BattleWin, 6))
