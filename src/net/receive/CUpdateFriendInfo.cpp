/*
 * Carries the network's answers about friends into the friend store and onto the friend screen.
 * RegisterReceivers ties one static method to each flow code; a method takes its scalars from the
 * Lua stack or a script table, and player cards come through GetFriendData from the "FriendMgr"
 * lists. Where a receiver changes the store, it does so before it tells the screen. The class
 * holds no state of its own: what lasts lives in FriendDB, which is looked up anew for each reply.
 */
#include "net/receive/CUpdateFriendInfo.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/LOG.h"
#include "core/Service.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/HeroData.h"
#include "data/player/SimpleGuildData.h"
#include "data/player/SimpleRankData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilCharacterStyle.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/receive/ISocialScreens.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

namespace rl = receive_links;
using EUI = TzUI::UIName::EUI;

namespace {

constexpr int kWindowTypeNone = 0;  // WindowCheck eWT_None

// Doubles as the check of the list type: an unknown value gives null, which ListLength turns into
// 0 and GetFriendData into false before either touches the Lua stack.
const char* ListName(std::int16_t dataType) {
    switch (dataType) {
        case CUpdateFriendInfo::eFLT_FriendData: return "FriendData";
        case CUpdateFriendInfo::eFLT_InviteData: return "InviteData";
        case CUpdateFriendInfo::eFLT_PasserData: return "PasserData";
        default: return nullptr;
    }
}

// Null as long as there is no DB. The receivers test for it, so a reply can still have its effect
// on the screens when nothing can be stored.
FriendDB* Friends() { return DB::instance() != nullptr ? DB::instance()->FriendDB() : nullptr; }

ISocialScreens& Social() { return Service<ISocialScreens>::Get(); }

bool FriendScreenOpen() { return rl::IsExistUI(EUI::ui_friend); }

// The notice box of the friend receivers: system title, the text of the index.
void Notice(ETextIndex text) {
    rl::ShowMessageBox(kWindowTypeNone, Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), Util::GetTextIndex(text));
}

// Builds a hero from the few values a card carries; the remaining constructor arguments are fixed
// at 0. The owner is the player ID of the card.
std::shared_ptr<HeroData> CardHero(int owner, int heroID, int lv, int star) {
    return std::make_shared<HeroData>(owner, 0, heroID, lv, star, 0u);
}

}  // namespace

void CUpdateFriendInfo::RegLuaFunction() {}

void CUpdateFriendInfo::RegisterReceivers() {
    using F = NetworkStatus::ENetFlow;
    ReceiveData::SetReceiver(F::eFriendInviteResult, &CUpdateFriendInfo::OnFriendInviteResult);
    ReceiveData::SetReceiver(F::eFriendQueryResult, &CUpdateFriendInfo::OnFriendQueryResult);
    ReceiveData::SetReceiver(F::eFriendRemoveResult, &CUpdateFriendInfo::OnFriendRemoveResult);
    ReceiveData::SetReceiver(F::eFriendUpdate, &CUpdateFriendInfo::OnFriendListUpdate);
    ReceiveData::SetReceiver(F::eInviteUpdate, &CUpdateFriendInfo::OnInviteListUpdate);
}

int CUpdateFriendInfo::ListLength(lua_State* L, std::int16_t dataType) {
    const char* list = ListName(dataType);
    if (list == nullptr) return 0;
    // Declared ahead of the script tables, so it is destroyed after them and restores the stack
    // last.
    LuaStackScope scope(L);
    ScriptTable mgr = ScriptTable::Global(L, "FriendMgr");
    return mgr.Table(list).Length();
}

bool CUpdateFriendInfo::GetFriendData(lua_State* L, FriendData& kFriendData, int index, std::int16_t dataType) {
    const char* list = ListName(dataType);
    if (list == nullptr) return false;
    LuaStackScope scope(L);
    ScriptTable entries = ScriptTable::Global(L, "FriendMgr").Table(list);
    // Checks the upper end alone: with three entries, index 4 is refused. Callers count from 1.
    if (!entries || entries.Length() < index) return false;
    ScriptTable e = entries.At(index);
    // The last exit that can fail. The card is written by the single SetFriendData call at the
    // end, so it is either untouched or completely filled.
    if (!e) return false;

    const int id = e.Int("ID");
    std::string name = e.Text("Name").value_or(std::string());
    const int level = e.Int("Level");
    const int icon = e.Int("Icon");
    const int gender = e.Int("Gender");
    const int face = e.Int("FaceStyle"), eyes = e.Int("EyesColor"), hair = e.Int("HairStyle"),
              hairColor = e.Int("HairColor");
    const int closetHand = e.Int("ClosetHand"), closetHead = e.Int("ClosetHead"), closetBody = e.Int("ClosetBody"),
              closetBack = e.Int("ClosetBack");
    const int lastLogin = e.Int("TimeofLastLogin");
    const int lastUse = e.Int("TimeofLastUse");
    const int allHeart = e.Int("AllGetHeart");
    const int dayHeart = e.Int("DayHeart");
    const int power = e.Int("Power");
    const int worldID = e.Int("WorldID");
    const int mainHeroID = e.Int("MainHeroID"), mainHeroLv = e.Int("MainHeroLv"), mainHeroStar = e.Int("MainHeroStar");
    int team[4][3];
    // The script numbers its heroes from 1: k = 0 reads "Hero1ID", "Hero1Lv" and "Hero1Star", k =
    // 3 reads the "Hero4" keys.
    for (int k = 0; k < 4; ++k) {
        const std::string n = "Hero" + std::to_string(k + 1);
        team[k][0] = e.Int((n + "ID").c_str());
        team[k][1] = e.Int((n + "Lv").c_str());
        team[k][2] = e.Int((n + "Star").c_str());
    }
    const int familyID = e.Int("FamilyID");
    std::string familyName = e.Text("FamilyName").value_or(std::string());
    const int familyIcon = e.Int("FamilyIcon");
    const int lastGreet = e.Int("LastGreetTime");
    const int towerLevel = e.Int("RankTowerLevel"), towerRank = e.Int("RankTowerRank");

    // The look code, dressed in the body costume when the item table knows it.
    std::string style = Util::CharacterStyle(gender, face, eyes, hair, hairColor, 0);
    // Costume 0 skips the lookup. A missing item table or an unknown costume also keeps the
    // undressed look code, so the card still gets a style.
    if (closetBody != 0) {
        const ItemQueryTable* items = QueryDB::Item();
        if (const ItemQueryRow* row = items != nullptr ? items->GetDataByID(closetBody) : nullptr)
            style = Util::CharacterClothing(style, row->m_LookIcon);
    }
    std::vector<std::shared_ptr<HeroData>> teamHeroes;
    teamHeroes.reserve(4);
    // One hero for each of the four slots, in order, even where the ID is 0, so the position in
    // the vector tells the slot.
    for (const auto& hero : team) teamHeroes.push_back(CardHero(id, hero[0], hero[1], hero[2]));
    // The name, the style, the hero list and the guild name are moved into the call and must not
    // be read after it.
    kFriendData.SetFriendData(id, std::move(name), level, icon, gender, std::move(style), lastLogin, lastUse, allHeart,
                              dayHeart, power, worldID, CardHero(id, mainHeroID, mainHeroLv, mainHeroStar),
                              std::move(teamHeroes),
                              std::make_shared<SimpleGuildData>(familyID, familyIcon, std::move(familyName)), lastGreet,
                              std::make_shared<SimpleRankData>(towerLevel, towerRank), closetHand, closetHead,
                              closetBody, closetBack);
    return true;
}

void CUpdateFriendInfo::OnFriendInviteResult(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eFriendInviteResult </color>");
    const int result = StackInt(L, 2);
    const int id = StackInt(L, 3);
    // The one result that changes data: the application of this player is dropped from the list
    // that OnInviteListUpdate fills, and no box is shown.
    if (result == eFIR_InvalidDelete) {
        if (FriendDB* friends = Friends()) friends->RemoveFriendData(eFTT_Apply, id);
        if (FriendScreenOpen()) Social().RefreshFriendData();
        return;
    }
    if (!rl::HasScreenManager()) return;
    ETextIndex text = ETextIndex::eTI_0_None;
    switch (result) {
        case eFIR_InviteSuccess: text = ETextIndex::eTI_3074_FriendInviteSendSuccess; break;
        case eFIR_TargetApplyFull: text = ETextIndex::eTI_3073_TargetFriendApplyFull; break;
        case eFIR_TargetFriendFull: text = ETextIndex::eTI_3072_TargetFriendFull; break;
        case eFIR_SelfFriendFull: text = ETextIndex::eTI_3026_SelfFriendFull; break;
        case eFIR_PlayerNotFound: text = ETextIndex::eTI_3025_FriendNotFound; break;
        default: break;
    }
    Notice(text);
}

// Result 1 means a player was found, -1 that the search failed; other values do nothing. The found
// card goes straight to the open friend screen and is never put in the store.
void CUpdateFriendInfo::OnFriendQueryResult(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eFriendQueryResult </color>");
    const int result = StackInt(L, 2);
    if (result == 1) {
        auto card = std::make_shared<FriendData>();
        GetFriendData(L, *card, 1, eFLT_FriendData);
        if (rl::HasScreenManager() && FriendScreenOpen()) Social().OnFriendQueryResult(card);
    } else if (result == -1) {
        if (rl::HasScreenManager() && FriendScreenOpen()) Social().OnFriendQueryResultFailed();
    }
}

void CUpdateFriendInfo::OnFriendRemoveResult(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eFriendRemoveResult </color>");
    int result = 0, id = 0;
    {
        LuaStackScope scope(L);
        ScriptTable social = ScriptTable::Global(L, "SocialMgr");
        result = social.Int("nResult");
        id = social.Int("nFriendID");
    }
    // With a result other than 1 the friend stays in the store and the windows stay as they are.
    if (result != 1) return;
    if (FriendDB* friends = Friends()) friends->RemoveFriendData(eFTT_Friend, id);
    if (!rl::HasScreenManager()) return;
    if (FriendScreenOpen()) Social().RefreshFriendData();
    // Closed whether or not the friend screen is open, since the player's window can refer to
    // someone who is no longer a friend.
    rl::CloseWindow(EUI::window_user);
}

void CUpdateFriendInfo::OnFriendListUpdate(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eFriendUpdate </color>");
    // A value of 1 or more is the ID of a friend to mark as greeted, -1 asks for the box about the
    // full greeting gain, and other values have no effect. An empty friend list ends the method
    // before the value is looked at.
    const int greeting = StackInt(L, 2);
    const int n = ListLength(L, eFLT_FriendData);
    if (n < 1) return;
    FriendDB* friends = Friends();
    // One index of the friends' ids for the whole reply, and one redraw of
    // an open friend screen after it, however many friends it brings.
    std::unordered_set<int> known;
    // Without a store or a friend list the set stays empty, and then each new ID counts as a new
    // friend.
    if (friends != nullptr)
        if (const FriendDB::CardList* list = friends->FriendDataDict().get(eFTT_Friend))
            for (const std::shared_ptr<FriendData>& held : *list)
                if (held) known.insert(held->ID);
    bool added = false;
    for (int i = 1; i <= n; ++i) {
        auto card = std::make_shared<FriendData>();
        // An unreadable entry is passed over, and the entries after it are still handled.
        if (!GetFriendData(L, *card, i, eFLT_FriendData)) continue;
        if (card->ID == 0) {
            engine::Log::Error(engine::Format("CUpdateFriendInfo: friend entry {0} has no player id; not stored", i));
            continue;
        }
        if (friends == nullptr) continue;
        // A friend already held is updated in place of being added. This leaves `added` false, so
        // a reply with known friends alone skips the refresh meant for new ones.
        if (known.count(card->ID) != 0) {
            friends->UpdateFriendData(eFTT_Friend, card);
            continue;
        }
        // A player who becomes a friend must not stay among the applicants too, so the pending
        // invitation goes first.
        if (friends->HasInvitation(card->ID)) friends->RemoveFriendData(eFTT_Apply, card->ID);
        // Keeps the index in step with the store within this reply. With an empty store and the
        // IDs 7, 9, 7, the first two are added and the second 7 becomes an update.
        known.insert(card->ID);
        friends->AddFriendData(eFTT_Friend, card);
        added = true;
    }
    if (!rl::HasScreenManager()) return;
    const bool open = FriendScreenOpen();
    // New friends call for a refresh of the friend data as well; UpdateContents follows in either
    // case.
    if (added && open) Social().RefreshFriendData();
    if (open) Social().UpdateContents(eFTT_Friend);
    if (greeting >= 1) {
        if (open) {
            // The greeted friend is set before the refresh, so that the redraw can take it into
            // account.
            Social().SetNowHelloFriendID(greeting);
            Social().RefreshFriendData();
        }
    } else if (greeting == -1) {
        const int maxFriends = Util::IntParameter(EParamIndex::e74_MaxFriendCount);
        rl::ShowMessageBox(kWindowTypeNone, Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                           engine::Format(Util::GetTextIndex(ETextIndex::eTI_3091_GreetGainFull), maxFriends));
    }
}

// Handles one invitation per call, the first entry of the list. The send time and the refresh flag
// come from the stack, not from the entry.
void CUpdateFriendInfo::OnInviteListUpdate(lua_State* L) {
    LOG::logD("<color=magenta> UpdateNetFlow : eInviteUpdate </color>");
    const int sendTime = StackInt(L, 2);
    const int refresh = StackInt(L, 3);
    auto card = std::make_shared<FriendData>();
    GetFriendData(L, *card, 1, eFLT_InviteData);
    // A missing or short invitation list leaves the card empty: an
    // invitation from player 0 is not stored.
    if (card->ID == 0) {
        engine::Log::Error("CUpdateFriendInfo: the invitation has no player; not stored");
        return;
    }
    // Set after GetFriendData, which does not fill this field, and before the card enters the
    // store.
    card->SendTime = sendTime;
    if (FriendDB* friends = Friends()) {
        // A repeated invitation from the same player replaces the earlier one, so the list does
        // not gain a second entry for that player.
        if (friends->HasInvitation(card->ID)) friends->UpdateFriendData(eFTT_Apply, card);
        else friends->AddFriendData(eFTT_Apply, card);
    }
    // With another flag value the invitation is stored silently, which lets several arrive before
    // one redraw.
    if (refresh == 1 && rl::HasScreenManager() && FriendScreenOpen()) Social().RefreshFriendData();
}
