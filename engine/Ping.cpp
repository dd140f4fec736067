/*
 * Simulates probes with no callback or tick: a probe copies its route and start time when
 * constructed, and each query works out its state from the clock. Routes and sent addresses share
 * one state.
 */
#include "engine/Ping.h"

#include <unordered_map>
#include <utility>

#include "engine/App.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct NetworkState {
    std::unordered_map<std::string, PingRoute> routes;
    PingRoute fallback = PingRoute::Answer(0);
    std::vector<std::string> sent;
};

NetworkState& State() {
    static NetworkState state = [] {
        App::RegisterReset([] { State() = NetworkState{}; });
        return NetworkState{};
    }();
    return state;
}

}  // namespace

void PingNetwork::SetRoute(const std::string& address, PingRoute route) { State().routes[address] = route; }
void PingNetwork::ClearRoute(const std::string& address) { State().routes.erase(address); }
void PingNetwork::SetDefaultRoute(PingRoute route) { State().fallback = route; }

PingRoute PingNetwork::RouteOf(const std::string& address) {
    const NetworkState& s = State();
    auto it = s.routes.find(address);
    return it != s.routes.end() ? it->second : s.fallback;
}

const std::vector<std::string>& PingNetwork::Sent() { return State().sent; }

Ping::Ping(std::string address)
    : m_address(std::move(address)),
      m_route(PingNetwork::RouteOf(m_address)),
      m_sentAt(Time::realtimeSinceStartupAsDouble()) {
    State().sent.push_back(m_address);
}

bool Ping::isDone() const {
    if (m_destroyed || m_route.kind == PingRoute::Kind::Silent) return false;
    // With Answer(40, 0.5f) sent at 10.0, this is false at 10.4 and true at 10.5; a Fail route
    // finishes the same way.
    return Time::realtimeSinceStartupAsDouble() - m_sentAt >= static_cast<double>(m_route.afterSeconds);
}

int Ping::time() const {
    if (!isDone() || m_route.kind != PingRoute::Kind::Answer) return -1;
    // Any negative reply time on an Answer route reads as -1.
    return m_route.replyMilliseconds < 0 ? -1 : m_route.replyMilliseconds;
}

void Ping::DestroyPing() { m_destroyed = true; }

}  // namespace engine
