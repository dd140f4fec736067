/*
 * Checks when the internet probe sends pings and when it judges them, with game time moved by hand
 * in steps of one second. StartCheck sends a ping, and a verdict is due 60 seconds later: it logs
 * ok or fail, calls the failure callback with 0 on a failure and starts the next ping. The tests
 * count log lines by kind, so a missing or doubled chain of pings shows as a wrong number.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Ping.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "net/bridge/InternetChecker.h"

using engine::LogType;
using engine::PingNetwork;
using engine::PingRoute;

namespace {

class InternetProbe : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        engine::Ref<engine::SceneObject> go = engine::SceneObject::Create("MainObj");
        checker = go->AddComponent<InternetChecker>();
        ASSERT_EQ(InternetChecker::Instance(), checker.get());
        // The callback is reached through a static accessor and writes to this fixture's list, so
        // it is set anew for each test.
        InternetChecker::disconnectcb() =
            InternetChecker::InternetCheckerCallBack::FromCallable([this](int v) { failures.push_back(v); });
    }
    // Steps whole seconds of game time, one frame each.
    static void Seconds(int n) {
        for (int k = 0; k < n; ++k) engine::App::Step(1.0f);
    }
    static int Count(const char* line) { return engine::Log::CountCaptured(LogType::Log, line); }

    engine::Ref<InternetChecker> checker;
    std::vector<int> failures;
};

}  // namespace

TEST_F(InternetProbe, AVerdictAfterTheProbeWasSwitchedOffOnlyLogs) {
    checker->StartCheck();
    EXPECT_EQ(PingNetwork::Sent(), (std::vector<std::string>{InternetChecker::pingAddress}));
    Seconds(10);
    checker->StopCheck();
    EXPECT_EQ(checker->ping(), nullptr);
    // 10 and 49 seconds make 59, one short of the verdict. The next second brings it, but the ping
    // was dropped at the stop, so neither ok nor fail follows.
    Seconds(49);
    EXPECT_EQ(Count("InternetChecker: PingUpdate"), 0);
    Seconds(1);
    EXPECT_EQ(Count("InternetChecker: PingUpdate"), 1);
    EXPECT_EQ(Count("InternetChecker: ok"), 0);
    EXPECT_EQ(Count("InternetChecker: fail"), 0);
    // Two more minutes show that a verdict without a ping does not start a new one.
    Seconds(120);
    EXPECT_EQ(Count("InternetChecker: StartCheck"), 1);
    EXPECT_EQ(Count("InternetChecker: PingUpdate"), 1);
}

TEST_F(InternetProbe, VerdictsComeEveryMinuteWhileOnByHowThePingEnded) {
    struct Case {
        PingRoute route;
        const char* verdict;
        bool failed;
    };
    const Case cases[] = {
        {PingRoute::Answer(40, 0.5f), "InternetChecker: ok", false},
        {PingRoute::Fail(1.0f), "InternetChecker: fail", true},
        {PingRoute::Silent(), "InternetChecker: fail", true},
    };
    for (const Case& c : cases) {
        // Captured lines would add up over the cases, and the counts below start from zero.
        engine::Log::ClearCaptured();
        failures.clear();
        PingNetwork::SetRoute(InternetChecker::pingAddress, c.route);
        checker->StartCheck();
        Seconds(59);
        EXPECT_EQ(Count("InternetChecker: PingUpdate"), 0);
        Seconds(1);
        EXPECT_EQ(Count("InternetChecker: PingUpdate"), 1);
        EXPECT_EQ(Count(c.verdict), 1) << c.verdict;
        // A silent route never reports a failure itself, yet after the minute it counts as one,
        // like a failed ping.
        EXPECT_EQ(failures, c.failed ? std::vector<int>{0} : std::vector<int>{});
        // The next ping has started at once and is judged a minute later.
        EXPECT_EQ(Count("InternetChecker: StartCheck"), 2);
        EXPECT_NE(checker->ping(), nullptr);
        EXPECT_FLOAT_EQ(checker->pingStartTime(), engine::Time::time());
        Seconds(60);
        EXPECT_EQ(Count("InternetChecker: PingUpdate"), 2);
        EXPECT_EQ(Count(c.verdict), 2);
        checker->StopCheck();
        Seconds(60);  // the last verdict finds nothing to judge
    }
}

TEST_F(InternetProbe, SwitchingOffAndOnWithinAMinuteKeepsOneChainOfPings) {
    checker->StartCheck();
    Seconds(10);
    checker->StopCheck();
    Seconds(10);
    checker->StartCheck();  // at 20 s: the verdict due at 60 s is dropped
    Seconds(60);
    EXPECT_EQ(Count("InternetChecker: PingUpdate"), 1);
    // Five more minutes on top of the first verdict give 6.
    Seconds(300);
    // One verdict and one ping a minute, not two.
    EXPECT_EQ(Count("InternetChecker: PingUpdate"), 6);
    // Two starts by hand and one after each of the 6 verdicts make 8.
    EXPECT_EQ(Count("InternetChecker: StartCheck"), 8);
    EXPECT_EQ(Count("InternetChecker: ok"), 6);
}
