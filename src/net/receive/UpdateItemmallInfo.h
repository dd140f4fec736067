#pragma once
// Item mall data the scripts hand over.
#include <lua.hpp>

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
};
