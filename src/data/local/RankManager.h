#pragma once
// The tower rankings: the ranked players and the player's friends by the
// tower level each has reached, as the server last sent them, and the shown
// ranking built from them with the player's own record merged in: at most
// twenty records, numbered 1 to 20 from the highest level down and, within
// a level, by power.
#include <map>
#include <memory>
#include <vector>

#include "core/ComparerLevel.h"
#include "engine/OrderedMap.h"

class FriendData;

class RankManager {
public:
    using RankList = std::vector<std::shared_ptr<FriendData>>;

    // The most records the shown ranking numbers.
    static constexpr int SHOW_RANK_MAX = 20;

    // ---- what the server sent ----
    // Appends a ranked player to the list of its level.
    void AddTowerRank(int towerRankLevel, std::shared_ptr<FriendData> fd);
    void ClearTowerRank();
    void AddTowerFriendRank(int level, std::shared_ptr<FriendData> fd);
    void ClearTowerFriendRank();
    // The friends at a level; false when the level has none.
    bool GetTowerFriendRank(int level, RankList& list) const;

    // ---- the shown ranking ----
    // Rebuilds it: the player's own record at the player's tower level, then
    // every ranked player but the player, each level sorted by power, then
    // the first twenty numbered (their AllRank.TowerRank) and the rest
    // removed. Levels left empty stay with empty lists.
    void SetShowTowerRank();
    // The shown records of a level; false when the level is not shown.
    bool GetShowTowerRank(int level, RankList& list) const;
    // The best (lowest) rank shown at a level; 21 when the level is not
    // shown or its list is empty.
    int GetShowTowerRankMaxRank(int level) const;
    // Up to the parameter "tower rank display max" shown records, from the
    // highest level down; true when any. Empty when the parameter cannot be read.
    bool GetShowTopRank(RankList& list) const;
    // The shown rank of a character id, walking the levels from the highest;
    // 0 when it is not shown.
    int GetCharacterRank(int char_id) const;

    // Server time (seconds) of the last ranking refresh.
    int RefreshTime() const { return m_RefreshTime; }
    void SetRefreshTime(int value) { m_RefreshTime = value; }

private:
    engine::OrderedMap<int, RankList> m_TowerRanks;
    engine::OrderedMap<int, RankList> m_TowerFriendRanks;
    std::map<int, RankList, ComparerLevel<int>> m_TowerShowRanks;
    int m_RefreshTime = 0;
};
