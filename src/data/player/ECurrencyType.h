/*
 * Numbers the currency kinds from 0 so that a value can serve as a slot index, with -1 for no
 * currency.
 */
#pragma once
// Currency kinds: the slots of CharData::Currency.
#include <cstdint>

#include "engine/EnumNames.h"

enum ECurrencyType : std::int32_t {
    eCI_None = -1,
    eCI_Cash = 0,
    eCI_Gold = 1,
    eCI_PayGem = 2,
    eCI_FreeGem = 3,
    eCI_Conquest = 4,
    eCI_Contribution = 5,
    eCI_HeroTurnEgg = 6,
    eCI_MapTurnEgg = 7,
    eCI_GemTurnEgg = 8,
    eCI_HeroEvo = 9,
    eCI_GemDust = 10,
    eCI_Expedition = 11,
    eCI_Max = 12,
    // Shares the value 1 with eCI_Gold: a loop from here to below eCI_Max covers 1 to 11 and skips
    // eCI_Cash.
    eCI_Begin = 1,
};
TZ_ENUM_NAMES(ECurrencyType, eCI_None, eCI_Cash, eCI_Gold, eCI_PayGem, eCI_FreeGem, eCI_Conquest, eCI_Contribution,
              eCI_HeroTurnEgg, eCI_MapTurnEgg, eCI_GemTurnEgg, eCI_HeroEvo, eCI_GemDust, eCI_Expedition, eCI_Max,
              eCI_Begin)
