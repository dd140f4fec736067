/*
 * Forwards Java-style calls to SdkDevice, which records them and supplies the answers. Callers
 * obtain a handle from NewObject and pass it to the instance calls; no object table is kept here,
 * so the handle is just a number whose zero means no instance.
 */
#include "native/sdk/AndroidJava.h"

#include <optional>

#include "native/sdk/SdkDevice.h"

namespace native {

namespace {

constexpr const char* kBatteryClass = "com.corvane.plugin.Battery";

// Wraps each text as a present optional, moving the strings out of the by-value parameter.
std::vector<std::optional<std::string>> Texts(std::vector<std::string> args) {
    return {std::make_move_iterator(args.begin()), std::make_move_iterator(args.end())};
}

}  // namespace

bool AndroidJava::HasClass(const std::string& className) { return SdkDevice::AndroidClassPresent(className); }

void AndroidJava::CallStatic(const std::string& className, const std::string& method, std::vector<std::string> args) {
    // A missing class makes the call a silent no-op that leaves no record.
    if (!HasClass(className)) return;
    SdkDevice::AndroidCall(className, method, Texts(std::move(args)));
}

int AndroidJava::NewObject(const std::string& className, const std::string& argument) {
    if (!HasClass(className)) return 0;
    SdkDevice::AndroidCall(className, "<init>", {argument});
    return className == kBatteryClass ? 1 : 2;
}

void AndroidJava::Call(int object, const std::string& method) {
    if (object != 0) SdkDevice::AndroidCall(kBatteryClass, method, {});
}

float AndroidJava::CallFloat(int object, const std::string& method) {
    if (object == 0) return 0.0f;
    SdkDevice::AndroidCall(kBatteryClass, method, {});
    // The call is recorded whatever the method; a name other than this one then answers 0.
    return method == "GetBatteryPct" ? SdkDevice::BatteryFraction() : 0.0f;
}

bool AndroidJava::CallBool(int object, const std::string& method) {
    if (object == 0) return false;
    SdkDevice::AndroidCall(kBatteryClass, method, {});
    return method == "IsBatteryCharging" && SdkDevice::BatteryCharging();
}

std::string AndroidJava::LaunchIntentData() { return SdkDevice::LaunchLink(); }

}  // namespace native
