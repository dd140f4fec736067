#pragma once
// Friend data the scripts hand over.
#include <lua.hpp>

class CUpdateFriendInfo {
public:
    // The friend receivers register no script-callable function.
    static void RegLuaFunction();
};
