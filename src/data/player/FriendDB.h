#pragma once
// The store of friends, friend requests, passers-by and friend raids. The data root makes it once and keeps it for the run;
// the server events fill it.
class FriendDB {
public:
    FriendDB() = default;
};
