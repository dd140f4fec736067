#pragma once
// engine::FramePacing: whether the main loop (App::Run) waits out the next
// frame's time. A frame is paced only when the one before it was idle: after
// a frame that told StepReady(), asked for a scene load or left a tracked
// operation that moves on by itself (AsyncOperation::StepsOnByItself: an
// asset read from a loaded bundle, a scene load let through), the next frame
// runs at once; otherwise it waits out its time, and that wait ends early
// when a transfer in flight ends. This holds during the start-up only
// (EndStartUp). Stepped frames (App::Step) are not paced.

namespace engine {

class FramePacing {
public:
    // A step is ready for the next frame (a loading step that waits a frame
    // for its next part, not for a transfer, a time or the player): that
    // frame runs at once. It holds for the next frame only; told between
    // frames it counts for the frame that follows. ResetWorld clears it.
    static void StepReady();
    // Whether the next frame runs at once: while the start-up runs,
    // StepReady() was told since the last frame began, a scene load waits for
    // the next frame, or a tracked operation moves on by itself at its next
    // step.
    static bool IsStepReady();
    // The start-up runs from a world reset until EndStartUp(), which the
    // start-up's last step calls: from then on every frame of the main loop
    // waits out its time, so the game itself runs at its frame rate however
    // much it loads; only the frames of a scene load pending when the next
    // frame begins (the one the last step asks for, the first scene after
    // the start-up) still run at once, until it is through.
    static void EndStartUp();
};

}  // namespace engine
