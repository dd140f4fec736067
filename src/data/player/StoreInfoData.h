#pragma once
// One good of the item mall's stores, the player's purchase record of it, and
// the store enumerations.
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/ECurrencyType.h"

// The stores that sell goods.
enum EStoreType : std::int32_t {
    eEST_None = 0,
    eEST_Fukubukuro = 1,
    eEST_Currency = 2,
    eEST_Item = 3,
    eEST_Guild = 4,
    eEST_Expedition = 5,
    eEST_Closet = 6,
    eEST_MAX = 7,
};

// The tabs of the shop screen.
enum EShopTabType : std::int32_t {
    eSTT_Package = 0,
    eSTT_Currency = 1,
    eSTT_Item = 2,
    eSTT_Guild = 3,
    eSTT_Expedition = 4,
};

// Purchase limit periods.
enum EStoreLimitedType : std::int32_t {
    eELT_None = 0,
    eELT_UnLimit = 1,
    eELT_LifeLong = 2,
    eELT_Weelky = 3,
    eELT_Daily = 4,
    eELT_MonthCard = 5,
    eELT_Max = 6,
};

// Kinds of goods a store good delivers.
enum EStoreGoodsType : std::int32_t {
    eEGT_None = 0,
    eEGT_Currency = 1,
    eEGT_Hero = 2,
    eEGT_Item = 3,
    eEGT_GoldKey = 4,
    eEGT_ActivityPoint = 5,
    eEGT_PvpPoint = 6,
    eEGT_MAX = 7,
};

// The tag shown on a good.
enum class EStoreGoodsTipType : std::int32_t {
    eGTT_None = 0,
    eGTT_Recommend = 1,
    eGTT_Timelimit = 2,
    eGTT_Selling = 3,
    eGTT_Amountlimit = 4,
    eGTT_OnSales = 5,
    eGTT_100Free = 6,
    eGTT_440Free = 7,
    eGGT_1040Free = 8,
    eGTT_Max = 9,
};

class StoreInfoData {
public:
    EStoreType m_nStore_Type = eEST_None;
    uint32_t m_nConsumptionRecord = 0;  // key of its purchase record; goods key of a store purchase
    uint32_t m_nGoodsNameIndex = 0;     // text id
    uint32_t m_nGoodsTextIndex = 0;     // text id
    uint32_t m_nGoods_OrderIndex = 0;   // display order, unique within its store
    EStoreLimitedType m_nLimitedType = eELT_None;
    uint16_t m_nLimitedCount = 0;  // purchases per period; 0 no count limit
    int16_t m_nSell = 0;
    EStoreGoodsType m_nGoods_type = eEGT_None;
    uint32_t m_nGoods_id = 0;
    uint32_t m_nGoods_number = 0;
    ECurrencyType m_nGoods_PriceUnit = eCI_None;
    uint32_t m_nSellTimeBegin = 0;  // server seconds
    uint32_t m_nSellTimeEnd = 0;
    EStoreGoodsTipType m_TipTextType = EStoreGoodsTipType::eGTT_None;
    std::string m_kImage;
    std::vector<uint16_t> m_nAllPriceList;  // price of the 1st, 2nd, ... purchase in the period
};

class SStoreSoldOutData {
public:
    uint32_t m_nPrefixID = 0;  // the good's consumption record
    int32_t m_nSoldItemCount = 0;  // purchases made in the current period
    EStoreLimitedType m_nLimitType = eELT_None;
    uint32_t m_nSoldOutResetTime = 0;  // server seconds at which the count resets
};
