#pragma once
// The store of item mall goods and shelves, gacha, welfare and the in-app products. The data root makes it once and keeps it for the run;
// the server events fill it.
class ItemmallData {
public:
    ItemmallData() = default;
};
