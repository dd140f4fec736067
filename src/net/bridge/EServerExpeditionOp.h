#pragma once
// The abyss expedition operations of the expedition requests
// (SendData::luaDoExpedition; the fight start and end requests send 1 and 2).
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EServerExpeditionOp, std::int32_t,
        (eSEO_GetExpeditionData, 0),
        (eSEO_DoFightStageStart, 1),
        (eSEO_DoFightStageComplate, 2))
