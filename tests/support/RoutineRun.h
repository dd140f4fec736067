#pragma once
// Frames stepped and routines run to their end, the way the loader and bundle
// tests drive the engine.
#include <any>
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace tztest {

// Steps frames of frameSeconds until the predicate holds, at most maxFrames;
// beforeFrame, when given, runs before each frame (a wait for network
// activity). True when it held.
bool StepFramesUntil(const std::function<bool()>& done, int maxFrames, float frameSeconds,
                     const std::function<void()>& beforeFrame = {});

// Starts the routine on the host, steps frames with stepUntil until it ended
// and gives its last value; a routine that does not end fails the test.
std::any RunRoutine(engine::Component& host, engine::Routine routine,
                    const std::function<bool(const std::function<bool()>&)>& stepUntil);

}  // namespace tztest
