// Guild war requests: member participation, sign-up, the war data, fights,
// defence teams, scores and logs.
#include <memory>

#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "net/bridge/SendData.h"

namespace {

// The given single values followed by a list's elements.
std::vector<int> Values(std::initializer_list<int> singles, const std::vector<int>& list) {
    // The parentheses pick the constructor that takes an initializer list, so {5} starts a vector
    // holding the single element 5, not five zeros.
    std::vector<int> values(singles);
    // An empty list adds nothing, and the result is then just the single values.
    values.insert(values.end(), list.begin(), list.end());
    return values;
}

}  // namespace

void SendData::luaGetMemberWarTeam() {
    Request("luaGetMemberWarTeam", "UIGetMemberWarTeam", {});
}

void SendData::luaSetMemberJoinWar(int member, bool join) {
    // The values travel as a list of ints, so the bool is turned into 1 for joining and 0 for
    // staying out.
    FamilyRequest("luaSetMemberJoinWar", "UISetMemberJoinWar", {member, join ? 1 : 0});
}

void SendData::luaFamilyWarSignUp() {
    Request("luaFamilyWarSignUp", "UIFamilyWarSignUp", {});
}

void SendData::luaFamilyWarSignOut() {
    Request("luaFamilyWarSignOut", "UIFamilyWarSignOut", {});
}

void SendData::luaGetFamilyWarData() {
    ::GuildDB* guilds = DB::instance() != nullptr ? DB::instance()->GuildDB() : nullptr;
    // This points at the shared_ptr that GuildDB holds and makes no copy, so it adds no owner and
    // is used just within this call.
    const std::shared_ptr<GuildData>* guild = guilds != nullptr ? &guilds->GuildData() : nullptr;
    // The tests run from left to right, each guarding the next: no store, no guild record, then a
    // war ID of 0. In any of these cases the function returns without a request or a log line.
    if (guild == nullptr || !*guild || (*guild)->WarID() == 0) return;
    Request("luaGetFamilyWarData", "UIGetFamilyWarData", {});
}

void SendData::luaFamilyWarFight(int type, int target_id, const std::vector<int>& buff_count) {
    // The buff counts start at position 2, after the two fixed values: type 1, target 40 and
    // counts {2, 0, 3} become {1, 40, 2, 0, 3}.
    FamilyRequest("luaFamilyWarFight", "UIFamilyWarFight", Values({type, target_id}, buff_count));
}

void SendData::luaFamilyWarFightEnd(int type, int target_id, int member, const std::vector<int>& hp) {
    // With the member as a third fixed value, the hp entries start at position 3, one later than
    // the buff counts of luaFamilyWarFight.
    FamilyRequest("luaFamilyWarFightEnd", "UIFamilyWarFightEnd", Values({type, target_id, member}, hp));
}

void SendData::luaGetFamilyWarScore() {
    Request("luaGetFamilyWarScore", "UIGetFamilyWarScore", {});
}

void SendData::luaGetFamilyWarLog() {
    Request("luaGetFamilyWarLog", "UIGetFamilyWarLog", {});
}

void SendData::luaFamilyWarSetTeam(int target_id, const std::vector<int>& player_ids) {
    // The player IDs follow the target from position 1 on in the caller's order; duplicates are
    // not removed.
    FamilyRequest("luaFamilyWarSetTeam", "UIFamilyWarSetTeam", Values({target_id}, player_ids));
}
