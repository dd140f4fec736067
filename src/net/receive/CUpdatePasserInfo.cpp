/*
 * Rebuilds the stored list of passers whenever its event arrives: the old entries are cleared, the
 * script's list is read through CUpdateFriendInfo's card reader, and each usable card goes into
 * FriendDB. The window_go window is refreshed last, so it redraws from the finished list.
 */
#include "net/receive/CUpdatePasserInfo.h"

#include <memory>

#include "core/LOG.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/receive/CUpdateFriendInfo.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"

namespace rl = receive_links;
using EUI = TzUI::UIName::EUI;

void CUpdatePasserInfo::RegisterReceivers() {
    ReceiveData::SetReceiver(NetworkStatus::ENetFlow::eUpdatePasserData, &CUpdatePasserInfo::OnUpdatePasserList);
}

void CUpdatePasserInfo::OnUpdatePasserList(lua_State* L) {
    FriendDB* friends = DB::instance() != nullptr ? DB::instance()->FriendDB() : nullptr;
    if (friends == nullptr) return;
    // Clearing comes before the length check, so an empty list from the server also empties the
    // store.
    friends->ClearAllPasserData();
    LOG::logD("<color=magenta> UpdateNetFlow : eUpdatePasserData </color>");
    const int n = CUpdateFriendInfo::ListLength(L, CUpdateFriendInfo::eFLT_PasserData);
    if (n < 1) return;
    for (int i = 1; i <= n; ++i) {
        auto card = std::make_shared<FriendData>();
        if (!CUpdateFriendInfo::GetFriendData(L, *card, i, CUpdateFriendInfo::eFLT_PasserData)) continue;
        // An id of 0 counts as no player; only that entry is dropped and the loop goes on.
        if (card->ID == 0) {
            engine::Log::Error(engine::Format("CUpdatePasserInfo: passer entry {0} has no player id; not stored", i));
            continue;
        }
        friends->UpdatePasser(card);
    }
    if (rl::IsExistWindowUI(EUI::window_go)) rl::RefreshUI(EUI::window_go, TzUI::ERefresh::eER_UpdatePassers);
}
