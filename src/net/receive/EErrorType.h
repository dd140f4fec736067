/*
 * Names the codes 0 to 23, without gaps, with 0 as the no-error value.
 */
#pragma once
// The error codes of the request error event (code 58, eErrorResult).
#include <cstdint>

#include "engine/EnumNames.h"

// Each number is written out, so reordering the entries changes no code; a number must not be
// altered on its own, since the event carries it.
TZ_ENUM(EErrorType, std::int32_t, (eET_None, 0), (eET_WorldLoginFail, 1), (eET_NodeNoAP, 2),
        (eET_NodeConditionFailed, 3), (eET_NodeNoTimes, 4), (eET_NodeNoEnoughGem, 5), (eET_NodeNoEnoughLv, 6),
        (eET_NodeInCooldown, 7), (eET_NodeNotOpen, 8), (eET_NodeNoMember, 9), (eET_NodeItemFull, 10),
        (eET_NodeError, 11), (eET_MissionReset, 12), (eET_NoMission, 13), (eET_MissionStateError, 14),
        (eET_NoCurrency, 15), (eET_APFull, 16), (eET_ItemContainerFull, 17), (eET_NoEnoughHeroPoint, 18),
        (eET_WarnGoodsPrice, 19), (eET_GoodsNotFound, 20), (eET_SoldOut, 21), (eET_ExceeMaxAP, 22),
        (eET_MailGetExceeMaxAP, 23))
