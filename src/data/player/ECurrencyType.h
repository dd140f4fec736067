#pragma once
// Currency kinds: the slots of CharData::Currency.
#include <cstdint>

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
    eCI_Begin = 1,
};
