#pragma once
// The field missions of the current stage and the character's mission
// states: the mission the stage runs, the stage's star-target counts, the
// states the server reports (kept in the mission store) and the newly
// reached map. Held by the character manager.
//
// The mission conditions of a stage are judged with the field world's
// mission judger (world/scene/MissionJudger).
#include <cstdint>

#include "data/tables/ESceneInfoTargetType.h"
#include "engine/OrderedMap.h"

class MissionDB;
class MissionQueryRow;

class MissionManager {
public:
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

private:
    static MissionDB* Store();

    int m_CurrentMissionID = 0;
    engine::OrderedMap<ESceneInfoTargetType, int> m_SceneStars;
};
