#pragma once
// Answers the server's update flags kept in the character record's update
// flag word: each known flag that is set is reported to the scripts and
// cleared; other bits are left alone.
class PlayerUpdateFlagManager {
public:
    // Achievement (bit 1) first, then daily activity (bit 2).
    static void UpdateFlag();
};
