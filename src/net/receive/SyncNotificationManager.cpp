/*
 * Decodes a notification update from the PlayerInfoData table and merges it into the store.
 * OnSyncNotification first gathers the whole script list into a local map, then
 * UpdateNotificationData applies that map to the store type by type. The friend screen is told
 * last, from the merged store and not from the update, so the order of these steps matters. All
 * state lives in the one map that m_NotificationDatas returns.
 */
#include "net/receive/SyncNotificationManager.h"

#include <algorithm>

#include "core/LOG.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/SendData.h"
#include "net/receive/ISocialScreens.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

namespace rl = receive_links;

namespace {

// The wrapper gives the map a type of its own, by which Resettable finds it.
struct NotificationState {
    SyncNotificationManager::NotificationMap store;
};

// The items of one type entry's item table, appended to `entries`.
void ReadItems(const ScriptTable& items, SyncNotificationManager::EntryList& entries) {
    lua_State* L = items.State();
    // AtStack pushes a copy of each item; Pairs drops it again after the visit, so a long list
    // does not fill the stack.
    items.Pairs([&](int keyIdx, int valueIdx) {
        ScriptTable item =
            ScriptTable::AtStack(L, valueIdx, items.Where() + "." + ScriptTable::KeyText(L, keyIdx));
        // A value that is no table was logged by AtStack; returning true goes on with the next
        // item.
        if (!item) return true;
        NotificationData data;
        data.m_nID = item.Int("nID");
        // An item without "nBOOL" counts as pending; it takes an explicit false to mark it as
        // gone.
        data.m_Bool = item.Bool("nBOOL", true);
        entries.push_back(data);
        return true;
    });
}

}  // namespace

void SyncNotificationManager::RegisterReceivers() {
    ReceiveData::SetReceiver(NetworkStatus::ENetFlow::eSyncNotification, &SyncNotificationManager::OnSyncNotification);
}

SyncNotificationManager::NotificationMap& SyncNotificationManager::m_NotificationDatas() {
    return Resettable<NotificationState>::Get().store;
}

void SyncNotificationManager::OnSyncNotification(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eSyncNotification </color>");
    LuaStackScope scope(L);
    ScriptTable info = ScriptTable::Global(L, "PlayerInfoData");
    if (!info) return;
    const int updateType = info.Int("nUpdateType");
    // Runs once the table is known to exist, so a missing PlayerInfoData leaves the store alone. A
    // full update without a list leaves it empty.
    if (updateType == eUT_All) m_NotificationDatas().clear();

    NotificationMap update;
    if (ScriptTable list = info.Table("SNetNotifyDataList")) {
        list.Pairs([&](int keyIdx, int valueIdx) {
            // Plain values beside the type entries are passed over without an error.
            if (lua_type(L, valueIdx) != LUA_TTABLE) return true;
            ScriptTable typeEntry = ScriptTable::AtStack(L, valueIdx, list.Where() + ScriptTable::KeyText(L, keyIdx));
            std::int32_t type = 0;
            EntryList entries;
            // Lua gives the fields in no fixed order, so the items may come before "nNotifyType".
            // Both are collected here and filed after the loop. Without a type the entries go
            // under 0, which UpdateNotificationData skips.
            typeEntry.Pairs([&](int fieldKey, int fieldValue) {
                const std::string key = ScriptTable::KeyText(L, fieldKey);
                if (key == "nNotifyType") {
                    type = StackInt(L, fieldValue);
                } else if (lua_type(L, fieldValue) == LUA_TTABLE) {
                    // The key is not checked: any table among the fields is read as items.
                    ScriptTable items = ScriptTable::AtStack(L, fieldValue, typeEntry.Where() + "." + key);
                    ReadItems(items, entries);
                }
                return true;
            });
            if (EntryList* held = update.get(type)) {
                engine::Log::Error(engine::Format(
                    "OnSyncNotification: notification type {0} comes twice in one update; its entries are merged",
                    type));
                held->insert(held->end(), entries.begin(), entries.end());
            } else {
                update.insert_or_assign(type, std::move(entries));
            }
            return true;
        });
    }
    UpdateNotificationData(update);

    const EntryList* accepted = m_NotificationDatas().get(eNT_FriendInviteAccept);
    if (updateType == eUT_Sync && accepted != nullptr && rl::IsExistUI(TzUI::UIName::EUI::ui_friend)) {
        // Copied so that the loop does not depend on the store's list staying in place while the
        // screen's calls run. It holds every acceptance still in the store, including ones from
        // earlier updates.
        const EntryList entries = *accepted;
        ISocialScreens& social = Service<ISocialScreens>::Get();
        for (const NotificationData& entry : entries) social.OnFriendInviteAccept(entry.m_nID);
        social.RefreshFriendData();
    }
}

void SyncNotificationManager::UpdateNotificationData(const NotificationMap& obj) {
    NotificationMap& store = m_NotificationDatas();
    for (const auto& [type, entries] : obj) {
        // An empty list is skipped, so it does not clear what is held for that type.
        if (type <= eNT_None || type >= eNT_Max || entries.empty()) continue;
        EntryList* held = store.get(type);
        // With nothing held there is nothing to remove, so entries marked false are dropped, and a
        // type with no others gets no list.
        if (held == nullptr) {
            EntryList kept;
            for (const NotificationData& entry : entries)
                if (entry.m_Bool) kept.push_back(entry);
            if (!kept.empty()) store.insert_or_assign(type, std::move(kept));
            continue;
        }
        for (const NotificationData& entry : entries) {
            // Entries are matched by id within the type. A held id that comes again with true
            // keeps its place in the order; with false it is erased.
            auto it = std::find_if(held->begin(), held->end(),
                                   [&](const NotificationData& d) { return d.m_nID == entry.m_nID; });
            if (it == held->end()) held->push_back(entry);
            else if (entry.m_Bool) it->m_Bool = true;
            else held->erase(it);
        }
        // Dropping the emptied type lets get() return null for it, which the friend check above
        // relies on. `held` is dangling from here on.
        if (held->empty()) store.erase(type);
    }
}

void SyncNotificationManager::RequestNotification() { SendData::luaResetNotification(eNT_UpdateRequest); }
