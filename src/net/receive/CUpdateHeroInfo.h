#pragma once
// Hero teams and hero records the scripts hand over.
#include <lua.hpp>

class CUpdateHeroInfo {
public:
    // Hands the script bridge the hero team and hero record functions the
    // scripts call, as Lua globals of the same names, in this order
    // (NativeBridge::AddScriptFunction).
    static void RegLuaFunction();

    static int lua_SetTeamData(lua_State* L);
    static int lua_ClearTeamData(lua_State* L);
    static int lua_GetNowTeamData(lua_State* L);
    static int lua_GetTeamData(lua_State* L);
    static int lua_AddHeroInfo(lua_State* L);
};
