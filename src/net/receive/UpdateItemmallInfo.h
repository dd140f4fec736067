#pragma once
// Item mall data the scripts hand over.
#include <lua.hpp>

#include <cstdint>

class UpdateItemmallInfo {
public:
    // Hands the script bridge the item mall, in-app purchase, gacha, welfare
    // and roulette functions the scripts call, as Lua globals of the same
    // names, in this order (NativeBridge::AddScriptFunction).
    static void RegLuaFunction();

    static int lua_UpdateStoreInfo(lua_State* L);
    static int lua_ItemmallBuyResult(lua_State* L);
    static int lua_ItemmallStatusResult(lua_State* L);
    static int lua_UpdateStoreSoldoutInfo(lua_State* L);
    static int lua_UpdateShelvesSoldoutInfo(lua_State* L);
    static int lua_UpdateShelvesInfo(lua_State* L);
    static int lua_UpdateAllIapInfo(lua_State* L);
    static int lua_UpdateIapOrderInfo(lua_State* L);
    static int lua_UpdateGachaInfo(lua_State* L);
    static int lua_UpdateAllWelfareInfo(lua_State* L);
    static int lua_UpdateAllRouletteInfo(lua_State* L);
    static int lua_UpdateAllRouletteStatus(lua_State* L);
    static int lua_UpdateAllWelfareStatusInfo(lua_State* L);
    static int lua_IapBuyResult(lua_State* L);
    static int lua_UpdateAllWelfareAccumulateRecInfo(lua_State* L);
    static int lua_UpdateAllRouletteAccumulateInfo(lua_State* L);

    // The buy result message of a code in the message box (title 3000, one
    // button): 5 gems short, 7 cooling down, 10 node items full, 15 no
    // currency, 17 bag full, 19 price changed, 20 goods not found, 21 sold
    // out, 22 stamina above its cap (the parameter as {0}), 23 mail stamina
    // above its cap; any other code shows nothing.
    static void OpenWindowBuyResult(std::int32_t code, std::int32_t parameter);
};
