#pragma once
// The store of the character's mission states. The data root makes it once
// and keeps it for the run; the mission manager fills it.
class MissionDB {
public:
    MissionDB() = default;
};
