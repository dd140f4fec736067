#pragma once
// engine::App: owns the world and steps frames.
//
// One frame (App::Step), in order:
//   1. time advances (Time, and the virtual Clock) by the stepped seconds;
//      the audio stage (mixers and playing sources, engine/audio/Audio.h)
//   2. scene loads requested since the last frame; tracked async operations step
//   3. input stage: every input hook (e.g. the UI toolkit's pointer and keys)
//   4. Start of components added before this point that have not started
//   5. fixed steps: FixedUpdate as many times as the scaled time allows
//   6. Update
//   7. routine stage: due Invoke timers, then waiting routines
//   8. LateUpdate
//   9. render: every camera draws (engine/rendering/Camera.h)
//  10. end-of-frame routines
//  11. deferred destroys
// Between frames tests may act freely; ResetWorld gives a fresh world.
#include <functional>
#include <string>

namespace engine {

enum class FrameStage { Idle, Loading, Input, Start, Fixed, Update, Routines, Animation, LateUpdate, Render, GUI, EndOfFrame, Destroy };

class App {
public:
    // Registers a function that puts one piece of process-wide state back to
    // its start-up value. Registered once; run by every ResetWorld().
    static void RegisterReset(std::function<void()> reset);
    // Puts the whole process back to a fresh world: every registered reset runs,
    // most recently registered first; then the engine's own world goes (every
    // scene and object, without lifecycle calls), time, clock, layers, scene
    // sources and the quit/pause flags start over.
    static void ResetWorld();

    // Steps one frame that lasted `seconds` of unscaled time.
    static void Step(float seconds);
    // Steps `frames` frames of `seconds` each.
    static void StepFrames(int frames, float seconds);
    // The client's main loop: real time (system clock on), a frame every
    // 1/frameRate seconds, until Quit(), a quit request, or `maxFrames`
    // frames have been stepped (negative: no limit). A quit request or the
    // frame limit ends the loop through Quit(). While it runs, the bundle
    // cache's due batch is made durable in the wait before a paced frame
    // (see engine::FramePacing), not at the end of a frame that runs at once.
    static void Run(float frameRate, int maxFrames = -1);
    // Asks the main loop to quit after the current frame. Safe to call from a
    // signal handler (it only sets a flag).
    static void RequestQuit();
    // Whether a quit was asked for and the main loop has not taken it yet.
    static bool IsQuitRequested();

    static FrameStage stage();
    static bool isPlaying() { return true; }

    // Named input hooks run in the input stage of every frame, in the order
    // first added. Adding a name again replaces that hook. Hooks are program
    // wiring, not world state: they survive ResetWorld, so they must reach
    // engine objects only through Refs or lookups.
    static void SetInputHook(const std::string& name, std::function<void()> hook);
    static void RemoveInputHook(const std::string& name);

    // OnApplicationQuit on every live component, then the quit flag is set.
    static void Quit();
    static bool IsQuitting();
    // Destroys every scene object (with OnDisable/OnDestroy), after Quit.
    static void Shutdown();
    // OnApplicationPause(paused) on every live component of an active object,
    // when the state changes.
    static void SetPaused(bool paused);
    static bool IsPaused();
};

}  // namespace engine
