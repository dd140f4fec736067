#include "engine/Time.h"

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
    for (int step = 0; step < most && s.fixedTime + s.fixedDeltaTime <= s.time + 1e-5; ++step)
        s.fixedTime += s.fixedDeltaTime;
    s.inFixed = false;
}

void TimeControl::Reset() { S() = TimeState{}; }

}  // namespace engine
