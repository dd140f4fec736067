#pragma once
// One extra buff that a critical hit may give its attacker.
struct AttachBuffData {
    AttachBuffData() = default;
    AttachBuffData(int prob, int buffID, int turn) : Prob(prob), BuffID(buffID), Turn(turn) {}

    int Prob = 0;  // percent
    int BuffID = 0;
    int Turn = 0;  // turns
};
