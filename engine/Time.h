#pragma once
// engine::Time: the frame clock. Advanced only by App::Step (seconds given by
// the test, or measured by the client's real-time loop).
//   time()                 scaled seconds since start-up (at the frame start)
//   deltaTime()            scaled seconds of this frame (fixedDeltaTime()
//                          inside FixedUpdate)
//   unscaledTime(), unscaledDeltaTime(), realtimeSinceStartup()
//   timeScale()            1 at start-up; 0 stops scaled time
//   frameCount()           frames stepped so far
namespace engine {

class Time {
public:
    static int frameCount();
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // values <= 0 are ignored
    static float fixedTime();
    static bool inFixedTimeStep();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    // True when the time scale is approximately 0 (scaled time stands still).
    static bool IsTimeScaleZero();

private:
    friend class App;
    friend struct TimeControl;
};

// Engine-internal driver of the clock (used by App).
struct TimeControl {
    static void BeginFrame(double unscaledSeconds);
    static bool NextFixedStep();  // advances fixed time by one step if due
    static void EndFixedSteps();
    // Advances fixed time by every step due (at most `most`), as that many
    // NextFixedStep calls would: for a frame with nothing to run in them.
    static void SkipFixedSteps(int most);
    static void Reset();
};

}  // namespace engine
