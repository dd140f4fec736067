#pragma once
// The gacha screen's tabs and one gacha offer: a shelf good of a hero,
// trophy or gem draw, as the gacha screen and its carousel read it.
#include <cstdint>
#include <memory>
#include <string>

#include "data/player/ECurrencyType.h"
#include "data/player/SShelvesInfoData.h"

namespace TzUI {

// The gacha tabs; the toggle of tab t is toggle t - eGTT_TogglePages_Offset.
enum class EGachaTabType : std::int32_t {
    eGTT_None = 0,
    eGTT_Fukubukuro = 1,
    eGTT_Hero = 2,
    eGTT_Trophy = 3,
    eGTT_Diamond = 4,
};
inline constexpr int eGTT_TogglePages_Offset = 2;

class GachaData {
public:
    explicit GachaData(const SShelvesInfoData& shelfGood);

    uint32_t m_GachaID = 0;
    std::string m_GachaName;
    uint32_t m_GachaPriceNum = 0;
    std::string m_GachaIcon;
    uint32_t m_GachaPriceT1 = 0;  // one draw
    uint32_t m_GachaPriceT2 = 0;  // ten draws
    bool m_Selltime_forevetr = false;
    int m_Sort_index = 0;
    uint32_t m_nSellTimeEnd = 0;
    uint32_t m_nfreeGachaTime = 0;
    uint16_t m_nfreeGachaLimitCount = 0;
    ECurrencyType m_currency_type = eCI_None;
    EShelvesGoodsType m_Gachatype = eSHT_None;
};

struct ElementGachaData {
    std::shared_ptr<GachaData> m_GachaData;
};

}  // namespace TzUI
