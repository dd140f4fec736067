#include <gtest/gtest.h>

#include "engine/Log.h"

using engine::Log;
using engine::LogType;

TEST(EngineLog, CapturesEveryLineWithItsType) {
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception("thrown");
    ASSERT_EQ(Log::Captured().size(), 4u);
    EXPECT_EQ(Log::Captured()[1].type, LogType::Warning);
    EXPECT_EQ(Log::Captured()[2].text, "broken");
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "brok"), 1);
    EXPECT_FALSE(Log::HasCaptured(LogType::Error, "hello"));
}

TEST(EngineLog, OffSwitchSilencesTheSinkButCaptureStillSees) {
    int written = 0;
    Log::SetSink([&](LogType, std::string_view) { ++written; });
    Log::Info("a");
    Log::SetEnabled(false);
    Log::Info("b");
    EXPECT_EQ(written, 1);
    EXPECT_EQ(Log::Captured().size(), 2u);
}
