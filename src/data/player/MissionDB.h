#pragma once
// The store of the character's mission states and the newly reached map the
// world map has yet to show. The data root makes it once and keeps it for
// the run; the mission manager fills it.
#include <cstdint>

#include "engine/OrderedMap.h"

// A mission's status.
enum EMissionStatus : std::int32_t {
    eMS_Invalid = -1,
    eMS_Complete = 1,
    eMS_Open = 2,
    eMS_NotAccept = 3,
};

class MissionDB {
public:
    MissionDB() = default;

    // Stores a mission's status, replacing the one held.
    void UpdateMissionData(int missionID, int state) { m_Missions.insert_or_assign(missionID, state); }
    // The stored status; eMS_Invalid when none is stored.
    int GetMissionState(int missionID) const {
        const int* state = m_Missions.get(missionID);
        return state != nullptr ? *state : eMS_Invalid;
    }
    const engine::OrderedMap<int, int>& Missions() const { return m_Missions; }

    // The newly reached map (transport id) the world map shows; 0 none.
    int NextTransportID = 0;

private:
    engine::OrderedMap<int, int> m_Missions;
};
