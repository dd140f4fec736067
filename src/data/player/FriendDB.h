#pragma once
// The player's social circle as the server reported it: friends, received
// friend requests, passers-by, friends' raid notices, the friend raids
// running and ended, and the figures of the friend raid being fought. The
// store never sorts, limits or expires entries.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Pair.h"
#include "data/player/FriendBattle.h"
#include "data/player/FriendData.h"
#include "engine/OrderedMap.h"

enum EFriendTabType : std::int32_t {
    eFTT_Friend = 0,
    eFTT_Apply = 1,
    eFTT_FriendSearch = 2,  // has no list
};

class FriendDB {
public:
    using CardList = std::vector<std::shared_ptr<FriendData>>;
    using RaidsOfOwner = engine::OrderedMap<int, std::shared_ptr<FriendBattle>>;  // by the end time filed with
    using RaidMap = engine::OrderedMap<int, RaidsOfOwner>;                         // by owner's character id

    // Makes the friend and request lists (the search tab has none).
    FriendDB();
    ~FriendDB();

    // ---- friends and requests (a tab without a list is ignored) ----
    engine::OrderedMap<EFriendTabType, CardList>& FriendDataDict() { return m_FriendDataDict; }
    const CardList& FriendList() const { return *m_FriendDataDict.get(eFTT_Friend); }
    int FriendCount() const { return static_cast<int>(FriendList().size()); }
    const CardList& ApplyFriendList() const { return *m_FriendDataDict.get(eFTT_Apply); }
    int ApplyFriendCount() const { return static_cast<int>(ApplyFriendList().size()); }
    // Appends (no duplicate check).
    void AddFriendData(EFriendTabType friendTabType, std::shared_ptr<FriendData> data);
    // Replaces the first entry with the card's id, in place; nothing when none.
    void UpdateFriendData(EFriendTabType friendTabType, std::shared_ptr<FriendData> data);
    // Removes the first entry with that id; nothing when none.
    void RemoveFriendData(EFriendTabType friendTabType, int friendID);
    void ClearFriendList(EFriendTabType friendTabType);
    bool IsFriend(int friendID) const;
    bool HasInvitation(int friendID) const;
    // The first friend with that id (friends only); null when none.
    std::shared_ptr<FriendData> GetDataByID(int friendID) const;
    // A new list of the friends whose tower level is `level`, in list order.
    CardList GetFriendsRank(int level) const;
    // A new list of all friends.
    CardList GetAllFriendsRank() const { return FriendList(); }

    // ---- passers-by ----
    // Replaces the first passer with the card's id, else appends.
    void UpdatePasser(std::shared_ptr<FriendData> data);
    void ClearAllPasserData() { m_PasserList.clear(); }
    std::shared_ptr<FriendData> GetPasserDataByID(int passerID) const;
    CardList& PasserList() { return m_PasserList; }

    // Spells lent by a friend's or passer's main hero: the parameter of the
    // hero's job (335 to 338), then its elite spell for its level; empty when
    // there is no such card, main hero or hero row.
    std::vector<int> GetFriendHeroSpell(int friendID) const;

    // ---- raid notices: character id to (activity id, end time) ----
    void AddFriendBattleNotify(int id, int activityID, int endTime);
    std::shared_ptr<Pair<int, int>> GetFriendBattleNotify(int id) const;
    int GetFriendBattleNotifyCount() const { return static_cast<int>(m_FriendBattleNotify.size()); }
    void ClearFriendBattleNotify() { m_FriendBattleNotify.clear(); }

    // ---- raids running and ended ----
    // Files a running raid under its owner and end time; when that pair is
    // filed, the kept record takes the new HP, reward rank, end time, buff
    // and battle flags instead.
    void UpdateFriendBattle(int id, std::shared_ptr<FriendBattle> battle);
    std::shared_ptr<FriendBattle> GetFriendBattle(int id, int endTime) const;
    // The owner's running raid with the greatest end time (the first filed among equals).
    std::shared_ptr<FriendBattle> GetNowFriendBattle(int id) const;
    bool RemoveFriendBattleDic(int id, int endTime);
    // Files an ended raid; when that pair is filed, the kept record takes
    // only the new HP, buff and battle flags.
    void UpdateFriendBattleLog(int id, std::shared_ptr<FriendBattle> battle);
    std::shared_ptr<FriendBattle> GetFriendBattleLog(int id, int endTime) const;
    void SetFriendBattleLogRewardTime(int id, int endTime, int rewardTime);
    bool RemoveFriendBattleEndDic(int id, int endTime);
    // Empties the running and ended raids; the notices stay.
    void ClearFriendBattle();
    RaidMap& RaidFightingDic() { return m_RaidFightingDic; }
    RaidMap& RaidEndDic() { return m_RaidEndDic; }

    // ---- the raid being fought ----
    int FriendBattleActivityID() const { return m_FriendBattleActivityID; }
    void SetFriendBattleActivityID(int value) { m_FriendBattleActivityID = value; }
    int FriendBattleDamage() const { return m_FriendBattleDamage; }
    void SetFriendBattleDamage(int value) { m_FriendBattleDamage = value; }
    void AddFriendBattleDamage(int damage) { m_FriendBattleDamage += damage; }
    void ClearFriendBattleData() {
        m_FriendBattleActivityID = 0;
        m_FriendBattleDamage = 0;
    }

private:
    CardList* ListOf(EFriendTabType friendTabType) { return m_FriendDataDict.get(friendTabType); }
    const CardList* ListOf(EFriendTabType friendTabType) const { return m_FriendDataDict.get(friendTabType); }
    static std::shared_ptr<FriendBattle> Find(const RaidMap& raids, int id, int endTime);
    static bool Remove(RaidMap& raids, int id, int endTime);

    engine::OrderedMap<EFriendTabType, CardList> m_FriendDataDict;
    int m_FriendBattleActivityID = 0;
    int m_FriendBattleDamage = 0;
    engine::OrderedMap<int, std::shared_ptr<Pair<int, int>>> m_FriendBattleNotify;
    RaidMap m_RaidFightingDic;
    RaidMap m_RaidEndDic;
    CardList m_PasserList;
};
