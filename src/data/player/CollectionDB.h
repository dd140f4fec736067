#pragma once
// The store of hero comments, likes and ratings. The data root makes it once and keeps it for the run;
// the server events fill it.
class CollectionDB {
public:
    CollectionDB() = default;
};
