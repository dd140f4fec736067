/*
 * Fills the record of a node entry and answers questions about its monster groups. The full
 * constructor looks up the scene row and turns the lists on; groups are then added under their
 * generator id. Readers get copies of the groups, so changing a result leaves the record as it
 * was.
 */
#include "world/SceneTransferData.h"

#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"

SceneTransferData::SceneTransferData(int nodeID, ESceneType sceneType, int bornPointNo, int missionID, int friendID,
                                     int gold, int var1, int bonusIndex, bool isEvent, EBattleTeamType playerTeam,
                                     std::shared_ptr<TeamData> enemyTeam)
    : m_NodeID(nodeID),
      m_SceneType(sceneType),
      m_BornPointNo(bornPointNo),
      m_MissionID(missionID),
      m_FriendID(friendID),
      m_Gold(gold),
      m_Var1(var1),
      m_BonusIndex(bonusIndex),
      m_ExtraBuffs(std::make_shared<std::vector<int>>()),
      m_isEvent(isEvent),
      m_HasLists(true),
      m_EnemyTeamData(std::move(enemyTeam)),
      m_PlayerTeam(playerTeam) {
    // A missing table and a missing row end alike: the pointer stays null and the error is logged,
    // but the record is still built, so users of ScnenData() must check for null.
    const SceneQueryTable* scenes = QueryDB::Scene();
    m_ScnenData = scenes != nullptr ? scenes->GetDataByID(nodeID) : nullptr;
    if (m_ScnenData == nullptr) engine::Log::Error("場景表找不到:" + std::to_string(nodeID));
}

void SceneTransferData::AddDataDetial(int generatorID, const SceneTransferDataDetail& detail) {
    if (m_HasLists) m_Detail[generatorID].push_back(detail);
}

bool SceneTransferData::GetSceneTransferDataDetails(int generatorID, DetailList& details) const {
    if (const DetailList* list = m_Detail.get(generatorID)) {
        details = *list;
        return true;
    }
    details.clear();
    return false;
}

SceneTransferDataDetail SceneTransferData::GetDetail(int generatorID, int monsterTeamID) const {
    // Searches from the back, so of two groups with the same team the one added later is returned.
    if (const DetailList* list = m_Detail.get(generatorID))
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (it->m_MonsterTeamID == monsterTeamID) return *it;
    return SceneTransferDataDetail();
}
