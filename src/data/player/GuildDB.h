#pragma once
// The store of the player's guild, its members, log and guild war. The data root makes it once and keeps it for the run;
// the server events fill it.
class GuildDB {
public:
    GuildDB() = default;
};
