#pragma once
// The store of the daily activities: points per activity and the rewards taken. The data root makes it once and keeps it for the run;
// the server events fill it.
class DailyActivityDB {
public:
    DailyActivityDB() = default;
};
