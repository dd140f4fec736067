#pragma once
// engine::Ping: an asynchronous reachability probe to an address. It is done
// once the address has answered (time() is the reply time in milliseconds)
// or once the probe has failed (time() is -1); a probe that is never answered
// is never done and its time stays -1.
//
// The headless engine has no real network for it: PingNetwork is the stand-in
// network that every probe asks. Routes say per address whether it answers,
// after how many seconds of real time (engine::Time::realtimeSinceStartup,
// virtual under test) and with what reply time, fails, or stays silent; an
// address without a route takes the default route, which answers at once
// with 0 ms. A probe takes its route when it is sent, so a route changed
// later only concerns later probes. The network also records every address
// pinged. Reset with the world.
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PingRoute {
    enum class Kind { Answer, Fail, Silent };
    Kind kind = Kind::Answer;
    float afterSeconds = 0.0f;  // real seconds from the send until the answer or the failure
    int replyMilliseconds = 0;  // the reply time an answer reports

    static PingRoute Answer(int replyMilliseconds, float afterSeconds = 0.0f) {
        return {Kind::Answer, afterSeconds, replyMilliseconds};
    }
    static PingRoute Fail(float afterSeconds = 0.0f) { return {Kind::Fail, afterSeconds, -1}; }
    static PingRoute Silent() { return {Kind::Silent, 0.0f, -1}; }
};

class PingNetwork {
public:
    // The route of one address (replaces an earlier one).
    static void SetRoute(const std::string& address, PingRoute route);
    static void ClearRoute(const std::string& address);
    // The route of addresses without one of their own.
    static void SetDefaultRoute(PingRoute route);
    // The route a probe to `address` takes now.
    static PingRoute RouteOf(const std::string& address);
    // Every address pinged since the reset, in order.
    static const std::vector<std::string>& Sent();
};

class Ping {
public:
    // Sends the probe.
    explicit Ping(std::string address);

    const std::string& ip() const { return m_address; }
    // Whether the probe has been answered or has failed.
    bool isDone() const;
    // The reply time in milliseconds once answered; -1 before, when it failed,
    // and once destroyed.
    int time() const;
    // Drops the probe: from now on it is not done and its time is -1.
    void DestroyPing();

private:
    std::string m_address;
    PingRoute m_route;
    double m_sentAt = 0.0;
    bool m_destroyed = false;
};

}  // namespace engine
