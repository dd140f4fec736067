#include "engine/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/App.h"

using engine::App;
using engine::Time;

TEST(TimeTest, StepAdvancesScaledAndUnscaledTime) {
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    App::Step(0.5f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    Time::SetTimeScale(2.0f);
    App::Step(0.25f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);
    Time::SetTimeScale(0.0f);
    EXPECT_TRUE(Time::IsTimeScaleZero());
    App::Step(1.0f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.75f);
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(1e-9f);
    EXPECT_FALSE(Time::IsTimeScaleZero());
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST(TimeTest, WorldResetStartsTheClockOver) {
    Time::SetTimeScale(3.0f);
    Time::SetFixedDeltaTime(0.1f);
    App::Step(1.0f);
    App::ResetWorld();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

// A frame with nothing to run in its fixed steps moves the fixed time on as
// stepping each fixed step would, to the bit: over long runs of frames
// (across many powers of two of the fixed time), with steps that do not add
// up evenly, and when a frame reaches the most steps it may take.
TEST(TimeTest, SkippedFixedStepsMoveTheFixedTimeAsSteppingThemWould) {
    struct Case {
        float fixedDelta;
        double frame;
        int frames;
        int most;
    };
    const Case cases[] = {
        {0.02f, 0.5, 6000, 100000},      {1.0f / 60.0f, 1.0 / 30.0, 20000, 100000}, {0.1f, 0.35, 3000, 100000},
        {0.015625f, 0.2, 2000, 100000},  {0.03f, 7.0, 300, 50},                      {0.75f, 40000.0, 200, 100000},
        {0.02f, 0.0137, 1000, 1},       {1.0f / 30.0f, 1.0 / 30.0, 5000, 100000},
    };
    for (const Case& c : cases) {
        const auto play = [&c](bool skip, std::vector<float>& fixedTimes) {
            App::ResetWorld();
            Time::SetFixedDeltaTime(c.fixedDelta);
            for (int f = 0; f < c.frames; ++f) {
                engine::TimeControl::BeginFrame(c.frame);
                if (skip) {
                    engine::TimeControl::SkipFixedSteps(c.most);
                } else {
                    for (int step = 0; step < c.most && engine::TimeControl::NextFixedStep(); ++step) {
                    }
                    engine::TimeControl::EndFixedSteps();
                }
                fixedTimes.push_back(Time::fixedTime());
            }
            // The fixed time as a double: the time of the next step, less its length.
            engine::TimeControl::BeginFrame(2.0 * c.fixedDelta);
            EXPECT_TRUE(engine::TimeControl::NextFixedStep());
            const double next = Time::timeAsDouble();
            engine::TimeControl::EndFixedSteps();
            App::ResetWorld();
            return next;
        };
        std::vector<float> stepped, skipped;
        const double steppedNext = play(false, stepped);
        const double skippedNext = play(true, skipped);
        EXPECT_EQ(skippedNext, steppedNext) << c.fixedDelta << " " << c.frame;
        EXPECT_EQ(skipped, stepped) << c.fixedDelta << " " << c.frame;
        const double ran = c.frame * c.frames;
        const double most = static_cast<double>(c.most) * c.fixedDelta * c.frames;
        EXPECT_NEAR(steppedNext, std::min(ran, most), 3.0 * c.fixedDelta) << c.fixedDelta << " " << c.frame;
    }
}
