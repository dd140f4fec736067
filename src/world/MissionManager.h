#pragma once
// The field missions of the current stage and the character's mission
// states: the mission the stage runs, the stage's star-target counts, the
// states the server reports (kept in the mission store) and the newly
// reached map. Held by the character manager.
//
// The mission conditions of a stage are judged with the field world's
// mission judger (world/scene/MissionJudger).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/EventNote.h"
#include "data/tables/ESceneInfoTargetType.h"
#include "engine/OrderedMap.h"
#include "data/tables/ETextIndex.h"
#include "world/scene/MissionJudger.h"
#include "world/scene/SceneCommonTool.h"

class MissionDB;
class MissionQueryRow;
class SceneQueryRow;
class SceneStatusData;

namespace TzTurnBattle {
class BattleGroupData;
}

class MissionManager {
public:
    // Records the stage status raised with "SAVE_SCENE_STATUS" while it lives.
    MissionManager();
    ~MissionManager();
    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    // The mission of the current stage; 0 when none.
    int CurrentMissionID() const { return m_CurrentMissionID; }
    bool IsMissionDataExist() const { return m_CurrentMissionID != 0; }
    void ClearCurrentMissionInfo();
    void SetCurrentMissionInfo(int missionID) { m_CurrentMissionID = missionID; }
    // The mission row of the current mission; null when none or unknown.
    const MissionQueryRow* CurrentMissionData() const;
    // The accept and finish dialog groups of the current mission; 0 none.
    int GetAcceptDialogID() const;
    int GetFinishDialogID() const;

    // A mission's status as the server reports it, into the mission store.
    void UpdateMissionData(int missionID, int state);
    // The stored status (EMissionStatus); eMS_Invalid when none.
    int GetMissionState(int missionID) const;

    // The newly reached map, kept in the mission store; 0 when none.
    void SetNextTransportID(int id);
    int GetNextTransportID() const;

    // A star-target value of the current stage: used items, deaths and
    // unique spells add up (from 0); other kinds store the value.
    void AddSceneStar(ESceneInfoTargetType type, int value);
    int GetSceneStar(ESceneInfoTargetType type) const;

    // ---- judged states (MissionManager_Judge.cpp) ----
    // A mission's status: the stored one, else eMS_Open when its accept
    // conditions hold, else eMS_Invalid (also for a mission without a row).
    int CheckSceneShow(int missionID) const;
    // Whether one of the scene's missions is complete; false without missions.
    bool CheckStageComplete(int sceneID) const;
    // False when one of the scene's missions is invalid; true otherwise.
    bool CheckStageMission(int sceneID) const;
    // The current mission's targets, one per completion condition: their
    // texts and amounts; how many hold now.
    std::vector<ETextIndex> GetMissionTargetTextIndex();
    std::vector<int> GetMaxMissionTargetAmount();
    int GetTargetCompleteAmount() const;
    // When the count of targets that hold has changed, the map overlay shows
    // it ("Couldn't find map scene UI!!" without one).
    void UpdateUIMissionTargetAmount();
    // The avatar has entered a trigger volume of the stage.
    void EnterArea(int triggerPointNo);
    bool HasEnteredArea(int triggerPointNo) const;
    // How often the stage has run a world event.
    int TriggerEventTimes(int eventNo) const;

    // ---- the stage's end (MissionManager_Stage.cpp) ----
    // True without a current mission, or on a time-point scene once the
    // stage's time is up; else when every completion condition of the
    // current mission holds (never for a mission without a row).
    bool IsMissionComplete() const;
    // Whether the stage completion was sent.
    bool HasMissionComplete() const { return m_HasMissionComplete; }
    // A beaten monster group: its kill by team type and by generator.
    void BattleSave(const TzTurnBattle::BattleGroupData& group);
    // "SAVE_SCENE_STATUS": a world event that ran is counted; with the
    // mission complete the stage timer's time (the clear time) and the score
    // are kept for the report.
    void OnSaveSceneStatus(std::shared_ptr<SceneStatusData> status);
    // The stage completion the server hears: the damage total alone on
    // battle-point, time-point and friend-battle scenes; the exit status
    // with the kills on battle maps (mission 0, no stars or events) and on
    // field maps (the explore result first on explore scenes, then the
    // current mission's status when there is one).
    void SendServerCompleteStage(const SceneQueryRow* scene, EMapType mapType);

    const engine::OrderedMap<int, engine::OrderedMap<int, int>>& MissionKillMonsterTeam() const {
        return m_MissionKillMonsterTeam;
    }
    int CumulativeScore() const { return m_AllCumulativeScore; }

private:
    static MissionDB* Store();
    bool CurrentMissionConditionsHold() const;

    MissionJudger m_Judger;
    engine::OrderedMap<int, bool> m_EnteredAreas;
    int m_TargetCompleteAmount = 0;

    bool m_HasMissionComplete = false;
    int m_AllCumulativeScore = 0;
    int m_ClearTime = 0;
    engine::OrderedMap<int, engine::OrderedMap<int, int>> m_MissionKillMonsterTeam;
    engine::OrderedMap<int, engine::OrderedMap<int, std::vector<int>>> m_KillMonsterTeams;
    engine::OrderedMap<int, int> m_TriggerEvents;
    EventNote::Message<std::shared_ptr<SceneStatusData>> m_OnSaveSceneStatus;

    int m_CurrentMissionID = 0;
    engine::OrderedMap<ESceneInfoTargetType, int> m_SceneStars;
};
