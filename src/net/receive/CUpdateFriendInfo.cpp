#include "net/receive/CUpdateFriendInfo.h"

void CUpdateFriendInfo::RegLuaFunction() {}
