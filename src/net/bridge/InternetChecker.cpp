/*
 * StartCheck and PingUpdate form a loop through a delayed call: StartCheck creates a ping and
 * schedules PingUpdate, which judges the ping, drops it and calls StartCheck again while
 * m_pingAlive holds. StopCheck ends the loop by clearing the flag and the ping; it leaves the
 * scheduled call in place. The instance and the failure listener sit in resettable shared state,
 * so both can be asked for when no component exists.
 */
#include "net/bridge/InternetChecker.h"

#include "core/Resettable.h"
#include "engine/Log.h"
#include "engine/Ping.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace {

struct CheckerState {
    engine::Ref<InternetChecker> instance;
    InternetChecker::InternetCheckerCallBack disconnectcb;
};

CheckerState& State() { return Resettable<CheckerState>::Get(); }

constexpr const char* kPingUpdate = "PingUpdate";

}  // namespace

InternetChecker::InternetChecker() { RegisterMethod(kPingUpdate, &InternetChecker::PingUpdate); }
InternetChecker::~InternetChecker() = default;

InternetChecker* InternetChecker::Instance() { return State().instance.get(); }
InternetChecker::InternetCheckerCallBack& InternetChecker::disconnectcb() { return State().disconnectcb; }

void InternetChecker::Awake() { State().instance = engine::Ref<InternetChecker>(this); }

void InternetChecker::OnDestroy() {
    CheckerState& s = State();
    // Only the registered instance clears the slot; if a later one has taken it in Awake,
    // destroying the earlier one leaves it alone.
    if (s.instance.get() == this) s.instance = engine::Ref<InternetChecker>();
}

void InternetChecker::StartCheck() {
    engine::Log::Info("InternetChecker: StartCheck");
    m_ping = std::make_unique<engine::Ping>(pingAddress);
    m_pingStartTime = engine::Time::time();
    m_pingAlive = true;
    // One verdict at a time: the verdict of an earlier check would judge this
    // ping early and start a second chain.
    CancelInvoke(kPingUpdate);
    Invoke(kPingUpdate, timeInterval);
}

void InternetChecker::StopCheck() {
    m_ping.reset();
    m_pingAlive = false;
    engine::Log::Info("InternetChecker: StopCheck");
}

void InternetChecker::PingUpdate() {
    engine::Log::Info("InternetChecker: PingUpdate");
    if (m_ping) {
        if (m_ping->isDone()) {
            // A finished ping with a negative time has failed; zero or more counts as an answer.
            if (m_ping->time() < 0) InternetIsNotAvailable();
            else InternetAvailable();
        } else if (engine::Time::time() - m_pingStartTime < waitingTime) {
            return;  // a newer ping than this verdict's: its own verdict follows
        } else {
            InternetIsNotAvailable();
        }
        m_ping.reset();
    }
    // The flag is read after the failure listener has run, so a StopCheck made there ends the
    // loop.
    if (m_pingAlive) StartCheck();
}

void InternetChecker::InternetAvailable() { engine::Log::Info("InternetChecker: ok"); }

void InternetChecker::InternetIsNotAvailable() {
    engine::Log::Info("InternetChecker: fail");
    // Calls a copy, so the listener may replace or clear disconnectcb while it runs.
    const InternetCheckerCallBack cb = State().disconnectcb;
    if (cb) cb(0);
}
