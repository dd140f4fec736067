/*
 * Keeps the player's social state in memory: friend and request cards, passers-by, raid notices,
 * and raids split into running and ended ones. Cards are found by scanning for their ID, and an
 * update swaps in a new card, so a caller still holding the old pointer keeps the old data. Raids
 * are keyed by owner id and then by end time, and are updated in place, so holders do see changes.
 * Moving a raid from running to ended takes separate calls, since the add and remove methods each
 * touch one map.
 */
#include "data/player/FriendDB.h"

#include <algorithm>

#include "data/player/HeroData.h"
#include "data/player/SimpleRankData.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"

namespace {

// Returns the first match and skips null entries, so with duplicate IDs the earliest card wins.
std::shared_ptr<FriendData> FirstWithID(const FriendDB::CardList& list, int id) {
    for (const std::shared_ptr<FriendData>& card : list)
        if (card != nullptr && card->ID == id) return card;
    return nullptr;
}

}  // namespace

FriendDB::FriendDB() {
    // Both tabs get an empty list up front, so a tab without cards still has a list to add to.
    m_FriendDataDict.try_emplace(eFTT_Friend);
    m_FriendDataDict.try_emplace(eFTT_Apply);
}

FriendDB::~FriendDB() = default;

// ---- friends and requests ----

void FriendDB::AddFriendData(EFriendTabType friendTabType, std::shared_ptr<FriendData> data) {
    // Appends without looking for the same ID: a card added twice is stored twice, and IsFriend
    // still answers true after one removal.
    if (CardList* list = ListOf(friendTabType); list != nullptr && data != nullptr) list->push_back(std::move(data));
}

// Replaces the first card with the same ID and keeps its place in the list. An unknown ID is
// ignored, whereas UpdatePasser would add it.
void FriendDB::UpdateFriendData(EFriendTabType friendTabType, std::shared_ptr<FriendData> data) {
    CardList* list = ListOf(friendTabType);
    if (list == nullptr || data == nullptr) return;
    for (std::shared_ptr<FriendData>& card : *list) {
        if (card != nullptr && card->ID == data->ID) {
            card = std::move(data);
            return;
        }
    }
}

void FriendDB::RemoveFriendData(EFriendTabType friendTabType, int friendID) {
    CardList* list = ListOf(friendTabType);
    if (list == nullptr) return;
    const auto it = std::find_if(list->begin(), list->end(), [&](const auto& card) {
        return card != nullptr && card->ID == friendID;
    });
    if (it != list->end()) list->erase(it);
}

void FriendDB::ClearFriendList(EFriendTabType friendTabType) {
    if (CardList* list = ListOf(friendTabType)) list->clear();
}

bool FriendDB::IsFriend(int friendID) const { return FirstWithID(FriendList(), friendID) != nullptr; }

bool FriendDB::HasInvitation(int friendID) const { return FirstWithID(ApplyFriendList(), friendID) != nullptr; }

std::shared_ptr<FriendData> FriendDB::GetDataByID(int friendID) const { return FirstWithID(FriendList(), friendID); }

// The level must match exactly, and cards without rank data are left out. The result is a new list
// in friend-list order, but its cards are the stored ones.
FriendDB::CardList FriendDB::GetFriendsRank(int level) const {
    CardList result;
    for (const std::shared_ptr<FriendData>& card : FriendList())
        if (card != nullptr && card->AllRank != nullptr && card->AllRank->TowerLevel() == level) result.push_back(card);
    return result;
}

// ---- passers-by ----

void FriendDB::UpdatePasser(std::shared_ptr<FriendData> data) {
    if (data == nullptr) return;
    for (std::shared_ptr<FriendData>& card : m_PasserList) {
        if (card != nullptr && card->ID == data->ID) {
            card = std::move(data);
            return;
        }
    }
    // Reached only when no card has this ID, which keeps the passers-by to one card per ID.
    m_PasserList.push_back(std::move(data));
}

std::shared_ptr<FriendData> FriendDB::GetPasserDataByID(int passerID) const {
    return FirstWithID(m_PasserList, passerID);
}

// The result is either empty, when the card, its main hero or the hero's row is missing, or
// exactly two entries: the value chosen by job type, then the one from GetHeroEilte1.
std::vector<int> FriendDB::GetFriendHeroSpell(int friendID) const {
    std::vector<int> spells;
    // The friend list is asked first, so someone who is both friend and passer-by is read from the
    // friend card.
    std::shared_ptr<FriendData> card = GetDataByID(friendID);
    if (card == nullptr) card = GetPasserDataByID(friendID);
    if (card == nullptr || card->MainHero == nullptr) return spells;
    const int heroID = card->MainHero->GetHeroID();
    const HeroQueryTable* heroes = QueryDB::Hero();
    const HeroQueryRow* row = heroes != nullptr ? heroes->GetDataByID(heroID) : nullptr;
    if (row == nullptr) return spells;
    int lent = 0;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter()) {
        switch (row->m_JobType) {
            case eBJT_Defense: parameters->GetIntValue(e335_FriendHeroDefense, lent); break;
            case eBJT_Melee: parameters->GetIntValue(e336_FriendHeroMelee, lent); break;
            case eBJT_Remote: parameters->GetIntValue(e337_FriendHeroRemote, lent); break;
            case eBJT_Heal: parameters->GetIntValue(e338_FriendHeroHeal, lent); break;
            default: break;
        }
    }
    // Pushed even when it is still 0, because the second value must stay at index 1.
    spells.push_back(lent);
    const HeroSpellLearnQueryTable* learn = QueryDB::HeroSpellLearn();
    spells.push_back(learn != nullptr ? learn->GetHeroEilte1(heroID, card->MainHero->Lv()) : 0);
    return spells;
}

// ---- raid notices ----

void FriendDB::AddFriendBattleNotify(int id, int activityID, int endTime) {
    // An existing notice is changed in place, so there is one per id, the newest values win, and
    // earlier holders of the pointer see them.
    if (std::shared_ptr<Pair<int, int>>* notice = m_FriendBattleNotify.get(id); notice != nullptr && *notice != nullptr) {
        (*notice)->First = activityID;
        (*notice)->Second = endTime;
        return;
    }
    m_FriendBattleNotify.insert_or_assign(id, std::make_shared<Pair<int, int>>(activityID, endTime));
}

std::shared_ptr<Pair<int, int>> FriendDB::GetFriendBattleNotify(int id) const {
    const auto* notice = m_FriendBattleNotify.get(id);
    return notice != nullptr ? *notice : nullptr;
}

// ---- raids ----

std::shared_ptr<FriendBattle> FriendDB::Find(const RaidMap& raids, int id, int endTime) {
    // Uses get at both levels, so asking for an unknown owner or end time does not create an
    // entry.
    const RaidsOfOwner* owned = raids.get(id);
    const std::shared_ptr<FriendBattle>* raid = owned != nullptr ? owned->get(endTime) : nullptr;
    return raid != nullptr ? *raid : nullptr;
}

// Erases the raid but leaves the owner's inner map in place, possibly empty, so code that walks
// the inner maps must cope with no entries. The result tells whether a raid was removed.
bool FriendDB::Remove(RaidMap& raids, int id, int endTime) {
    RaidsOfOwner* owned = raids.get(id);
    return owned != nullptr && owned->erase(endTime) > 0;
}

void FriendDB::UpdateFriendBattle(int id, std::shared_ptr<FriendBattle> battle) {
    if (battle == nullptr) return;
    // Indexing creates the owner's inner map on the first raid, so the reference is valid for both
    // the update and the insert below.
    RaidsOfOwner& owned = m_RaidFightingDic[id];
    // The same owner and end time mean the same raid. Its changing fields are copied over, while
    // CharName, ActivityID and RewardTime keep their first values.
    if (std::shared_ptr<FriendBattle>* kept = owned.get(battle->EndTime)) {
        (*kept)->MonsterHp = battle->MonsterHp;
        (*kept)->RewardRank = battle->RewardRank;
        (*kept)->EndTime = battle->EndTime;
        (*kept)->UseBuff = battle->UseBuff;
        (*kept)->CanBattle = battle->CanBattle;
        return;
    }
    // The key is copied out first, because battle may already be emptied by the move when the
    // call's arguments are prepared.
    const int endTime = battle->EndTime;
    owned.insert_or_assign(endTime, std::move(battle));
}

std::shared_ptr<FriendBattle> FriendDB::GetFriendBattle(int id, int endTime) const {
    return Find(m_RaidFightingDic, id, endTime);
}

// Picks the raid with the latest end time, not the one added last: end times 100, 300 and 200 give
// 300. The time is not compared with the present, so the raid returned may already be over.
std::shared_ptr<FriendBattle> FriendDB::GetNowFriendBattle(int id) const {
    const RaidsOfOwner* owned = m_RaidFightingDic.get(id);
    if (owned == nullptr) return nullptr;
    std::shared_ptr<FriendBattle> latest;
    for (const auto& [endTime, raid] : *owned)
        if (latest == nullptr || raid->EndTime > latest->EndTime) latest = raid;
    return latest;
}

bool FriendDB::RemoveFriendBattleDic(int id, int endTime) { return Remove(m_RaidFightingDic, id, endTime); }

void FriendDB::UpdateFriendBattleLog(int id, std::shared_ptr<FriendBattle> battle) {
    if (battle == nullptr) return;
    RaidsOfOwner& owned = m_RaidEndDic[id];
    // A repeated report leaves RewardRank and RewardTime as they were, so it does not undo a time
    // set by SetFriendBattleLogRewardTime.
    if (std::shared_ptr<FriendBattle>* kept = owned.get(battle->EndTime)) {
        (*kept)->MonsterHp = battle->MonsterHp;
        (*kept)->UseBuff = battle->UseBuff;
        (*kept)->CanBattle = battle->CanBattle;
        return;
    }
    const int endTime = battle->EndTime;
    owned.insert_or_assign(endTime, std::move(battle));
}

std::shared_ptr<FriendBattle> FriendDB::GetFriendBattleLog(int id, int endTime) const {
    return Find(m_RaidEndDic, id, endTime);
}

// Changes the stored raid through the shared pointer; an owner and end time not in the log are
// ignored.
void FriendDB::SetFriendBattleLogRewardTime(int id, int endTime, int rewardTime) {
    if (const std::shared_ptr<FriendBattle> raid = Find(m_RaidEndDic, id, endTime)) raid->RewardTime = rewardTime;
}

bool FriendDB::RemoveFriendBattleEndDic(int id, int endTime) { return Remove(m_RaidEndDic, id, endTime); }

// Drops running and ended raids together; the raid notices are kept.
void FriendDB::ClearFriendBattle() {
    m_RaidFightingDic.clear();
    m_RaidEndDic.clear();
}
