#include "net/receive/CUpdateHeroInfo.h"

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "net/bridge/NativeBridge.h"

namespace {

// The receivers behind these functions are built with their own screens;
// until then a call is only logged.
int NotBuilt(std::string_view name) {
    engine::Log::Info(std::string("CUpdateHeroInfo.") + std::string(name) + ": no receiver yet");
    return 0;
}

}  // namespace

void CUpdateHeroInfo::RegLuaFunction() {
    NativeBridge::AddScriptFunction("lua_SetTeamData", &CUpdateHeroInfo::lua_SetTeamData);
    NativeBridge::AddScriptFunction("lua_ClearTeamData", &CUpdateHeroInfo::lua_ClearTeamData);
    NativeBridge::AddScriptFunction("lua_GetNowTeamData", &CUpdateHeroInfo::lua_GetNowTeamData);
    NativeBridge::AddScriptFunction("lua_GetTeamData", &CUpdateHeroInfo::lua_GetTeamData);
    NativeBridge::AddScriptFunction("lua_AddHeroInfo", &CUpdateHeroInfo::lua_AddHeroInfo);
}

int CUpdateHeroInfo::lua_SetTeamData(lua_State*) { return NotBuilt("lua_SetTeamData"); }
int CUpdateHeroInfo::lua_ClearTeamData(lua_State*) { return NotBuilt("lua_ClearTeamData"); }
int CUpdateHeroInfo::lua_GetNowTeamData(lua_State*) { return NotBuilt("lua_GetNowTeamData"); }
int CUpdateHeroInfo::lua_GetTeamData(lua_State*) { return NotBuilt("lua_GetTeamData"); }
int CUpdateHeroInfo::lua_AddHeroInfo(lua_State*) { return NotBuilt("lua_AddHeroInfo"); }
