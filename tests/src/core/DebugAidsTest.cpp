/*
 * Contrasts two logging paths: UDebug swallows its calls, leaving neither console output nor a
 * captured log line, while UDebugLogHandle formats its message and passes it to the engine's
 * logger.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/UDebug.h"
#include "core/UDebugLogHandle.h"
#include "engine/Log.h"

namespace {

TEST(UDebugTest, DiscardsEverything) {
    // Capturing must start before the first call; GetCapturedStdout below ends it and returns the
    // text.
    testing::internal::CaptureStdout();
    UDebug::Log("a");
    UDebug::LogWarning("b");
    UDebug::LogError("c");
    UDebug::LogFormat("{0}", 1);
    UDebug::LogWarningFormat("{0} {1}", "x", 2.5f);
    UDebug::LogErrorFormat("{0}", std::string("y"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST(UDebugLogHandleTest, ForwardsToTheEngineLogger) {
    UDebugLogHandle handle;
    const std::vector<engine::FormatArg> args{std::string("hero"), 3};
    // D2 pads the number to two digits, so 3 becomes 03.
    handle.LogFormat(engine::LogType::Warning, nullptr, "{0} at {1:D2}", args);
    handle.LogException(std::runtime_error("lost"), nullptr);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "hero at 03"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Exception, "lost"));
}

}  // namespace
