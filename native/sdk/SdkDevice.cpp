#include "native/sdk/SdkDevice.h"

#include <utility>

#include "engine/App.h"

namespace native {

namespace {

struct DeviceState {
    std::vector<SdkCall> calls;
    bool pushEnabled = true;
    std::map<int, LocalPush> pushes;
    bool ballShown = false;
    int ballPosition = -1;
};

DeviceState& State() {
    static DeviceState state;
    static const bool registered = [] {
        engine::App::RegisterReset([] { State() = DeviceState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

const std::vector<SdkCall>& SdkDevice::Calls() { return State().calls; }

std::vector<SdkCall> SdkDevice::CallsOf(const std::string& entry) {
    std::vector<SdkCall> out;
    for (const SdkCall& c : State().calls)
        if (c.entry == entry) out.push_back(c);
    return out;
}

void SdkDevice::ClearCalls() { State().calls.clear(); }

bool SdkDevice::PushEnabled() { return State().pushEnabled; }
void SdkDevice::SetPushEnabled(bool enabled) { State().pushEnabled = enabled; }

const std::map<int, LocalPush>& SdkDevice::LocalPushes() { return State().pushes; }
std::map<int, LocalPush>& SdkDevice::MutableLocalPushes() { return State().pushes; }

bool SdkDevice::FloatingBallShown() { return State().ballShown; }
int SdkDevice::FloatingBallPosition() { return State().ballPosition; }

void SdkDevice::SetFloatingBall(bool shown, int position) {
    State().ballShown = shown;
    State().ballPosition = position;
}

void SdkDevice::Record(std::string entry, std::vector<std::optional<std::string>> args) {
    State().calls.push_back(SdkCall{std::move(entry), std::move(args)});
}

}  // namespace native
