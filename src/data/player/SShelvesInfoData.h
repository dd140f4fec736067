#pragma once
// One good of the item mall's shelves (gem packs, lucky bags, gacha draws),
// the player's purchase record of it, and the shelf enumerations.
#include <cstdint>
#include <string>

#include "data/player/ECurrencyType.h"
#include "data/player/StoreInfoData.h"

enum EShelvesGoodsType : std::int32_t {
    eSHT_None = 0,
    eSHT_PayGem = 1,
    eSHT_MonthlyFukubukuro = 2,
    eSHT_LimitedFukubukuro = 3,
    eSHT_GrowingFukubukuro = 4,
    eSHT_GeneralFukubukuro = 5,
    eSHT_HeroGacha = 6,
    eSHT_TrophyGacha = 7,
    eSHT_GemGacha = 8,
    eSHT_SurehitGacha = 9,
    eSHT_ContinuousFukubukuro = 10,
    eSHT_GemChangeName = 11,
    eSHT_Max = 12,
    eSHT_GachaShift = 4,  // a distance between kinds, not a kind
};

enum EShelvesGachaType : std::int32_t {
    eSHGT_None = 0,
    eSHGT_BuyGem = 1,
    eSHGT_BuyFukubukuro = 2,
    eSHGT_BuyGacha = 3,
    eSHGT_Max = 4,
};

enum EShelvesRecommendType : std::int32_t {
    eESRT_None = 0,
    eESRT_First = 1,
    eESRT_Second = 2,
    eESRT_Max = 3,
};

class SShelvesInfoData {
public:
    uint32_t m_nGoods_id = 0;  // key
    uint32_t m_nGoodsNameIndex = 0;
    uint32_t m_nGoodsTextIndex = 0;
    EShelvesGoodsType m_nGoods_Type = eSHT_None;
    EShelvesGachaType m_nGacha_type = eSHGT_None;
    int32_t m_nGoods_index = 0;  // position on its shelf
    ECurrencyType m_nGoods_PriceUnit = eCI_None;
    uint32_t m_nPrice = 0;
    EStoreLimitedType m_nLimitedType = eELT_None;
    uint16_t m_nLimitedVariable = 0;
    uint16_t m_nLimitLvMin = 0;
    uint16_t m_nLimitLvMax = 0;
    uint32_t m_nRoll_count1 = 0;
    uint32_t m_nPoint1 = 0;  // price of the single draw
    uint32_t m_nRoll_count2 = 0;
    uint32_t m_nPoint2 = 0;  // price of the ten draws
    uint16_t m_nFreeGachaCount = 0;  // 0 none
    uint32_t m_nFreeGachaTime = 0;
    uint32_t m_nSellTimeBegin = 0;
    uint32_t m_nSellTimeEnd = 0;  // 0 on sale without end
    EShelvesRecommendType m_nMainRecommend = eESRT_None;
    EStoreGoodsTipType m_nTagDisplayType = EStoreGoodsTipType::eGTT_None;
    std::string m_nGoodsImage;
    std::string m_nScrollImage;
    std::string m_nADImage;
    uint16_t m_GiftPacksGroupIndex = 0;
    uint32_t m_GiftPacksGroupPrevIndex = 0;  // goods id of the pack before it in its group
};

class SShelvesSoldOutData {
public:
    uint32_t m_nId = 0;  // goods id
    uint32_t m_nPurchasesResetTime = 0;
    uint32_t m_nFreePurchasesCoolDown = 0;
    uint32_t m_nPurchasesTimes = 0;
    uint32_t m_nFreePurchasesTimes = 0;
    uint32_t m_nMonthlyValidPeriodTime = 0;
};
