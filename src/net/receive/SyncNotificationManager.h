#pragma once
// The pending notifications the server tells the client about (new mail,
// new items, friend invitations and acceptances, ...): per notification type
// the list of pending entries, in arrival order, each update merged in. When
// invitations were accepted while the friend screen is open, that screen
// adds the new friends.
#include <lua.hpp>

#include <cstdint>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/OrderedMap.h"

TZ_ENUM(ENotificationType, std::int32_t,
        (eNT_None, 0),
        (eNT_NewMail, 1),
        (eNT_BagNewItem, 2),
        (eNT_FriendInvite, 3),
        (eNT_FriendInviteAccept, 4),
        (eNT_Mission, 5),
        (eNT_Message, 6),
        (eNT_PeakArenaRecordAdd, 7),
        (eNT_UpdateRequest, 8),
        (eNT_ElfIsland, 9),
        (eNT_Max, 10))

TZ_ENUM(EUpdateType, std::int32_t,
        (eUT_None, 0),
        (eUT_All, 1),   // a complete list: the store is emptied first
        (eUT_Sync, 2))  // a change to merge

// One pending entry: its id within its type; false means it is gone.
struct NotificationData {
    std::int32_t m_nID = 0;
    bool m_Bool = true;
};

class SyncNotificationManager {
public:
    using EntryList = std::vector<NotificationData>;
    using NotificationMap = engine::OrderedMap<std::int32_t, EntryList>;

    // Its row of the dispatcher's table: code 21.
    static void RegisterReceivers();

    // The store: notification type to its pending entries (a type without
    // any has no list). Lives for the run (reset with the world).
    static NotificationMap& m_NotificationDatas();

    // Code 21: "PlayerInfoData" fields "nUpdateType" and
    // "SNetNotifyDataList". A type that comes twice in one update is logged
    // and its entries are merged with the first's.
    static void OnSyncNotification(lua_State* L);
    // Merges a map of type to entries into the store, types 1 to 9 only.
    static void UpdateNotificationData(const NotificationMap& obj);
    // Asks the server to reset the notifications of type 8 (eNT_UpdateRequest).
    static void RequestNotification();
};
