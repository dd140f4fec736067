#pragma once
// What the script bridge and the receivers ask of the platform SDK's login
// and purchase flows, reached through Service<IPlatformSdk>. Unwired: no
// device id, and the automatic login and the purchase retry do nothing.
#include <string>
#include <string_view>

class IPlatformSdk {
public:
    static constexpr std::string_view kProvider = "the SDK bridge's login and purchase flows (src/platform/sdk)";
    virtual ~IPlatformSdk() = default;

    // The device id sent with the SDK login.
    virtual std::string GetDeviceID() { return std::string(); }
    // The automatic login the server asks for (event 80).
    virtual void AutoLogin() {}
    // Retries the in-app purchases left open, once the world server is
    // connected (event 82).
    virtual void IAPOrderRetry() {}
};
