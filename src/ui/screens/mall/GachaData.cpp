/*
 * Copies one shelf good into the flat record that the gacha rows and screen read, looking up its
 * name text and trimming its icon name once, at construction.
 */
#include "ui/screens/mall/GachaData.h"

#include "data/tables/UtilTableText.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

// An end time of 0 marks a sale without end, so the forever flag is true exactly then.
GachaData::GachaData(const SShelvesInfoData& shelfGood)
    : m_GachaID(shelfGood.m_nGoods_id),
      m_GachaName(Util::GetTextIndex(static_cast<ETextIndex>(shelfGood.m_nGoodsNameIndex))),
      m_GachaPriceNum(shelfGood.m_nPrice),
      m_GachaIcon(mall::WithoutPng(shelfGood.m_nADImage)),
      m_GachaPriceT1(shelfGood.m_nPoint1),
      m_GachaPriceT2(shelfGood.m_nPoint2),
      m_Selltime_forevetr(shelfGood.m_nSellTimeEnd == 0),
      m_Sort_index(shelfGood.m_nGoods_index),
      m_nSellTimeEnd(shelfGood.m_nSellTimeEnd),
      m_nfreeGachaTime(shelfGood.m_nFreeGachaTime),
      m_nfreeGachaLimitCount(shelfGood.m_nFreeGachaCount),
      m_currency_type(shelfGood.m_nGoods_PriceUnit),
      m_Gachatype(shelfGood.m_nGoods_Type) {}

}  // namespace TzUI
