#pragma once
// The store of the expedition state. The data root makes it once and keeps it for the run;
// the server events fill it.
class ExpeditionDB {
public:
    ExpeditionDB() = default;
};
