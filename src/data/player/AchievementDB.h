#pragma once
// The store of achievements of the character and their progress. The data root makes it once and keeps it for the run;
// the server events fill it.
class AchievementDB {
public:
    AchievementDB() = default;
};
