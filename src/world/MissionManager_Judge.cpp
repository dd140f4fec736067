// The mission manager's judged states: a mission's status from the store or
// its accept conditions, a scene's missions, the current mission's targets
// and its completion by its completion conditions.
#include "core/Service.h"
#include "data/player/MissionDB.h"
#include "data/tables/MissionQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "world/MissionManager.h"
#include "world/scene/ISceneScreens.h"

// A stored status wins, and the accept conditions are judged only when the store gives
// eMS_Invalid, which also stands for nothing stored.
int MissionManager::CheckSceneShow(int missionID) const {
    const int stored = GetMissionState(missionID);
    if (stored != eMS_Invalid) return stored;
    const MissionQueryTable* table = QueryDB::Mission();
    const MissionQueryRow* row = table != nullptr ? table->GetDataByID(missionID) : nullptr;
    if (row == nullptr) return eMS_Invalid;
    return m_Judger.CheckAcceptConditions(row->m_acceptCondition) ? eMS_Open : eMS_Invalid;
}

bool MissionManager::CheckStageComplete(int sceneID) const {
    const MissionQueryTable* table = QueryDB::Mission();
    const MissionQueryTable::SceneMissions* missions = table != nullptr ? table->GetSceneMissions(sceneID) : nullptr;
    if (missions == nullptr) return false;
    // The key of each entry is the mission id. Accept conditions yield eMS_Open at best, so a
    // complete status can come only from the store.
    for (const auto& entry : *missions)
        if (CheckSceneShow(entry.first) == eMS_Complete) return true;
    return false;
}

bool MissionManager::CheckStageMission(int sceneID) const {
    const MissionQueryTable* table = QueryDB::Mission();
    const MissionQueryTable::SceneMissions* missions = table != nullptr ? table->GetSceneMissions(sceneID) : nullptr;
    // A scene without missions passes here, while CheckStageComplete gives false for it. A mission
    // that is not stored also passes once its accept conditions hold.
    if (missions == nullptr) return true;
    for (const auto& entry : *missions)
        if (CheckSceneShow(entry.first) == eMS_Invalid) return false;
    return true;
}

// Follows the order of m_finishCondition, as GetMaxMissionTargetAmount does, so the same index in
// both lists means the same target. Both are empty without a mission row.
std::vector<ETextIndex> MissionManager::GetMissionTargetTextIndex() {
    std::vector<ETextIndex> texts;
    if (const MissionQueryRow* row = CurrentMissionData())
        for (const ComplexData& entry : row->m_finishCondition)
            texts.push_back(m_Judger.GetTargetTextIndex(entry.parameters));
    return texts;
}

std::vector<int> MissionManager::GetMaxMissionTargetAmount() {
    std::vector<int> amounts;
    if (const MissionQueryRow* row = CurrentMissionData())
        for (const ComplexData& entry : row->m_finishCondition)
            amounts.push_back(m_Judger.GetTargetMaxAmount(entry.parameters));
    return amounts;
}

int MissionManager::GetTargetCompleteAmount() const {
    const MissionQueryRow* row = CurrentMissionData();
    if (row == nullptr) return 0;
    int done = 0;
    for (const ComplexData& entry : row->m_finishCondition)
        if (m_Judger.CheckComplete(entry.parameters)) ++done;
    return done;
}

void MissionManager::UpdateUIMissionTargetAmount() {
    if (!IsMissionDataExist()) return;
    const int done = GetTargetCompleteAmount();
    // The last count starts at 0 and is cleared to 0 with the stage, so nothing is sent to the
    // screen until a first target holds. A count that falls again is shown too.
    if (done == m_TargetCompleteAmount) return;
    // Kept before the screen is asked, so a missing screen is logged once per change and not on
    // every call.
    m_TargetCompleteAmount = done;
    if (!Service<ISceneScreens>::Get().UpdateMissionNum(done)) engine::Log::Error("Couldn't find map scene UI!!");
}

// Stops at the first condition that fails. A row with an empty condition list gives true, but a
// missing row gives false.
bool MissionManager::CurrentMissionConditionsHold() const {
    const MissionQueryRow* row = CurrentMissionData();
    if (row == nullptr) return false;
    for (const ComplexData& entry : row->m_finishCondition)
        if (!m_Judger.CheckComplete(entry.parameters)) return false;
    return true;
}

void MissionManager::EnterArea(int triggerPointNo) {
    // Recorded before the recount, so a condition that reads HasEnteredArea already sees this
    // area. Only the key matters; the stored true is never read, and entering again changes
    // nothing.
    m_EnteredAreas.insert_or_assign(triggerPointNo, true);
    UpdateUIMissionTargetAmount();
}

bool MissionManager::HasEnteredArea(int triggerPointNo) const { return m_EnteredAreas.get(triggerPointNo) != nullptr; }

int MissionManager::TriggerEventTimes(int eventNo) const {
    const int* times = m_TriggerEvents.get(eventNo);
    return times != nullptr ? *times : 0;
}
