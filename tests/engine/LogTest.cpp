/*
 * Checks where a log line ends up: in the capture list, the sink, the listeners, or a Hold that
 * keeps a thread's lines to itself. The tests compare exact capture counts without clearing the
 * list, so they rely on it being empty when each one starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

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
    // Part of the text is enough for a match, but the type must fit too: "hello" was logged as
    // Info.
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

TEST(EngineLog, HeldLinesGoOnlyToTheThreadsInnermostHold) {
    int written = 0;
    int heard = 0;
    Log::SetSink([&](LogType, std::string_view) { ++written; });
    const int listener = Log::AddListener([&](LogType, std::string_view) { ++heard; });
    std::vector<engine::LogEntry> outer;
    std::vector<engine::LogEntry> inner;
    {
        const Log::Hold hold(outer);
        Log::Info("a");
        {
            // Takes over from hold until this block ends; "c" then goes to outer again.
            const Log::Hold nested(inner);
            Log::Error("b");
        }
        Log::Warning("c");
        // Joined while hold is still alive, which proves that a hold covers only its own thread.
        std::thread([] { Log::Info("another thread"); }).join();
    }
    Log::Info("d");
    Log::RemoveListener(listener);
    auto texts = [](const std::vector<engine::LogEntry>& lines) {
        std::vector<std::string> out;
        for (const engine::LogEntry& e : lines) out.push_back(e.text);
        return out;
    };
    EXPECT_EQ(texts(outer), (std::vector<std::string>{"a", "c"}));
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].type, LogType::Error);
    EXPECT_EQ(texts(Log::Captured()), (std::vector<std::string>{"another thread", "d"}));
    EXPECT_EQ(written, 2);
    EXPECT_EQ(heard, 2);
}
