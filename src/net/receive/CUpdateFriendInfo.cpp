#include "net/receive/CUpdateFriendInfo.h"

void CUpdateFriendInfo::RegLuaFunction(lua_State*) {}
