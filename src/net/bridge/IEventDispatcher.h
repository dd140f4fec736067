#pragma once
// What the return to login asks of the server event dispatcher, reached
// through Service<IEventDispatcher>; the shell wires the dispatcher
// (ReceiveData). Unwired, nothing is reset and no event is dropped.
#include <string_view>

class IEventDispatcher {
public:
    static constexpr std::string_view kProvider = "ReceiveData, the server event dispatcher (src/net/receive), "
                                                  "wired by the shell";
    virtual ~IEventDispatcher() = default;

    // The return to login begins: the login flags are cleared (a new
    // character needed, the migration ended, the server list arrived) and
    // every event is dropped until one arrives with the scene "Login" loaded
    // (ReceiveData.ms_ReconnectLogin).
    virtual void BeginReturnToLogin() {}
};
