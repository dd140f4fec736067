// Friend requests: invitations, search, removal, greetings and the friend
// raid's buffs and list.
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

void SendData::luaFriendInvite(int friendID) {
    Debug("lua FriendInvite");
    NativeBridge::CallLuaScript("UIFriendInvite", {friendID});
}

void SendData::luaFriendInviteAgree(int friendID) {
    Debug("lua FriendInviteAgree");
    NativeBridge::CallLuaScript("UIFriendInviteAgree", {friendID});
}

void SendData::luaFriendInviteReject(int friendID) {
    Debug("lua FriendInviteReject");
    NativeBridge::CallLuaScript("UIFriendInviteReject", {friendID});
}

void SendData::luaFriendQuery(const std::string& friendName) {
    Debug("lua FriendQuery");
    NativeBridge::CallLuaScript("UIFriendQuery", {friendName});
}

void SendData::luaFriendRemove(int friendID) {
    Debug("lua FriendRemove");
    NativeBridge::CallLuaScript("UIFriendRemove", {friendID});
}

void SendData::luaFriendGreet(int friendID) {
    Debug("lua SocialGreet");
    NativeBridge::CallLuaScript("UISocialGreet", {1, friendID});
}

void SendData::luaFriendBattleGiveBuff(const std::vector<int>& friendBattleSelectedIDs, int activityID,
                                       int endTime) {
    StoreList("FriendBattleGiveBuff", friendBattleSelectedIDs);
    Debug("lua FriendBattleGiveBuff");
    NativeBridge::CallLuaScript("UIFriendBattleGiveBuff", {activityID, endTime});
}

void SendData::luaGetFriendBattleList() {
    Debug("lua GetFriendBattleList");
    NativeBridge::CallLuaScript("UIGetFriendBattleList", {});
}
