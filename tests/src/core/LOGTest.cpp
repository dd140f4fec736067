/*
 * Checks the text, error flag and on/off switch of log lines. The fixture installs a sink that
 * collects lines in a vector, while the console tests capture standard output. Lines come in
 * through the short calls, which take text, and through the native calls, which take a pointer and
 * a length. The sink and the active switch are shared by all callers, so a test that changes them
 * affects whatever logs next.
 */
#include "core/LOG.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/App.h"

namespace {

class LOGTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds a bare pointer to the fixture, so the sink must not be called once the
        // fixture is gone.
        LOG::SetUILOG([this](const std::string& msg, bool isError) { lines.emplace_back(msg, isError); });
    }
    std::vector<std::pair<std::string, bool>> lines;
};

TEST_F(LOGTest, LinePrefixesBySourceAndSeverity) {
    struct Case {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*write)();
        std::string line;
        bool isError;
    };
    const Case cases[] = {
        {[] { LOG::logD("hello"); }, "[C_#_LOG] hello\n", false},
        {[] { LOG::logD("hello", e_cs); }, "[C_#_LOG] hello\n", false},
        {[] { LOG::logD("core", e_cpp); }, "[CPP_LOG] core\n", false},
        {[] { LOG::logD("script", e_lua); }, "[LUA_LOG] script\n", false},
        {[] { LOG::logW("careful"); }, "[C_#_AST] careful\n", false},
        {[] { LOG::logE("broken"); }, "[C_#_ERR] broken\n", true},
    };
    for (const Case& c : cases) {
        // Without this the count below would grow from case to case instead of staying at one.
        lines.clear();
        c.write();
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].first, c.line);
        EXPECT_EQ(lines[0].second, c.isError) << c.line;
    }
}

TEST_F(LOGTest, NetProcessAndUnknownSourcesWriteNothing) {
    LOG::logD("x", e_netprocess);
    LOG::logD("x", static_cast<ELog_type>(7));
    LOG::logD("x", static_cast<ELog_type>(-1));
    EXPECT_TRUE(lines.empty());
}

TEST_F(LOGTest, InactiveLoggerWritesNothing) {
    LOG::SetActive(false);
    LOG::logD("a");
    LOG::logW("b");
    LOG::logE("c");
    EXPECT_TRUE(lines.empty());
    // Only "d" may arrive after this: the three earlier lines are dropped, not held back until the
    // logger is active again.
    LOG::SetActive(true);
    LOG::logD("d");
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(LOGTest, NativeLinesThroughCppLogAndDisableLog) {
    const char text[] = "net core up\0trailing";
    // Length 11 covers "net core up" and ends just before the embedded zero byte, so "trailing"
    // must not show up.
    LOG::cpp_log(text, 11, e_cpp);
    LOG::cpp_log(nullptr, 5, e_cpp);
    // A null text is reported for e_cpp but not for this source, and disable_log adds nothing, so
    // four calls leave two lines.
    LOG::cpp_log(nullptr, 0, e_netprocess);
    LOG::disable_log(text, 11, e_cpp);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, "[CPP_LOG] net core up\n");
    EXPECT_EQ(lines[1].first, "[CPP_LOG] log string is null\n");
}

TEST_F(LOGTest, NativeBufferBytesAreTakenByLength) {
    const char bytes[] = {'a', 'b', 'c', 'd'};  // not terminated
    LOG::cpp_log(bytes, 3, e_lua);
    // Length 0 with a real pointer still gives a line with an empty body; only a null pointer
    // gives the null message.
    LOG::cpp_log(bytes, 0, e_lua);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, "[LUA_LOG] abc\n");
    EXPECT_EQ(lines[1].first, "[LUA_LOG] \n");
}

TEST(LOGConsoleTest, WithoutSinkEachEntryIsOneLineOnStandardOutput) {
    testing::internal::CaptureStdout();
    LOG::logD("first");
    LOG::logE("second");
    const std::string out = testing::internal::GetCapturedStdout();
    // The entry already ends in a newline, as in the sink, and the console adds a second one.
    // Errors go to the same stream.
    EXPECT_EQ(out, "[C_#_LOG] first\n\n[C_#_ERR] second\n\n");
}

TEST(LOGConsoleTest, WorldResetRestoresActiveConsoleLogger) {
    bool called = false;
    LOG::SetUILOG([&](const std::string&, bool) { called = true; });
    LOG::SetActive(false);
    // The sink refers to a local variable, so the reset must drop it as well as switch the logger
    // back on.
    engine::App::ResetWorld();
    EXPECT_TRUE(LOG::IsActive());
    EXPECT_FALSE(static_cast<bool>(LOG::UILOG()));
    testing::internal::CaptureStdout();
    LOG::logW("w");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[C_#_AST] w\n\n");
    EXPECT_FALSE(called);
}

}  // namespace
