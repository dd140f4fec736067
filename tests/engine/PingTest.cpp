/*
 * Checks probes whose outcome comes from the routes set in PingNetwork. A probe takes its route
 * when it is constructed, and App::Step advances the time after which it ends. Routes and the list
 * of sent addresses are shared state that App::ResetWorld clears.
 */
#include "engine/Ping.h"

#include <gtest/gtest.h>

#include "engine/App.h"

using engine::App;
using engine::Ping;
using engine::PingNetwork;
using engine::PingRoute;

TEST(PingTest, AnUnroutedAddressAnswersAtOnce) {
    Ping ping("192.0.2.1");
    EXPECT_EQ(ping.ip(), "192.0.2.1");
    EXPECT_TRUE(ping.isDone());
    EXPECT_EQ(ping.time(), 0);
    EXPECT_EQ(PingNetwork::Sent(), (std::vector<std::string>{"192.0.2.1"}));
}

TEST(PingTest, RoutesDecideWhenAndHowAProbeEnds) {
    struct Case {
        PingRoute route;
        bool doneAt1s, doneAt3s;
        int timeAt3s;
    };
    // Answer(35, 2.0f) reports 35 but ends after two seconds: open at 1 s, done at 3 s. Without a
    // delay it is done at once.
    const Case cases[] = {
        {PingRoute::Answer(35, 2.0f), false, true, 35},
        {PingRoute::Fail(2.0f), false, true, -1},
        {PingRoute::Silent(), false, false, -1},
        {PingRoute::Answer(12), true, true, 12},
    };
    for (const Case& c : cases) {
        // Drops the previous case's route and time.
        App::ResetWorld();
        PingNetwork::SetRoute("203.0.113.5", c.route);
        Ping ping("203.0.113.5");
        App::Step(1.0f);
        EXPECT_EQ(ping.isDone(), c.doneAt1s);
        // Until a probe is done its time reads -1, the same value a failed one keeps.
        EXPECT_EQ(ping.time(), c.doneAt1s ? c.timeAt3s : -1);
        App::Step(2.0f);
        EXPECT_EQ(ping.isDone(), c.doneAt3s);
        EXPECT_EQ(ping.time(), c.timeAt3s);
    }
}

TEST(PingTest, AProbeKeepsTheRouteItWasSentWith) {
    PingNetwork::SetDefaultRoute(PingRoute::Silent());
    Ping silent("198.51.100.7");
    PingNetwork::SetRoute("198.51.100.7", PingRoute::Answer(5));
    Ping answered("198.51.100.7");
    App::Step(100.0f);
    EXPECT_FALSE(silent.isDone());
    EXPECT_EQ(silent.time(), -1);
    EXPECT_TRUE(answered.isDone());
    PingNetwork::ClearRoute("198.51.100.7");
    // With its own route cleared, the address falls back to the silent default.
    Ping again("198.51.100.7");
    EXPECT_FALSE(again.isDone());
    EXPECT_EQ(PingNetwork::Sent().size(), 3u);
}

TEST(PingTest, ADestroyedProbeIsNeverDoneAndTheNetworkStartsOverWithTheWorld) {
    Ping ping("192.0.2.9");
    ASSERT_TRUE(ping.isDone());
    ping.DestroyPing();
    EXPECT_FALSE(ping.isDone());
    EXPECT_EQ(ping.time(), -1);

    PingNetwork::SetDefaultRoute(PingRoute::Silent());
    App::ResetWorld();
    EXPECT_TRUE(PingNetwork::Sent().empty());
    // The silent default is gone too, so the probe answers at once again.
    EXPECT_TRUE(Ping("192.0.2.9").isDone());
}
