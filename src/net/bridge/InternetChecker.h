#pragma once
// InternetChecker: while the scripts ask for it (event code 75), tests whether
// the device reaches the internet at all. Each check pings a well-known public
// address and judges the answer 60 seconds of game time later; a ping that
// has not answered by then, or answered with a failure, counts as no
// internet. Each verdict that finds the probe still on starts the next ping
// at once. The reconnect switches the probe off when it starts reconnecting.
//
// Only one verdict runs at a time: a new check drops the verdict an earlier
// check scheduled, so switching the probe off and on again within a minute
// does not start a second chain of pings beside the first. A verdict after
// the probe was switched off still comes (it logs and finds nothing to
// judge).
//
// A failure is logged and told to `disconnectcb` when one is set; nothing
// sets it in the client, so a failed probe is only logged.
//
// The start-up adds it to the start-up object; there is one for the life of
// the process (Instance, set when it wakes). Main thread only.
#include <memory>

#include "engine/Component.h"
#include "engine/Delegate.h"

namespace engine {
class Ping;
}

class InternetChecker : public engine::Component {
public:
    using InternetCheckerCallBack = engine::Delegate<void(int)>;

    // The address every check pings.
    static constexpr const char* pingAddress = "8.8.8.8";
    // Seconds a ping may take after its start before it counts as failed.
    static constexpr float waitingTime = 2.0f;
    // Seconds from a ping's start to its verdict.
    static constexpr float timeInterval = 60.0f;

    InternetChecker();
    ~InternetChecker() override;

    // The one instance; null before one wakes and after it is destroyed.
    static InternetChecker* Instance();
    // The failure listener (called with 0).
    static InternetCheckerCallBack& disconnectcb();

    // Switches the probe on and starts one ping; its verdict comes after
    // timeInterval seconds.
    void StartCheck();
    // Switches the probe off and drops the ping in flight.
    void StopCheck();
    // The verdict on the ping in flight (run by the delayed call).
    void PingUpdate();

    static void InternetAvailable();
    static void InternetIsNotAvailable();

    bool pingAlive() const { return m_pingAlive; }
    // The ping in flight; null when there is none.
    const engine::Ping* ping() const { return m_ping.get(); }
    float pingStartTime() const { return m_pingStartTime; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::Ping> m_ping;
    float m_pingStartTime = 0.0f;
    bool m_pingAlive = false;
};
