#pragma once
// The spending kinds that the diamond-spending analytics event names
// (CvSDKCall::API_EventLog_SpentCredits): the value's name is its id, which
// the bridge forwards without its "eBSL_".
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EBuySuccessLogType, std::int32_t,
        (eBSL_ChangeName, 0),
        (eBSL_ChangeStyle, 1),
        (eBSL_EnterNode, 2),
        (eBSL_BattleItem, 3),
        (eBSL_FamilyCreate, 4),
        (eBSL_FamilyResearch, 5),
        (eBSL_FamilyClearCDTime, 6),
        (eBSL_FamilyExchangeDonate, 7),
        (eBSL_FamilyDonateTime, 8),
        (eBSL_FamilyRaidUnlock, 9),
        (eBSL_FamilyWarFight, 10),
        (eBSL_HeroAssigned, 11),
        (eBSL_RefineBuff, 12),
        (eBSL_UnlockBuff, 13),
        (eBSL_SceneAP, 14),
        (eBSL_RefineGemItem, 15),
        (eBSL_ExpertPoint, 16),
        (eBSL_PuzzleChange, 17),
        (eBSL_OpenBattleTreasure, 18),
        (eBSL_ClothCloset, 19),
        (eBSL_Gacha, 20),
        (eBSL_Itemmall, 21),
        (eBSL_Max, 22))
