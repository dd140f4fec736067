#pragma once
// The record of the stage node being entered: the scene, its kind, where the
// avatar is born, the mission, the friend who lends a hero, what each monster
// group on the map drops, the explore events, extra buffs and event variables
// the server chose. The node receiver fills it; the battle mode holds it and
// the battle preparation reads its monster groups.
#include <memory>
#include <optional>
#include <vector>

#include "data/tables/EBattleTeamType.h"
#include "data/tables/EMonsterTeamType.h"
#include "data/tables/ESceneType.h"
#include "engine/OrderedMap.h"

class SceneQueryRow;
class TeamData;

// One monster group of a generator.
class SceneTransferDataDetail {
public:
    SceneTransferDataDetail() = default;
    SceneTransferDataDetail(int monsterTeamID, EMonsterTeamType monsterTeamType, int isBornElite);

    // Appends to m_DropGold when the list exists.
    void AddDropGold(int gold);
    // The sum of m_DropGold; 0 without a list.
    int GetDropGold() const;

    int m_MonsterTeamID = 0;
    EMonsterTeamType m_MonsterTeamType = eMTT_Biology;
    int m_IsBornElite = 0;
    std::optional<std::vector<int>> m_DropGold;             // one amount per drop entry, zeros included
    std::optional<engine::OrderedMap<int, int>> m_DropItem;  // item id -> amount

    bool operator==(const SceneTransferDataDetail& other) const;
};

class SceneTransferData {
public:
    using DetailList = std::vector<SceneTransferDataDetail>;

    // The record of no stage: all numbers 0, every list and map absent, no
    // scene row.
    SceneTransferData() = default;
    // Stores the values, makes the lists and maps empty and looks up the
    // scene row of the node ("場景表找不到:" and the id as an error when the
    // table has none).
    SceneTransferData(int nodeID, ESceneType sceneType, int bornPointNo, int missionID, int friendID, int gold,
                      int var1, int bonusIndex, bool isEvent, EBattleTeamType playerTeam,
                      std::shared_ptr<TeamData> enemyTeam);

    // Appends the detail to the generator's list (made when new); nothing
    // without a detail map.
    void AddDataDetial(int generateID, const SceneTransferDataDetail& detail);
    // True with the generator's list; false with an empty list.
    bool GetSceneTransferDataDetails(int generateID, DetailList& details) const;
    // The last detail of the generator with that monster team; an all-zero
    // detail when there is none.
    SceneTransferDataDetail GetDetail(int generateID, int monsterTeamID) const;
    // Removes the first detail of the generator's list equal to `detail` (all
    // five fields; the drop lists compared by their contents, since a detail
    // holds copies of its own, so a copy taken from the list finds its entry);
    // false when the generator has no list or none is equal.
    bool RemoveDetail(int generateID, const SceneTransferDataDetail& detail);

    const SceneQueryRow* ScnenData() const { return m_ScnenData; }
    EBattleTeamType PlayerTeamType() const { return m_PlayerTeam; }
    const std::shared_ptr<TeamData>& EnemyTeamData() const { return m_EnemyTeamData; }

    int m_NodeID = 0;
    ESceneType m_SceneType = ESceneType::eST_None;
    int m_BornPointNo = 0;
    int m_MissionID = 0;
    int m_FriendID = 0;
    int m_Gold = 0;
    int m_Var1 = 0;
    int m_BonusIndex = 0;
    // The monster groups by generator, in the order the generators came.
    std::optional<engine::OrderedMap<int, DetailList>> m_Detail;
    std::optional<std::vector<int>> m_ExploreEvent;
    std::optional<std::vector<int>> m_ExtraBuffs;
    std::optional<engine::OrderedMap<int, int>> m_RandomVars;
    bool m_isEvent = false;

private:
    std::shared_ptr<TeamData> m_EnemyTeamData;
    const SceneQueryRow* m_ScnenData = nullptr;
    EBattleTeamType m_PlayerTeam = eBBTT_None;
};
