// Friend requests: invitations, search, removal, greetings and the friend
// raid's buffs and list.
#include "net/bridge/SendData.h"

// Each friend action becomes one Request whose arguments are a friend's ID or name, or nothing for
// the raid list. Giving buffs is the exception: the selected friends travel in a list table,
// stored before the request that concerns them.
void SendData::luaFriendInvite(int friendID) {
    Request("lua FriendInvite", "UIFriendInvite", {friendID});
}

void SendData::luaFriendInviteAgree(int friendID) {
    Request("lua FriendInviteAgree", "UIFriendInviteAgree", {friendID});
}

void SendData::luaFriendInviteReject(int friendID) {
    Request("lua FriendInviteReject", "UIFriendInviteReject", {friendID});
}

void SendData::luaFriendQuery(const std::string& friendName) {
    Request("lua FriendQuery", "UIFriendQuery", {friendName});
}

void SendData::luaFriendRemove(int friendID) {
    Request("lua FriendRemove", "UIFriendRemove", {friendID});
}

void SendData::luaFriendGreet(int friendID) {
    // The friend's ID is the second argument here, after a fixed 1, unlike in the other friend
    // requests that take an ID.
    Request("lua SocialGreet", "UISocialGreet", {1, friendID});
}

void SendData::luaFriendBattleGiveBuff(const std::vector<int>& friendBattleSelectedIDs, int activityID,
                                       int endTime) {
    // The IDs go under this table name and are not repeated in the call, which carries just the
    // activity and the end time. An empty selection is not filtered out, so the request is still
    // made.
    StoreList("FriendBattleGiveBuff", friendBattleSelectedIDs);
    Request("lua FriendBattleGiveBuff", "UIFriendBattleGiveBuff", {activityID, endTime});
}

void SendData::luaGetFriendBattleList() {
    Request("lua GetFriendBattleList", "UIGetFriendBattleList", {});
}
