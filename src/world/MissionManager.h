#pragma once
// The field missions of the current stage and the character's mission
// states: the mission the stage runs, the stage's star-target counts, the
// states the server reports (kept in the mission store) and the newly
// reached map. Held by the character manager.
//
// Built here: what the server receivers use. The mission conditions and
// rewards of a stage come with the field world.
#include <cstdint>

#include "data/tables/ESceneInfoTargetType.h"
#include "engine/OrderedMap.h"

class MissionDB;

class MissionManager {
public:
    // The mission of the current stage; 0 when none.
    int CurrentMissionID() const { return m_CurrentMissionID; }
    bool IsMissionDataExist() const { return m_CurrentMissionID != 0; }
    void ClearCurrentMissionInfo();
    void SetCurrentMissionInfo(int missionID) { m_CurrentMissionID = missionID; }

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
