#pragma once
// The in-app products of the store platforms: one product, and the products
// of one platform.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

// Store platforms.
enum class EPlatform : std::int32_t {
    ePT_Google = 1,
};

class SIAPItemInfo {
public:
    uint32_t m_nId = 0;  // product id
    EPlatform m_nPlatform_id = EPlatform::ePT_Google;
    std::string m_nIap_name;  // product name at the store
    uint16_t m_nGoods_group = 0;
    uint32_t m_nGoods_num = 0;      // gems granted
    uint32_t m_nFreeGoods_num = 0;  // free gems granted on top
    uint32_t m_nPrice = 0;
    std::string m_nCurrency;  // currency code of the price
    uint32_t m_nGachaID = 0;  // linked gacha id; 0 none
};

class SIAPInfo {
public:
    // By purchase id.
    std::unordered_map<uint32_t, std::shared_ptr<SIAPItemInfo>> IapGoodsInfoList;
    // By linked goods id.
    std::unordered_map<uint32_t, std::shared_ptr<SIAPItemInfo>> IapGachaInfoList;
};
