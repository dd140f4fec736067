/*
 * Holds the current stage's mission id and star values itself, and passes mission states and the
 * next transport id on to the MissionDB. Store() looks that database up on each call; without one,
 * writes are dropped and reads give eMS_Invalid or 0. Dialog ids come from the current mission's
 * table row, so they are 0 until SetCurrentMissionInfo has set a mission.
 */
#include "world/MissionManager.h"

#include "data/player/DB.h"
#include "data/player/MissionDB.h"
#include "data/tables/MissionQueryTable.h"
#include "data/tables/QueryDB.h"

MissionDB* MissionManager::Store() { return DB::instance() != nullptr ? DB::instance()->MissionDB() : nullptr; }

// Resets only the stage's own data; the mission states and NextTransportID in the MissionDB are
// kept.
void MissionManager::ClearCurrentMissionInfo() {
    m_CurrentMissionID = 0;
    m_SceneStars.clear();
    m_HasMissionComplete = false;
    m_AllCumulativeScore = 0;
    m_ClearTime = 0;
    m_MissionKillMonsterTeam.clear();
    m_KillMonsterTeams.clear();
    m_TriggerEvents.clear();
    m_EnteredAreas.clear();
    m_TargetCompleteAmount = 0;
}

void MissionManager::UpdateMissionData(int missionID, int state) {
    if (MissionDB* store = Store()) store->UpdateMissionData(missionID, state);
}

int MissionManager::GetMissionState(int missionID) const {
    const MissionDB* store = Store();
    return store != nullptr ? store->GetMissionState(missionID) : eMS_Invalid;
}

void MissionManager::SetNextTransportID(int id) {
    if (MissionDB* store = Store()) store->NextTransportID = id;
}

int MissionManager::GetNextTransportID() const {
    const MissionDB* store = Store();
    return store != nullptr ? store->NextTransportID : 0;
}

void MissionManager::AddSceneStar(ESceneInfoTargetType type, int value) {
    // Values 1 and then 2 give 3 for the three counted types, but 2 for any other type.
    switch (type) {
        case ESceneInfoTargetType::eSITT_UseItem:
        case ESceneInfoTargetType::eSITT_DieTimes:
        case ESceneInfoTargetType::eSITT_UseUniqueSpell: m_SceneStars[type] += value; break;
        default: m_SceneStars.insert_or_assign(type, value); break;
    }
}

int MissionManager::GetSceneStar(ESceneInfoTargetType type) const {
    const int* value = m_SceneStars.get(type);
    return value != nullptr ? *value : 0;
}

const MissionQueryRow* MissionManager::CurrentMissionData() const {
    if (m_CurrentMissionID == 0) return nullptr;
    const MissionQueryTable* table = QueryDB::Mission();
    return table != nullptr ? table->GetDataByID(m_CurrentMissionID) : nullptr;
}

int MissionManager::GetAcceptDialogID() const {
    const MissionQueryRow* row = CurrentMissionData();
    return row != nullptr ? row->m_acceptDialog : 0;
}

int MissionManager::GetFinishDialogID() const {
    const MissionQueryRow* row = CurrentMissionData();
    return row != nullptr ? row->m_finishDialog : 0;
}
