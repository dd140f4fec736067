#pragma once
// What the script bridge asks of the platform SDK's login flow, reached
// through Service<IPlatformSdk>. Unwired: no device id.
#include <string>
#include <string_view>

class IPlatformSdk {
public:
    static constexpr std::string_view kProvider = "CvSDKCall::API_GetDeviceID, the SDK bridge (src/platform/sdk)";
    virtual ~IPlatformSdk() = default;

    // The device id sent with the SDK login.
    virtual std::string GetDeviceID() { return std::string(); }
};
