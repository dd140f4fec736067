/*
 * Steps the engine frame by frame until a condition holds, and builds on that to run a routine to
 * its end and hand back its value.
 */
#include "support/RoutineRun.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/App.h"

namespace tztest {

bool StepFramesUntil(const std::function<bool()>& done, int maxFrames, float frameSeconds,
                     const std::function<void()>& beforeFrame) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (beforeFrame) beforeFrame();
        engine::App::Step(frameSeconds);
    }
    // Checks once more, so a condition met by the last frame still counts.
    return done();
}

std::any RunRoutine(engine::Component& host, engine::Routine routine,
                    const std::function<bool(const std::function<bool()>&)>& stepUntil) {
    // Result and flag are shared with the wrapper, which may still be suspended after this
    // function gives up and returns.
    auto result = std::make_shared<std::any>();
    auto finished = std::make_shared<bool>(false);
    auto wrapper = [](engine::Routine r, std::shared_ptr<std::any> out, std::shared_ptr<bool> end) -> engine::Routine {
        *out = co_await std::move(r);
        *end = true;
    };
    host.StartRoutine(wrapper(std::move(routine), result, finished));
    EXPECT_TRUE(stepUntil([&] { return *finished; })) << "the routine did not end";
    return *result;
}

}  // namespace tztest
