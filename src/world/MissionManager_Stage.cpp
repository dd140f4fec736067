// The mission manager at the stage's end: the beaten groups, the status the
// stage saves and the completion report.
#include "battle/engine/record/BattleGroupData.h"
#include "core/EventKeys.h"
#include "core/Service.h"
#include "data/tables/SceneQueryTable.h"
#include "net/bridge/SendData.h"
#include "world/MissionManager.h"
#include "world/SceneStatusData.h"
#include "world/Adventure.h"
#include "world/TimeStage.h"
#include "world/field/IFieldStage.h"

namespace {

// The running stage's explore events; none outside a stage.
Adventure* StageAdventure() { return Service<IFieldStage>::Get().StageAdventure(); }

// The running stage's timer; none outside a stage.
TimeStage* StageTimer() { return Service<IFieldStage>::Get().StageTimer(); }

}  // namespace

// The destructor removes this same m_OnSaveSceneStatus, so the member has to stay unchanged from
// registration until the manager is gone.
MissionManager::MissionManager() {
    m_OnSaveSceneStatus =
        EventNote::Message<std::shared_ptr<SceneStatusData>>(this, &MissionManager::OnSaveSceneStatus);
    EventNote::Add(EventKeys::SAVE_SCENE_STATUS, m_OnSaveSceneStatus);
}

MissionManager::~MissionManager() { EventNote::Remove(EventKeys::SAVE_SCENE_STATUS, m_OnSaveSceneStatus); }

// Three ways to be complete, tried in order: no mission (id 0), time run out on a time-point
// scene, then the mission's own conditions. On other scenes a finished timer decides nothing here.
bool MissionManager::IsMissionComplete() const {
    if (m_CurrentMissionID == 0) return true;
    // A time-point scene is complete once its time is up.
    if (const TimeStage* timer = StageTimer(); timer != nullptr && timer->IsTimeUp()) {
        const SceneQueryRow* scene = Service<IFieldStage>::Get().StageScene();
        if (scene != nullptr && scene->IsTimePointSystem()) return true;
    }
    return CurrentMissionConditionsHold();
}

// Books a beaten group twice, as a count and in its generator's list. Beating group 7 of type 0
// from generator 3 two times leaves the count 2 under [0][7] and the list 7, 7 under [3][0].
void MissionManager::BattleSave(const TzTurnBattle::BattleGroupData& group) {
    const int type = static_cast<int>(group.m_battleGroupType);
    m_MissionKillMonsterTeam[type][group.m_battleGroup] += 1;
    m_KillMonsterTeams[group.m_generateID][type].push_back(group.m_battleGroup);
    UpdateUIMissionTargetAmount();
}

void MissionManager::OnSaveSceneStatus(std::shared_ptr<SceneStatusData> status) {
    if (!status) return;
    // The event is counted before the completion check below, so that check already sees it.
    if (status->m_EventID != 0) {
        m_TriggerEvents[status->m_EventID] += 1;
        UpdateUIMissionTargetAmount();
    }
    if (!IsMissionComplete()) return;
    // The cast drops the fraction: 83.9 seconds are kept as 83. Without a timer the earlier clear
    // time stays.
    if (const TimeStage* timer = StageTimer()) m_ClearTime = static_cast<int>(timer->SceneNowTimer());
    m_AllCumulativeScore = status->m_CumulativeScore;
}

void MissionManager::SendServerCompleteStage(const SceneQueryRow* scene, EMapType mapType) {
    if (scene == nullptr) return;
    // These scene kinds are tested before the map type, so they report the score alone, whichever
    // map they run on.
    if (scene->IsBattlePointSystem() || scene->IsTimePointSystem() || scene->m_sceneType == ESceneType::eST_FriendBattle) {
        SendData::luaExitNodeBattleData(m_AllCumulativeScore);
        m_HasMissionComplete = true;
        return;
    }
    // A battle map reports mission id 0 and passes null for the stars and trigger events.
    if (mapType == eEMT_Battle) {
        SendData::luaExitNodeStatus(0, m_MissionKillMonsterTeam, m_KillMonsterTeams, nullptr, nullptr, m_ClearTime,
                                    m_AllCumulativeScore);
        m_HasMissionComplete = true;
        return;
    }
    if (mapType == eEMT_Scene) {
        const Adventure* adventure = StageAdventure();
        if (scene->m_sceneType == ESceneType::eST_Explore && adventure != nullptr)
            SendData::luaSendExploreResult(adventure->AdvPrestige(), adventure->AdvRecordSelected());
        // Without a mission no exit status goes out, yet the stage is still marked complete below.
        if (m_CurrentMissionID != 0)
            SendData::luaExitNodeStatus(m_CurrentMissionID, m_MissionKillMonsterTeam, m_KillMonsterTeams,
                                        &m_SceneStars, &m_TriggerEvents, m_ClearTime, m_AllCumulativeScore);
        m_HasMissionComplete = true;
    }
}
