#pragma once
// The receiver of the passers-by list: players met, offered for help in stages.
#include <lua.hpp>

class CUpdatePasserInfo {
public:
    // Its row of the dispatcher's table: code 74.
    static void RegisterReceivers();
    // Code 74: "FriendMgr"."PasserData", read entry by entry.
    static void OnUpdatePasserList(lua_State* L);
};
