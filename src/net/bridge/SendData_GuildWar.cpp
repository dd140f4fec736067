// Guild war requests: member participation, sign-up, the war data, fights,
// defence teams, scores and logs.
#include <memory>

#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

namespace {

// The given single values followed by a list's elements.
std::vector<int> Values(std::initializer_list<int> singles, const std::vector<int>& list) {
    std::vector<int> values(singles);
    values.insert(values.end(), list.begin(), list.end());
    return values;
}

}  // namespace

void SendData::luaGetMemberWarTeam() {
    Debug("luaGetMemberWarTeam");
    NativeBridge::CallLuaScript("UIGetMemberWarTeam", {});
}

void SendData::luaSetMemberJoinWar(int member, bool join) {
    int count = StoreFamilyOpValues({member, join ? 1 : 0});
    Debug("luaSetMemberJoinWar");
    NativeBridge::CallLuaScript("UISetMemberJoinWar", {count});
}

void SendData::luaFamilyWarSignUp() {
    Debug("luaFamilyWarSignUp");
    NativeBridge::CallLuaScript("UIFamilyWarSignUp", {});
}

void SendData::luaFamilyWarSignOut() {
    Debug("luaFamilyWarSignOut");
    NativeBridge::CallLuaScript("UIFamilyWarSignOut", {});
}

void SendData::luaGetFamilyWarData() {
    ::GuildDB* guilds = DB::instance() != nullptr ? DB::instance()->GuildDB() : nullptr;
    const std::shared_ptr<GuildData>* guild = guilds != nullptr ? &guilds->GuildData() : nullptr;
    if (guild == nullptr || !*guild || (*guild)->WarID() == 0) return;
    Debug("luaGetFamilyWarData");
    NativeBridge::CallLuaScript("UIGetFamilyWarData", {});
}

void SendData::luaFamilyWarFight(int type, int target_id, const std::vector<int>& buff_count) {
    int count = StoreFamilyOpValues(Values({type, target_id}, buff_count));
    Debug("luaFamilyWarFight");
    NativeBridge::CallLuaScript("UIFamilyWarFight", {count});
}

void SendData::luaFamilyWarFightEnd(int type, int target_id, int member, const std::vector<int>& hp) {
    int count = StoreFamilyOpValues(Values({type, target_id, member}, hp));
    Debug("luaFamilyWarFightEnd");
    NativeBridge::CallLuaScript("UIFamilyWarFightEnd", {count});
}

void SendData::luaGetFamilyWarScore() {
    Debug("luaGetFamilyWarScore");
    NativeBridge::CallLuaScript("UIGetFamilyWarScore", {});
}

void SendData::luaGetFamilyWarLog() {
    Debug("luaGetFamilyWarLog");
    NativeBridge::CallLuaScript("UIGetFamilyWarLog", {});
}

void SendData::luaFamilyWarSetTeam(int target_id, const std::vector<int>& player_ids) {
    int count = StoreFamilyOpValues(Values({target_id}, player_ids));
    Debug("luaFamilyWarSetTeam");
    NativeBridge::CallLuaScript("UIFamilyWarSetTeam", {count});
}
