/*
 * Drives the client's entry component through its life on a bare scene object: waking, first
 * frame, elapsed time, debug log and destruction. Each test builds the component through the
 * fixture and moves frames and the clock by hand. Results are read from two places, the captured
 * engine log and the list of messages that the UI log callback collects in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/LOG.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "net/bridge/NetworkStatus.h"
#include "net/receive/ReceiveData.h"
#include "shell/mainentry.h"

namespace {

using engine::Log;
using engine::LogType;

struct MainEntryFixture : ::testing::Test {
    std::vector<std::string> tagged;
    void SetUp() override {
        // The elapsed and time-stamp checks compare exact values, so they count on this clock
        // moving only through Advance.
        engine::Clock::SetUtc(2026, 12, 27, 10, 0, 0);
        LOG::SetUILOG([this](const std::string& msg, bool) { tagged.push_back(msg); });
    }
    engine::Ref<mainentry> Make() {
        auto obj = engine::SceneObject::Create("MainObj");
        return obj->AddComponent<mainentry>();
    }
};

TEST_F(MainEntryFixture, WakesWithTheDispatcherAndStartsTheBridgeTheFrameAfter) {
    auto entry = Make();
    EXPECT_TRUE(Log::HasCaptured(LogType::Log, "<color=blue>mainentry::Awake</color>"));
    ASSERT_NE(entry->receiver(), nullptr);
    // Adding the component wakes it at once, but its start waits for the first Step, so the end
    // line must still be absent here.
    EXPECT_FALSE(Log::HasCaptured(LogType::Log, "mainentry End..."));
    engine::App::Step(0.02f);
    EXPECT_TRUE(Log::HasCaptured(LogType::Log, "mainentry End..."));

    // The create-character flow code reaches the handler installed at start.
    ReceiveData::ms_NeedCreateNewCharacter() = false;
    // The flag was lowered just before, so a true value afterwards can only come from this flow
    // code.
    NetworkStatus::UpdateNetFlow(NetworkStatus::ENetFlow::eLoginToRequestAccount, nullptr);
    EXPECT_TRUE(ReceiveData::ms_NeedCreateNewCharacter());
    EXPECT_NE(std::find(tagged.begin(), tagged.end(), "[C_#_LOG] run OnCreateNewCharacter\n"), tagged.end());
}

TEST_F(MainEntryFixture, PassesTheSecondsSinceConstructionNotAFrameDelta) {
    auto entry = Make();
    EXPECT_FLOAT_EQ(entry->ElapsedSeconds(), 0.0f);
    engine::Clock::Advance(2.5);
    EXPECT_FLOAT_EQ(entry->ElapsedSeconds(), 2.5f);
    engine::Clock::Advance(1.0);
    // 2.5 + 1.0 gives 3.5 from construction; a delta since the last call would give 1.0.
    EXPECT_FLOAT_EQ(entry->ElapsedSeconds(), 3.5f);
    // A device clock set back gives a negative value, as the wall clock says.
    engine::Clock::Advance(-10.0);
    // 3.5 - 10 leaves -6.5: the value is not clamped at zero.
    EXPECT_LT(entry->ElapsedSeconds(), 0.0f);
}

TEST_F(MainEntryFixture, DestroyClosesLoginThenWorldThenTheLuaState) {
    auto entry = Make();
    engine::App::Step(0.02f);
    // Drops what the start logged, so the exact comparison below covers the teardown alone.
    tagged.clear();
    engine::Object::DestroyImmediate(entry.get());
    const std::vector<std::string> expected = {"[C_#_LOG] CsCloseServerConnection login\n",
                                               "[C_#_LOG] CsCloseServerConnection world\n", "[C_#_LOG] LuaClose\n"};
    EXPECT_EQ(tagged, expected);
    EXPECT_TRUE(Log::HasCaptured(LogType::Log, "mainentry::OnDestroy Complete"));
}

TEST_F(MainEntryFixture, DebugLogLinesCarryWholeSecondsAndOneLineBreak) {
    const int now = static_cast<int>(engine::Clock::UnixSeconds());
    mainentry::UILogDebug("abc", false);
    EXPECT_EQ(mainentry::logtext(), "[" + std::to_string(now) + ".00] abc\n");
    mainentry::UILogDebug("two\nlines", true);
    // The text accumulates. "abc" has no line break and gets one appended; "two\nlines" already
    // contains one, so nothing is added at its end.
    EXPECT_EQ(mainentry::logtext(), "[" + std::to_string(now) + ".00] abc\n[" + std::to_string(now) + ".00] two\nlines");
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "two\nlines"));
    EXPECT_TRUE(std::isinf(mainentry::scrollPosition().y));
}

}  // namespace
