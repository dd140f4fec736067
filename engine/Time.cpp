#include "engine/Time.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Mathf.h"

namespace engine {

namespace {
struct TimeState {
    int frameCount = 0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    bool inFixed = false;
};
TimeState& S() {
    static TimeState s;
    return s;
}
// Takes, from f, a run of additions of d within f's binade at once, while
// each sum is at most `limit`, at most `most` of them; the number taken (0:
// none can be taken at once, and the caller adds one at a time). With f
// normal and on the grid of its binade (spacing u), f + d rounds to f plus
// the same multiple q of u for every f of the binade whose sum stays in it,
// unless d is an odd multiple of u/2 (a tie, which rounds by f's last
// bit): so n additions give f + n*q*u, to the bit, as long as the sum
// stays below the binade's end. `next` is f + d as added.
int TakeRunOfSteps(double& f, double d, double next, double limit, int most) {
    constexpr uint64_t kMantissa = (uint64_t{1} << 52) - 1;
    constexpr int64_t kEnd = int64_t{1} << 53;  // a binade's end, in its steps
    const uint64_t fb = std::bit_cast<uint64_t>(f), nb = std::bit_cast<uint64_t>(next), db = std::bit_cast<uint64_t>(d);
    const int exponent = static_cast<int>(fb >> 52);  // f > 0: no sign bit
    // f at least 2^-969 (its spacing a normal number), d normal, both finite.
    const int dExponent = static_cast<int>(db >> 52);
    if (!(f > 0.0) || !(d > 0.0) || exponent <= 53 || exponent >= 0x7ff || dExponent == 0 || dExponent >= 0x7ff ||
        (nb >> 52) != fb >> 52)
        return 0;
    // A tie: d's lowest bit is u/2 (u = 2^(exponent - 1075)).
    const uint64_t dMantissa = (db & kMantissa) | (uint64_t{1} << 52);
    if (std::countr_zero(dMantissa) == exponent - 1 - dExponent) return 0;
    const auto m = static_cast<int64_t>((fb & kMantissa) | (uint64_t{1} << 52));
    const int64_t q = static_cast<int64_t>((nb & kMantissa) | (uint64_t{1} << 52)) - m;
    if (q == 0) return most;  // f + d rounds to f: the additions leave it as it is
    const double perStep = std::bit_cast<double>(static_cast<uint64_t>(2098 - exponent) << 52);  // 1/u
    const double limitSteps = limit * perStep;  // exact: a power of two
    const int64_t last = limitSteps < static_cast<double>(kEnd - 1) ? static_cast<int64_t>(limitSteps) : kEnd - 1;
    const int64_t n = std::min<int64_t>(most, (last - m) / q);
    if (n <= 0) return 0;
    const double u = std::bit_cast<double>(static_cast<uint64_t>(exponent - 52) << 52);
    f = static_cast<double>(m + n * q) * u;  // exact: fewer than 53 bits, times a power of two
    return static_cast<int>(n);
}
}  // namespace

int Time::frameCount() { return S().frameCount; }
float Time::time() { return static_cast<float>(S().inFixed ? S().fixedTime : S().time); }
double Time::timeAsDouble() { return S().inFixed ? S().fixedTime : S().time; }
float Time::deltaTime() { return static_cast<float>(S().inFixed ? S().fixedDeltaTime : S().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(S().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
double Time::realtimeSinceStartupAsDouble() { return S().realtime; }
float Time::fixedDeltaTime() { return static_cast<float>(S().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) S().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
bool Time::inFixedTimeStep() { return S().inFixed; }
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = scale > 0.0f ? scale : 0.0f; }
bool Time::IsTimeScaleZero() { return Mathf::Approximately(S().timeScale, 0.0f); }

void TimeControl::BeginFrame(double unscaledSeconds) {
    TimeState& s = S();
    if (!(unscaledSeconds > 0.0)) unscaledSeconds = 0.0;
    ++s.frameCount;
    s.unscaledDeltaTime = unscaledSeconds;
    s.deltaTime = unscaledSeconds * s.timeScale;
    s.time += s.deltaTime;
    s.unscaledTime += unscaledSeconds;
    s.realtime += unscaledSeconds;
}

bool TimeControl::NextFixedStep() {
    TimeState& s = S();
    // A little slack (10 us) so that float step sizes that add up to whole
    // fixed steps give those steps (five steps of 0.02 fit into 0.1 seconds).
    if (s.fixedTime + s.fixedDeltaTime <= s.time + 1e-5) {
        s.fixedTime += s.fixedDeltaTime;
        s.inFixed = true;
        return true;
    }
    s.inFixed = false;
    return false;
}

void TimeControl::EndFixedSteps() { S().inFixed = false; }

void TimeControl::SkipFixedSteps(int most) {
    TimeState& s = S();
    // The steps NextFixedStep would take, one addition at a time, taken a
    // run at a time where their sums are known to the bit.
    const double limit = s.time + 1e-5;
    for (int left = most; left > 0;) {
        const double next = s.fixedTime + s.fixedDeltaTime;
        if (!(next <= limit)) break;
        const int run = TakeRunOfSteps(s.fixedTime, s.fixedDeltaTime, next, limit, left);
        if (run > 0) {
            left -= run;
        } else {
            s.fixedTime = next;
            --left;
        }
    }
    s.inFixed = false;
}

void TimeControl::Reset() { S() = TimeState{}; }

}  // namespace engine
