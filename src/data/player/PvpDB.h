#pragma once
// The store of PvP state and the arena review cache. The data root makes it once and keeps it for the run;
// the server events fill it.
class PvpDB {
public:
    PvpDB() = default;
};
