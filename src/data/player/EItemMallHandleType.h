#pragma once
// The purchase modes of an item-mall purchase ("UIBuyItemmall").
#include <cstdint>

enum EItemMallHandleType : std::int32_t {
    eIMH_QueryItemMallList = 0,
    eIMH_BuyItemMall = 1,   // a store good
    eIMH_GachaOne = 2,      // one gacha draw, or a shelf good paid in a currency
    eIMH_GachaTen = 3,      // ten gacha draws
    eIMH_GachaIap = 4,      // a shelf good paid with real money
    eIMH_RouletteOne = 5,
    eIMH_RouletteTen = 6,
    eIMH_BuyCloset = 7,
    eIMH_BuyWelfare = 8,
    eIMH_GachaIapRewardTest = 9,
};
