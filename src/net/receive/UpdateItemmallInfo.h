#pragma once
// The item mall functions the scripts call directly: the catalogues (store
// goods with their prices and purchase records, shelves, gacha pools,
// roulettes, welfare gifts with their statuses and deposits), the purchase
// and status results, and the in-app purchase loop (the purchasable items,
// the current order and the verdicts that start and finish the platform
// order). Each catalogue replaces its part of the item mall store whole.
//
// Split by concern: UpdateItemmallInfo.cpp (registration, catalogues),
// UpdateItemmallInfo_Results.cpp (purchase and status results, gacha
// results), UpdateItemmallInfo_Iap.cpp (in-app purchases). Every function
// answers 0, does nothing on an empty stack and logs an error raised while
// it runs; what was stored before the error stays.
#include <lua.hpp>

#include <cstdint>

#include "engine/EnumNames.h"

class UpdateItemmallInfo {
public:
    TZ_MEMBER_ENUM(EItemMallResultType, std::int32_t, (eIMR_ItemMallListNoChange, 0), (eIMR_StoreNeedFreshData, 1),
                   (eIMR_BuyItemFailByOverLimit, 2), (eIMR_BuyItemFailBySoldOut, 3), (eIMR_BuyItemSuccess, 4),
                   (eIMR_BuyItemFailByDataWrong, 5), (eIMR_BuyItemSuccessByCloset, 6), (eIMR_GachaNeedFreshData, 7),
                   (eIMR_BuyGachaSuccess, 8), (eIMR_BuyGachaFail, 9), (eIMR_BuyShelvesSuccess, 10),
                   (eIMR_BuyShelvesFail, 11), (eIMR_BuyGachaFailBySoldOut, 12), (eIMR_BuyGachaFailByCoolDown, 13),
                   (eIMR_RouletteNeedFreshData, 14), (eIMR_RouletteSuccess, 15), (eIMR_RouletteFail, 16),
                   (eIMR_RouletteFailBySoldOut, 17), (eIMR_RouletteFailByCoolDown, 18),
                   (eIMR_RouletteGotAccumulateReward, 19), (eIMR_WelfareFreshData, 20), (eIMR_BuyWelfareSuccess, 21),
                   (eIMR_BuyWelfareFail, 22), (eIMR_GachaHeroResult, 23), (eIMR_BuyItemFailByOverMaxAp, 24),
                   (eIMR_OverMaxAp, 25))
    TZ_MEMBER_ENUM(EIAPReturnType, std::int32_t, (eIAPRT_None, 0), (eIAPRT_GetList, 1), (eIAPRT_OrderSucess, 2),
                   (eIAPRT_OrderFailed, 3), (eIAPRT_ExchangeOK, 4), (eIAPRT_IDNotFound, 5),
                   (eIAPRT_GemCountNotFound, 6), (eIAPRT_GemExceedLimit, 7), (eIAPRT_ReceiptStateError, 8),
                   (eIAPRT_HttpAgentShutdown, 9), (eIAPRT_HttpAgentReturnErr, 10),
                   (eIAPRT_HttpAgentReturnKillSave, 11), (eIAPRT_PayloadError, 12), (eIAPRT_EarnGemFail, 13),
                   (eIAPRT_EarnMontylyFail, 14), (eIAPRT_MonthlyFeeNotExpire, 15), (eIAPRT_EarnFukubukuroFail, 16))

    // Hands the script bridge the 16 functions, as Lua globals of the same
    // names, in this order (NativeBridge::AddScriptFunction).
    static void RegLuaFunction();

    // ---- catalogues ----
    // "AllStoreData": version, goods ("allinfo"), then their prices
    // ("pricelist"). A price for goods the catalogue does not hold is logged
    // and left out; the rest is kept and sorted.
    static int lua_UpdateStoreInfo(lua_State* L);
    static int lua_UpdateStoreSoldoutInfo(lua_State* L);      // the top table
    static int lua_UpdateShelvesSoldoutInfo(lua_State* L);    // stack 1 server time, the top table
    static int lua_UpdateShelvesInfo(lua_State* L);           // "AllShelvesData"
    static int lua_UpdateGachaInfo(lua_State* L);             // the top table
    static int lua_UpdateAllWelfareInfo(lua_State* L);        // "AllWelfareData"
    static int lua_UpdateAllRouletteInfo(lua_State* L);       // "RouletteInfoList"
    static int lua_UpdateAllRouletteStatus(lua_State* L);     // "AllRouletteStatus"
    static int lua_UpdateAllWelfareStatusInfo(lua_State* L);  // "WelfareStatusList"
    static int lua_UpdateAllWelfareAccumulateRecInfo(lua_State* L);  // "PlayerInfoData"."AllWelfareAccumulateData"
    static int lua_UpdateAllRouletteAccumulateInfo(lua_State* L);    // "RouletteAccumulateList"

    // ---- results (only while the screen manager exists) ----
    // The purchase waiting for its answer is answered: once it is confirmed,
    // what it spent in gems is reported (its own price and currency, once).
    static void EndPurchase(bool confirmed);
    // Stack 1 code, 2 parameter: the buy result message.
    static int lua_ItemmallBuyResult(lua_State* L);
    // Stack 1 EItemMallResultType, further values by type.
    static int lua_ItemmallStatusResult(lua_State* L);
    static void ItemmallStatusUpdate(lua_State* L, EItemMallResultType type);
    // The gacha results on top of the stack: a hero presentation, an item
    // presentation, the reward window or the wheel.
    static void OnBuyGachaSuccess(lua_State* L, bool usedItem);
    // The buy result message of a code in the message box (title 3000, one
    // button): 5 gems short, 7 cooling down, 10 node items full, 15 no
    // currency, 17 bag full, 19 price changed, 20 goods not found, 21 sold
    // out, 22 stamina above its cap (the parameter as {0}), 23 mail stamina
    // above its cap; any other code shows nothing.
    static void OpenWindowBuyResult(std::int32_t code, std::int32_t parameter);

    // ---- in-app purchases ----
    // The top table: the purchasable items, replaced whole.
    static int lua_UpdateAllIapInfo(lua_State* L);
    // "AllIApInfoList": "iap_id" and "payload_number" become the current
    // order. A payload given as decimal text keeps every digit; a number is
    // truncated toward zero.
    static int lua_UpdateIapOrderInfo(lua_State* L);
    // Stack 1 EIAPReturnType; stack 2 and 3 the order it names (purchase
    // id, payload; absent or 0: the current order).
    static int lua_IapBuyResult(lua_State* L);
    static void IapPurchaseStatusUpdate(EIAPReturnType type, std::uint32_t iapid, std::int64_t payloadid);
    // Starts the platform order of the current order.
    static void OnIapOrderSucess();
    // Finishes (consumes) the platform order of that order; a repeated
    // finish is logged and still passed to the store, which knows the open
    // orders.
    static void OnIapExchangeOK(std::uint32_t iapid, std::int64_t payloadid);
    // The failure hint, then the hub's home view.
    static void OnIapOrderFail();
};
