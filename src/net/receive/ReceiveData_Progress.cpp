/*
 * Applies progress reports from the Lua side to the stores that CharacterManager and the root DB
 * own. Most handlers switch on a kind code at stack position 2, and several follow one pattern: a
 * call that clears, calls that each add an entry, and a last call that only makes an open screen
 * redraw. Ratings and achievements instead arrive as whole tables in script globals and are walked
 * in one call. Stores are looked up afresh on each call, and a missing one means its data is
 * dropped.
 */
#include <memory>
#include <string>

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/RankManager.h"
#include "data/player/AchievementDB.h"
#include "data/player/AchievementInfo.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/CollectionDB.h"
#include "data/player/DB.h"
#include "data/player/DailyActivityDB.h"
#include "data/player/DiscussData.h"
#include "data/player/FriendBattle.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/player/SimpleRankData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ENoviceType.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/receive/CUpdateFriendInfo.h"
#include "net/receive/IAdventureScreens.h"
#include "net/receive/IMallScreens.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

// The receivers of the player's progress records: running activities, the
// weekly sign-in, tower rankings, hero comments and ratings, the friend raid,
// daily activity points and rewards, tutorial locks and read marks, and
// achievements.

namespace rl = receive_links;
using EUI = TzUI::UIName::EUI;
using TzUI::ERefresh;

namespace {

// May be null, so callers test it before asking for a store.
DB* Root() { return DB::instance(); }

// Linear search that returns the live shared entry, so a caller's change to it lands in the list.
// Null covers both a missing list and an unknown type, and both callers then do nothing.
std::shared_ptr<NoviceTeachingState> NoviceState(int type) {
    std::shared_ptr<NoviceTeachingStateData> states = CharacterManager::GetNoviceStateData();
    if (!states) return nullptr;
    for (const auto& state : states->NoviceStateList())
        if (state && static_cast<int>(state->m_systemType) == type) return state;
    return nullptr;
}

// The ranking card of kinds 1 and 4: the player entry 1 of "FriendMgr"."FriendData"
// with the tower level of stack 4.
std::shared_ptr<FriendData> RankCard(lua_State* L, int towerLevel) {
    auto card = std::make_shared<FriendData>();
    if (!CUpdateFriendInfo::GetFriendData(L, *card, 1, CUpdateFriendInfo::eFLT_FriendData)) {
        engine::Log::Error("UpdateRank: the ranked player is missing from FriendMgr.FriendData");
        return nullptr;
    }
    // Read before the rank data is replaced below, so the card keeps its own rank and only the
    // tower level comes from the caller. A card without rank data gets rank 0.
    const int rank = card->AllRank ? card->AllRank->TowerRank() : 0;
    card->UpdateFriendRankData(std::make_shared<SimpleRankData>(towerLevel, rank));
    return card;
}

}  // namespace

// Binds each progress flow to its handler. The meaning of a kind code is local to a handler: 1
// adds a ranked player in one and clears the activity points in another.
void ReceiveData::RegisterProgressReceivers() {
    using F = NetworkStatus::ENetFlow;
    SetReceiver(F::eUpdateActivityList, &ReceiveData::UpdateActivityList);
    SetReceiver(F::eLoginReward, &ReceiveData::UpdateLoginReward);
    SetReceiver(F::eUpdateRank, &ReceiveData::UpdateRank);
    SetReceiver(F::eCollectionCommentLoad, &ReceiveData::OnCollectionCommentLoad);
    SetReceiver(F::eCollectionAppraiseLoad, &ReceiveData::OnCollectionAppraiseLoad);
    SetReceiver(F::eFriendBattle, &ReceiveData::OnFriendBattle);
    SetReceiver(F::eDailyActivity, &ReceiveData::OnDailyActivity);
    SetReceiver(F::eUpdateAchievement, &ReceiveData::UpdateAchievement);
    SetReceiver(F::eUpdateNoviceLock, &ReceiveData::OnUpdateNoviceLock);
    SetReceiver(F::eUpdateNoviceRecord, &ReceiveData::OnUpdateNoviceRecord);
}

// Kind 0 empties the list and kind 1 appends one event id, so a full update is a clear followed by
// one call per event. No refresh is posted from here.
void ReceiveData::UpdateActivityList(lua_State* L) {
    engine::Log::Info(engine::Format("{0} : {1}.", "NetworkData::UpdateActivityList", "eUpdateActivityList"));
    const int kind = StackInt(L, 2);
    std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData();
    if (!activities) return;
    if (kind == 0) activities->ClearEventList();
    else if (kind == 1) activities->AddEventList(StackInt(L, 3));
}

void ReceiveData::UpdateLoginReward(lua_State* L) {
    engine::Log::Info(engine::Format("{0} : {1}.", "NetworkData::UpdateLoginReward", "eLoginReward"));
    const int times = StackInt(L, 2);
    const int status = StackInt(L, 3);
    const bool checkPass = LuaRead::Bool(L, 4);
    const bool open = LuaRead::Bool(L, 5);
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) {
        ch->SetThisWeekLoginTimes(times);
        ch->SetRewardStatus(status);
        ch->SetServerCheckPass(checkPass);
    }
    // The sign-in state above is already stored by now, so this return skips only the popup. The
    // popup needs both the open flag and the absence of window_default.
    if (!open || rl::IsExistWindowUI(EUI::window_default)) return;
    Service<IMallScreens>::Get().ShowSignIn(Util::IntParameter(EParamIndex::e205_ThisMonthLoginReward));
}

// Kinds 0, 1 and 2 clear, fill and redraw the general tower ranking; 3, 4 and 5 do the same for
// the friends' ranking. Both clears must come before their entries, since an add does not empty
// anything.
void ReceiveData::UpdateRank(lua_State* L) {
    engine::Log::Info(engine::Format("{0} : {1}.", "NetworkData::UpdateRank", "eUpdateRank"));
    const int kind = StackInt(L, 2);
    const int towerLevel = StackInt(L, 4);
    CharacterManager* manager = CharacterManager::instance();
    RankManager* ranks = manager != nullptr ? manager->RankMgr() : nullptr;
    switch (kind) {
        case 0:
            if (ranks != nullptr) ranks->ClearTowerRank();
            break;
        case 3:
            if (ranks != nullptr) ranks->ClearTowerFriendRank();
            break;
        case 1:
            // The card is built before the rank store is tested, so a player missing from the
            // script table is logged even when there is no store.
            if (std::shared_ptr<FriendData> card = RankCard(L, towerLevel); card && ranks != nullptr)
                ranks->AddTowerRank(towerLevel, card);
            break;
        case 4: {
            std::shared_ptr<FriendData> card = RankCard(L, towerLevel);
            std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
            // Keeps the signed-in player out of the friends' ranking by comparing ids. With no
            // character record there is nothing to compare, and the card is added.
            if (card && ranks != nullptr && !(ch && card->ID == ch->ID())) ranks->AddTowerFriendRank(towerLevel, card);
            break;
        }
        case 2:
        case 5:
            // Only the tower map shows these rankings from here, so nothing is sent while it is
            // closed.
            if (rl::IsExistUI(EUI::ui_map_tower)) rl::RefreshUI(EUI::ui_map_tower, ERefresh::eER_MapTower_RankUpdate);
            break;
        default: break;
    }
}

// Kind -1 clears the comments, 0 adds one, 1 and 2 file likes, and 3 redraws the collection screen
// if it is open. Adding posts no refresh, so the new comments show up with the closing kind 3
// call.
void ReceiveData::OnCollectionCommentLoad(lua_State* L) {
    const int kind = StackInt(L, 2);
    const int commentID = StackInt(L, 3);
    CollectionDB* collection = Root() != nullptr ? Root()->CollectionDB() : nullptr;
    if (collection == nullptr) return;
    switch (kind) {
        case 0: {
            // Position 11 is a time in server seconds and is converted to ticks before the comment
            // is built. The other arguments are read by fixed position, so the order in which the
            // compiler evaluates them does not matter.
            const std::int64_t ticks = DiscussData::TicksFromServerSeconds(StackInt(L, 11));
            collection->AddDiscussData(std::make_shared<DiscussData>(
                commentID, StackInt(L, 4), StackInt(L, 5), StackText(L, 6).value_or(std::string()),
                StackInt(L, 7), StackInt(L, 8), StackInt(L, 9),
                StackText(L, 10).value_or(std::string()), ticks, StackInt(L, 12)));
            break;
        }
        // Kind 1 pairs the comment with a player id from position 4, while kind 2 passes the
        // comment id alone.
        case 1: collection->AddDiscussLlikePlayerID(commentID, StackInt(L, 4)); break;
        case 2: collection->AddDiscussLlikeList(commentID); break;
        case -1: collection->ClearDiscussData(); break;
        case 3:
            if (rl::IsExistUI(EUI::ui_collection)) rl::RefreshUI(EUI::ui_collection, ERefresh::eER_Collection_Forum);
            break;
        default: break;
    }
}

void ReceiveData::OnCollectionAppraiseLoad(lua_State* L) {
    const int kind = StackInt(L, 2);
    CollectionDB* collection = Root() != nullptr ? Root()->CollectionDB() : nullptr;
    if (collection == nullptr) return;
    // Clearing returns at once and posts no refresh; the screens are told only when a table of
    // ratings has been processed.
    if (kind == -1) {
        collection->ClearAppraise();
        return;
    }
    {
        LuaStackScope scope(L);
        // Whole numbers carry the score in tenths: 45 becomes 4.5. The kind applies to the whole
        // table, with 1 adding a rating to a hero and 0 updating the hero's average.
        ScriptTable::Global(L, "CollectionAppraiseLoadData").Table("Data").ForEachEntry([&](const ScriptTable& e) {
            const int hero = e.Int("HeroID");
            const float score = static_cast<float>(e.Int("AppraiseScore")) / 10.0f;
            if (kind == 1) collection->AddHeroAppraise(hero, score);
            else if (kind == 0) collection->UpdateHeroAverageAppraise(hero, score);
        });
    }
    // Posted once, after the walk and outside the stack scope, instead of once per hero.
    rl::Refresh(ERefresh::eER_Collection_Appraise);
}

// Keeps each raid either among the running battles or in the log. Kind 0 files a raid, 2 moves a
// running one to the log, 1 adds a notice, 3 sets a logged reward time and -1 clears. The argument
// order differs by kind: hp is at position 6 for kind 0 but at 4 for kind 2.
void ReceiveData::OnFriendBattle(lua_State* L) {
    engine::Log::Info(engine::Format("{0} : {1}.", "NetworkData::FriendBattle", "eFriendBattle"));
    const int kind = StackInt(L, 2);
    FriendDB* friends = CharacterManager::GetFriendDB();
    if (friends == nullptr) return;
    switch (kind) {
        case 0: {
            const int owner = StackInt(L, 3);
            std::string name = StackText(L, 4).value_or(std::string());
            const int activity = StackInt(L, 5);
            const int hp = StackInt(L, 6);
            const int endTime = StackInt(L, 7);
            const int count = StackInt(L, 8);
            const int rewardRank = StackInt(L, 9);
            const bool useBuff = StackInt(L, 10) == 1;
            const int rewardTime = StackInt(L, 11);
            std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
            // Without a character record the current time counts as 0, so any positive end time
            // passes as still ahead.
            const int now = ch ? ch->CurrentServerTime() : 0;
            // All four conditions must hold. Reward rank 0, hp 500, end time 1000 at time 400 and
            // count 2 make a running raid; the same raid with hp 0 goes to the log. The count is
            // used only for this decision and is not kept in the record.
            const bool fightable = rewardRank < 1 && hp > 0 && endTime - now > 0 && count > 0;
            auto raid = std::make_shared<FriendBattle>(owner, std::move(name), activity, hp, endTime, rewardRank,
                                                       useBuff, fightable, rewardTime);
            if (fightable) friends->UpdateFriendBattle(owner, raid);
            else friends->UpdateFriendBattleLog(owner, raid);
            rl::Refresh(ERefresh::eER_FriendBattle_Update);
            break;
        }
        case 1: friends->AddFriendBattleNotify(StackInt(L, 3), StackInt(L, 4), StackInt(L, 5)); break;
        case 2: {
            const int owner = StackInt(L, 3);
            const int hp = StackInt(L, 4);
            const int rewardRank = StackInt(L, 5);
            const int endTime = StackInt(L, 6);
            // Owner and end time together identify a raid, since one owner can have several. The
            // shared pointer is taken before the removal, so the object survives leaving the
            // running list.
            std::shared_ptr<FriendBattle> raid = friends->GetFriendBattle(owner, endTime);
            // The raid is logged only if it was really taken off the running list. Otherwise
            // nothing changes and no refresh is posted.
            if (!raid || !friends->RemoveFriendBattleDic(owner, endTime)) break;
            // Changes the existing object, so the name, activity and buff setting from kind 0
            // carry over into the log.
            raid->MonsterHp = hp;
            raid->RewardRank = rewardRank;
            friends->UpdateFriendBattleLog(owner, raid);
            rl::Refresh(ERefresh::eER_FriendBattle_Update);
            break;
        }
        case 3:
            friends->SetFriendBattleLogRewardTime(StackInt(L, 3), StackInt(L, 4), StackInt(L, 5));
            rl::Refresh(ERefresh::eER_FriendBattle_Update);
            break;
        case -1: friends->ClearFriendBattle(); break;
        default: break;
    }
}

// Points (kinds 1 and 2) and rewards (kinds 3 and 4) are cleared and filled separately, so
// clearing one leaves the other alone. Kind 5 redraws the activity screen, if open, and belongs
// after the entries.
void ReceiveData::OnDailyActivity(lua_State* L) {
    const int kind = StackInt(L, 2);
    DailyActivityDB* daily = CharacterManager::GetDailyActivityDB();
    if (daily == nullptr) return;
    switch (kind) {
        case 1: daily->ClearDailyActivityPoint(); break;
        case 2: daily->UpdateDailyActivityPoint(StackInt(L, 3), StackInt(L, 4)); break;
        case 3: daily->ClearDailyReward(); break;
        case 4: daily->UpdateDailyReward(StackInt(L, 3)); break;
        case 5:
            if (rl::IsExistUI(EUI::ui_activity))
                rl::RefreshUI(EUI::ui_activity, ERefresh::eER_DailyActivity_UpdateReward);
            break;
        default: break;
    }
}

// Kinds 0 and 1 are handled alike: entries are updated one by one and nothing is cleared, so
// achievements not named in the table keep their state. Kind 2 changes no records and only
// addresses open windows.
void ReceiveData::UpdateAchievement(lua_State* L) {
    const int kind = StackInt(L, 2);
    if (kind == 0 || kind == 1) {
        {
            LuaStackScope scope(L);
            AchievementDB* achievements = CharacterManager::GetAchievementDB();
            const AchievementQueryTable* rows = QueryDB::Achievement();
            ScriptTable::Global(L, "AchievementInfos").Table("Data").ForEachEntry([&](const ScriptTable& e) {
                const int id = e.Int("ID");
                // Progress is stored together with its table row, so an id without a row is
                // skipped while the rest of the entries go on.
                const AchievementQueryRow* row = rows != nullptr ? rows->GetDataByID(id) : nullptr;
                if (row == nullptr || achievements == nullptr) return;
                achievements->UpdateAchievement(
                    id, row,
                    std::make_shared<AchievementInfo>(id, e.Int("Num"), e.Int("IsComplete"), e.Int("IsReward")));
            });
        }
        // Posted once after the whole table, even if no entry could be stored.
        rl::Refresh(ERefresh::eER_Achievement_Change);
    } else if (kind == 2) {
        // The two window checks are independent. The star window is told to update its rewards,
        // while window_default only leads to a log line.
        if (rl::IsExistWindowUI(EUI::window_star)) Service<IAdventureScreens>::Get().StarRewardUpdate();
        if (rl::IsExistWindowUI(EUI::window_default)) engine::Log::Warning("UpdateAchievement.eReward resend.");
    }
}

void ReceiveData::OnUpdateNoviceLock(lua_State* L) {
    const int type = StackInt(L, 2);
    const bool announce = LuaRead::Bool(L, 3);
    std::shared_ptr<NoviceTeachingState> state = NoviceState(type);
    // Ends the call for an unknown type, so it is not announced either. UpdateSystemLock differs
    // here, as it queues the feature whether or not a lock was found.
    if (!state) return;
    state->m_isLocked = false;
    // The type is queued as it comes, without a check for one already waiting.
    if (announce)
        if (CharacterManager* manager = CharacterManager::instance())
            manager->CurrentUnlockNoviceList().push_back(static_cast<ENoviceType>(type));
}

// Sets m_isLooked, one letter away from the m_isLocked that the handler above clears. The two
// marks are independent: recording a tutorial as looked at does not unlock it, and an unknown type
// is ignored.
void ReceiveData::OnUpdateNoviceRecord(lua_State* L) {
    if (std::shared_ptr<NoviceTeachingState> state = NoviceState(StackInt(L, 2))) state->m_isLooked = true;
}
