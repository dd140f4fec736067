/*
 * Fills a recycling list with other players for one of three uses and hands a row's data to its
 * on-screen element. SetData picks the fill for PartnerShowType; the fill clears the rows, reads
 * its store and appends through Add, and UpdateContents then redraws. PartnerShowType, and ID for
 * the tower ranking, must be set before that call. A missing store leaves an empty list.
 */
#include "ui/screens/social/PartnerTableViewController.h"

#include <algorithm>
#include <string>

#include "data/local/CharacterManager.h"
#include "data/local/RankManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildMemberData.h"
#include "data/player/UtilParameter.h"
#include "engine/Log.h"
#include "ui/screens/social/ElementPartner.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

// The item comes by value, so moving its player pointer out touches only this copy.
void PartnerTableViewCell::UpdateContent(ElementPartnerData itemData) {
    engine::Ref<ElementPartner> row = GetComponent<ElementPartner>();
    if (!row) return;
    row->TempID = itemData.m_TempleID;
    row->ParnterFriendData = std::move(itemData.m_FriendData);
    row->Rank = itemData.m_Rank;
    row->RaidValue = itemData.m_RaidValue;
    row->Select = itemData.m_bSelect;
    row->m_PartnerShowType = itemData.m_PartnerShowType;
    row->Init(nullptr);
}

void PartnerTableViewController::Init() {
    if (!bInit) {
        StartOnce();
        bInit = true;
    }
    SetData();
}

void PartnerTableViewController::SetData() {
    engine::Log::Warning("PartnerShowType = " + std::to_string(static_cast<int>(PartnerShowType)));
    switch (PartnerShowType) {
        case EPartnerShowType::EPST_TowerRank: SetRank(); break;
        case EPartnerShowType::EPST_Friend: SetFriend(); break;
        case EPartnerShowType::EPST_Raid: SetRaid(); break;
    }
    UpdateContents(true);
}

// Stamps the list's own kind over the one in the row, so a row added through the public SetHelper
// matches the list too.
void PartnerTableViewController::Add(ElementPartnerData row) {
    row.m_PartnerShowType = PartnerShowType;
    m_tableData.push_back(std::move(row));
}

void PartnerTableViewController::SetRaid() {
    m_tableData.clear();
    GuildDB* guilds = DB::instance() != nullptr ? DB::instance()->GuildDB() : nullptr;
    if (guilds == nullptr) return;
    std::shared_ptr<GuildData> own = guilds->GuildData();
    int rank = 0;
    for (const auto& pair : guilds->MemberRaidValue()) {
        // Counted before the lookup, so a damage entry without a member still uses up its rank:
        // with the second of three missing, the rows carry ranks 1 and 3.
        ++rank;
        std::shared_ptr<GuildMemberData> member = own ? own->GetMemberData(pair.First) : nullptr;
        if (!member) {
            engine::Log::Error("friendData is null");
            continue;
        }
        Add({rank, member, EPartnerShowType::EPST_Raid, rank, pair.Second, false});
    }
}

void PartnerTableViewController::SetRank() {
    m_tableData.clear();
    RankManager::RankList players;
    CharacterManager* manager = CharacterManager::instance();
    RankManager* ranks = manager != nullptr ? manager->RankMgr() : nullptr;
    if (ranks == nullptr || !ranks->GetShowTowerRank(ID, players)) return;
    int position = 0;
    for (const auto& player : players) {
        // Positions count from 0 and also pass over missing players, so m_TempleID stays the index
        // in the fetched list.
        const int p = position++;
        if (!player) {
            engine::Log::Error("friendData is null");
            continue;
        }
        Add({p, player, EPartnerShowType::EPST_TowerRank, 0, 0, false});
    }
}

void PartnerTableViewController::SetFriend() {
    m_tableData.clear();
    ::FriendDB* friends = DB::instance() != nullptr ? DB::instance()->FriendDB() : nullptr;
    if (friends == nullptr) return;
    for (const std::shared_ptr<FriendData>& passer : friends->PasserList()) {
        // Counts accepted rows, not passers-by looked at: one that SetHelper turns down does not
        // use up a place.
        if (GetTableDataCount() >= 3) break;
        SetHelper(passer);
    }
    for (const std::shared_ptr<FriendData>& card : friends->FriendList()) SetHelper(card);
}

bool PartnerTableViewController::SetHelper(const std::shared_ptr<FriendData>& helperData) {
    if (!helperData || !helperData->MainHero || IsCoolDown(helperData->LastUseTime)) return false;
    const int id = helperData->ID;
    // Passers-by are added first, so a friend who is also among them is dropped here by player id.
    if (std::any_of(m_tableData.begin(), m_tableData.end(), [id](const ElementPartnerData& r) { return r.m_FriendData && r.m_FriendData->ID == id; }))
        return false;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    Add({id, helperData, EPartnerShowType::EPST_Friend, 0, 0, me && me->NodeFriendID() == id});
    return true;
}

bool PartnerTableViewController::IsCoolDown(int lastUseTime) {
    bool found = false;
    // Without the parameter nobody is held back. With 0.5 hours the limit is 1800 seconds: a hero
    // used 1799 seconds ago is still cooling down, one used 1800 seconds ago is free.
    const float hours = Util::FloatParameter(EParamIndex::e350_UseFriendCD, &found);
    if (!found) return false;
    return social::ServerNow() - lastUseTime < static_cast<int>(hours * 60.0f * 60.0f);
}

}  // namespace TzUI
