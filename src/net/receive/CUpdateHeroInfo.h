#pragma once
// The hero team and hero record functions the scripts call directly: they
// read and write the player's formations, and hand over owned heroes, one
// hero or a whole tree of heroes at a time.
#include <lua.hpp>

class CUpdateHeroInfo {
public:
    // How deep hero tables may nest; deeper ones (and a table that contains
    // itself) are logged and skipped.
    static constexpr int kMaxDepth = 8;

    // Hands the script bridge the hero team and hero record functions the
    // scripts call, as Lua globals of the same names, in this order
    // (NativeBridge::AddScriptFunction).
    static void RegLuaFunction();

    // True from the start of the run until the first hero table is processed
    // (reset with the world).
    static bool& m_IsInit();

    // "lua_SetTeamData"(team, -, -, hero id, slot): puts the hero into the
    // slot of the formation; a slot above 5 is ignored. No results.
    static int lua_SetTeamData(lua_State* L);
    // "lua_ClearTeamData"(team): empties the formation. No results.
    static int lua_ClearTeamData(lua_State* L);
    // "lua_GetNowTeamData"(): the selected formation index plus 1.
    static int lua_GetNowTeamData(lua_State* L);
    // "lua_GetTeamData"(team): when the formation was changed on a team
    // screen, writes the Lua global "TeamHeros" (slot + 1 to hero id, for
    // each slot with a hero), clears the changed flag and answers the number
    // of heroes written; a formation unchanged or missing answers 0.
    static int lua_GetTeamData(lua_State* L);
    // "lua_AddHeroInfo"(owner[, heroes]): stores the heroes of the table
    // given, or of the global "HeroInfo"."Attrib". No results.
    static int lua_AddHeroInfo(lua_State* L);

    // Reads the hero table at the top of the Lua stack into owned heroes.
    static void UpdateHeroAttrib(lua_State* L, int playerId);
};
