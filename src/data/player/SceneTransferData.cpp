/*
 * Builds the record of a stage node and keeps its monster groups in lists filed by generator id.
 * The full constructors create empty lists and maps while default-made records leave them absent,
 * so methods that reach into them test for presence first. Lookups hand out copies: changing one
 * leaves the record as it was, and RemoveDetail finds an entry by value.
 */
#include "data/player/SceneTransferData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"

SceneTransferDataDetail::SceneTransferDataDetail(int monsterTeamID, EMonsterTeamType monsterTeamType, int isBornElite)
    : m_MonsterTeamID(monsterTeamID),
      m_MonsterTeamType(monsterTeamType),
      m_IsBornElite(isBornElite),
      m_DropGold(std::vector<int>{}),
      m_DropItem(engine::OrderedMap<int, int>{}) {}

void SceneTransferDataDetail::AddDropGold(int gold) {
    if (m_DropGold) m_DropGold->push_back(gold);
}

int SceneTransferDataDetail::GetDropGold() const {
    int sum = 0;
    if (m_DropGold)
        for (int gold : *m_DropGold) sum += gold;
    return sum;
}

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
      m_Detail(engine::OrderedMap<int, DetailList>{}),
      m_ExploreEvent(std::vector<int>{}),
      m_ExtraBuffs(std::vector<int>{}),
      m_RandomVars(engine::OrderedMap<int, int>{}),
      m_isEvent(isEvent),
      m_EnemyTeamData(std::move(enemyTeam)),
      m_PlayerTeam(playerTeam) {
    // A null table and an unknown node both end in the logged error; the record is still built,
    // with ScnenData() null.
    const SceneQueryTable* scenes = QueryDB::Scene();
    m_ScnenData = scenes != nullptr ? scenes->FindDataByID(nodeID) : nullptr;
    if (m_ScnenData == nullptr) engine::Log::Error("場景表找不到:" + std::to_string(nodeID));
}

void SceneTransferData::AddDataDetial(int generateID, const SceneTransferDataDetail& detail) {
    if (!m_Detail) return;
    (*m_Detail)[generateID].push_back(detail);
}

bool SceneTransferData::GetSceneTransferDataDetails(int generateID, DetailList& details) const {
    if (m_Detail)
        if (const DetailList* list = m_Detail->get(generateID)) {
            details = *list;
            return true;
        }
    details.clear();
    return false;
}

bool SceneTransferDataDetail::operator==(const SceneTransferDataDetail& other) const {
    // An absent drop list does not equal an empty one, even when both sum to 0.
    return m_MonsterTeamID == other.m_MonsterTeamID && m_MonsterTeamType == other.m_MonsterTeamType &&
           m_IsBornElite == other.m_IsBornElite && m_DropGold == other.m_DropGold && m_DropItem == other.m_DropItem;
}

bool SceneTransferData::RemoveDetail(int generateID, const SceneTransferDataDetail& detail) {
    if (!m_Detail) return false;
    DetailList* list = m_Detail->get(generateID);
    if (list == nullptr) return false;
    auto it = std::find(list->begin(), list->end(), detail);
    if (it == list->end()) return false;
    // Of two equal groups the second stays. The generator keeps its list even when this empties
    // it, so GetSceneTransferDataDetails then returns true with no details.
    list->erase(it);
    return true;
}

SceneTransferDataDetail SceneTransferData::GetDetail(int generateID, int monsterTeamID) const {
    // Searches from the back: with teams 7, 9, 7 added in that order, asking for 7 gives the
    // third.
    if (m_Detail)
        if (const DetailList* list = m_Detail->get(generateID))
            for (auto it = list->rbegin(); it != list->rend(); ++it)
                if (it->m_MonsterTeamID == monsterTeamID) return *it;
    return SceneTransferDataDetail{};
}
