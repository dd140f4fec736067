#pragma once
// The friend receivers: the answers to a friend invitation, a player search
// and a friend removal, and the updates of the friend list and of the
// invitations received. They write the friend store and tell the friend
// screen when it is open. GetFriendData, the reader of one player entry of
// the scripts' "FriendMgr" lists, serves the other receivers too.
#include <lua.hpp>

#include <cstdint>

class FriendData;

class CUpdateFriendInfo {
public:
    // The list of "FriendMgr" a card is read from.
    enum EFriendListType : std::int16_t {
        eFLT_FriendData = 1,   // friends, search results, single player cards
        eFLT_InviteData = 2,   // invitations received
        eFLT_PasserData = 3,   // passers-by
    };

    // The results of an invitation (stack 2 of code 16).
    enum EFriendInviteResult : std::int32_t {
        eFIR_TargetApplyFull = -5,
        eFIR_TargetFriendFull = -4,
        eFIR_SelfFriendFull = -3,
        eFIR_InvalidDelete = -2,
        eFIR_PlayerNotFound = -1,
        eFIR_InviteSuccess = 1,
    };

    // The friend receivers register no script-callable function.
    static void RegLuaFunction();
    // Their rows of the dispatcher's table: codes 16 to 20.
    static void RegisterReceivers();

    // Fills the card from entry `index` (1-based) of the "FriendMgr" list
    // `dataType`. A missing list, an entry past its end or one that is no
    // table leaves the card untouched; false then. The stack is kept.
    static bool GetFriendData(lua_State* L, FriendData& kFriendData, int index, std::int16_t dataType);
    // The length of a "FriendMgr" list; 0 when there is none.
    static int ListLength(lua_State* L, std::int16_t dataType);

    static void OnFriendInviteResult(lua_State* L);  // code 16
    static void OnFriendQueryResult(lua_State* L);   // code 17
    static void OnFriendRemoveResult(lua_State* L);  // code 18
    static void OnFriendListUpdate(lua_State* L);    // code 19
    static void OnInviteListUpdate(lua_State* L);    // code 20
};
