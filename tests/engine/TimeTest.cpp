#include "engine/Time.h"

#include <gtest/gtest.h>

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
