#pragma once
// SpendReports: the gems a request spends, reported to analytics (the
// spent-credits event) once the server's answer to that very request has
// confirmed it, never with the request.
//
// The requests answered by the player's talent data (every "UIExpertPoint")
// and by the player's refine grid (every "UIHandleBuffRefine") are noted in
// the order they go out (SendData does it); the server answers them in that
// order, one batch each. A screen that sends a spending request adds its
// gems to the request just noted (Spend). The last row of an answer settles
// the oldest request waiting for that kind of answer (Answered): its gems are
// reported once, and a request that spent nothing is settled silently. So a
// second spend never overwrites the first, closing the screen loses nothing,
// and an answer reports only the request it belongs to.
//
// Process-wide (reset with the world); main thread only.
#include <cstddef>
#include <string>

class SpendReports {
public:
    enum class EAnswer { Expert, PlayerBuff };

    // A request answered by that kind of answer went out.
    static void Sent(EAnswer answer);
    // The request of that kind sent last spends `gems`, reported with `label`.
    // Nothing when none waits or gems < 1.
    static void Spend(EAnswer answer, int gems, const std::string& label);
    // An answer of that kind arrived whole: the oldest waiting request is settled.
    static void Answered(EAnswer answer);
    // Requests of that kind still waiting for their answer.
    static std::size_t Waiting(EAnswer answer);
};
