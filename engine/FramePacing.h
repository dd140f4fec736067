#pragma once
// engine::FramePacing: whether the main loop (App::Run) waits out the next
// frame's time. A frame is paced only when the one before it was idle: after
// a frame that told StepReady(), asked for a scene load or left a tracked
// operation that moves on by itself (AsyncOperation::StepsOnByItself: an
// asset read from a loaded bundle, a scene load let through), the next frame
// runs at once; otherwise it waits out its time, and that wait ends early
// when a transfer in flight ends or a descriptor a wait source watches is
// ready (a game socket with a reply to read). This holds for every load, the start-up's
// and each later one (a scene, a stage entry, a screen with its preload):
// while a step is ready the frames run at once, and once nothing loads they
// are paced again. Stepped frames (App::Step) are not paced.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class FramePacing {
public:
    // A step is ready for the next frame (a loading step that waits a frame
    // for its next part, not for a transfer, a time or the player): that
    // frame runs at once. It holds for the next frame only; told between
    // frames it counts for the frame that follows. ResetWorld clears it.
    static void StepReady();
    // Whether the next frame runs at once: StepReady() was told since the
    // last frame began, a scene load waits for the next frame, or a tracked
    // operation moves on by itself at its next step. Only loads tell these:
    // a frame of play with nothing loading waits out its time.
    static bool IsStepReady();

    // A descriptor the idle wait watches besides the transfers in flight:
    // the wait ends once it is readable (or, with `writable`, writable).
    struct Watch {
        int fd = -1;
        bool writable = false;
    };
    // A source of readiness for the idle wait, asked before each paced
    // frame's wait: it adds the descriptors whose readiness ends that wait
    // early (the next frame then runs as soon as one is ready), or returns
    // true when its next step has something at once (that frame then does
    // not wait). Sources are program wiring, not world state: they survive
    // ResetWorld. Setting a name again replaces its source.
    using WaitSource = std::function<bool(std::vector<Watch>&)>;
    static void SetWaitSource(const std::string& name, WaitSource source);
    static void RemoveWaitSource(const std::string& name);
    // The idle wait of a paced frame: until `deadline`, ended early by a
    // transfer's end or a watched descriptor's readiness; no wait at all
    // when a source has its step ready. For the main loop.
    static void WaitIdle(std::chrono::steady_clock::time_point deadline);
};

}  // namespace engine
