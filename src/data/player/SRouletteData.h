#pragma once
// One roulette wheel of the item mall, the player's status of it and the
// player's spending on it in one currency.
#include <cstdint>
#include <string>

#include "data/player/ECurrencyType.h"

enum ERouletteTriggerType : std::int32_t {
    eRTTT_None = 0,
    eRTTT_Store = 1,
    eRTTT_UseItem = 2,
    eRTTT_Max = 3,
};

enum ERouletteLabelTag : std::int32_t {
    eRTLT_None = 0,
    eRTLT_Recommend = 1,
    eRTLT_LimitedTime = 2,
    eRTLT_HotSales = 3,
    eRTLT_LimitedAmount = 4,
    eRTLT_Promotion = 5,
    eRTLT_GiveGem100 = 6,
    eRTLT_GiveGem440 = 7,
    eRTLT_GiveGem1440 = 8,
    eRTLT_MAX = 9,
};

class SRouletteData {
public:
    uint32_t m_nRouletteID = 0;  // key
    uint32_t m_nGoodsNameID = 0;
    ERouletteTriggerType m_nTriggerType = eRTTT_None;
    uint16_t m_nShowOrder = 0;
    ECurrencyType m_nUnitPrice = eCI_None;  // currency of the spins and of the accumulation
    uint16_t m_nRouletteCount1 = 0;
    uint16_t m_nRoulettePriceCount1 = 0;
    uint16_t m_nRouletteDiscount1 = 0;
    ERouletteLabelTag m_nRouletteShowTagType1 = eRTLT_None;
    uint16_t m_nRouletteCount2 = 0;
    uint16_t m_nRoulettePriceCount2 = 0;
    uint16_t m_nRouletteDiscount2 = 0;
    ERouletteLabelTag m_nRouletteShowTagType2 = eRTLT_None;
    uint16_t m_nFreeRouletteNumberTimes = 0;
    uint32_t m_nFreeRouletteIntervalTime = 0;
    ERouletteLabelTag m_nFreeRouletteShowTag = eRTLT_None;
    uint32_t m_nCumulativeReachedConsumption = 0;
    uint32_t m_nCumulativeReachedReward = 0;  // item id; 0 the wheel has none
    uint16_t m_nDupCumulativeReachedTimes = 0;
    uint16_t m_nCumulativeReachedActTime = 0;  // text id of the dates format; 0 not shown
    std::string m_nRouletteADImage;
    uint16_t m_nIsSell = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
};

// The player's status of a roulette.
class SRouletteRec {
public:
    uint32_t m_nRouletteID = 0;
    uint16_t m_nRouletFreeTimes = 0;
    uint32_t m_nNextRouletTime = 0;
    uint16_t m_nAccumulateRewardGotTimes = 0;
    uint32_t m_nFreeRouletResetTime = 0;
};

// The player's spending on a roulette in one currency.
class SRouletteAccumulate {
public:
    uint32_t m_nRouletteID = 0;
    ECurrencyType m_nRouletteDepositType = eCI_None;
    uint32_t m_nRouletteAccumulate = 0;
};
