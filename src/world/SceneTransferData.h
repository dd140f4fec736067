#pragma once
// The record of the stage node being entered: which scene, of which kind,
// where the avatar is born, the mission, the friend lending a hero, what each
// monster group drops, the explore events, extra buffs and event variables
// the server chose. Built from the server's node entry and carried into the
// stage by its battle mode.
#include <memory>
#include <vector>

#include "battle/engine/EBattleTeamType.h"
#include "data/tables/ESceneType.h"
#include "engine/OrderedMap.h"
#include "world/SceneTransferDataDetail.h"

class SceneQueryRow;
class TeamData;

class SceneTransferData {
public:
    using DetailList = std::vector<SceneTransferDataDetail>;

    // An empty record: numbers 0, no lists, no scene row.
    SceneTransferData() = default;
    // Stores the values, makes the empty detail map, lists and variable
    // table, and looks up the node's scene row (a missing one is logged as
    // "場景表找不到:" and the node id).
    SceneTransferData(int nodeID, ESceneType sceneType, int bornPointNo, int missionID, int friendID, int gold,
                      int var1, int bonusIndex, bool isEvent, EBattleTeamType playerTeam,
                      std::shared_ptr<TeamData> enemyTeam);

    // Appends a group to its generator's list; nothing without a detail map.
    void AddDataDetial(int generatorID, const SceneTransferDataDetail& detail);
    // True with the generator's list; false with an empty list.
    bool GetSceneTransferDataDetails(int generatorID, DetailList& details) const;
    // The last group of the generator with that monster team; an all-zero
    // group when none.
    SceneTransferDataDetail GetDetail(int generatorID, int monsterTeamID) const;
    // Whether the record has its lists (a full record) or is empty.
    bool HasLists() const { return m_HasLists; }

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
    engine::OrderedMap<int, DetailList> m_Detail;  // by generator id
    std::vector<int> m_ExploreEvent;
    // Shared with the battle mode of the stage.
    std::shared_ptr<std::vector<int>> m_ExtraBuffs;
    engine::OrderedMap<int, int> m_RandomVars;  // variable number -> value
    bool m_isEvent = false;

private:
    bool m_HasLists = false;
    std::shared_ptr<TeamData> m_EnemyTeamData;
    const SceneQueryRow* m_ScnenData = nullptr;
    EBattleTeamType m_PlayerTeam = eBBTT_None;
};
