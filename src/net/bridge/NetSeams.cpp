/*
 * Keeps one process-wide set of callbacks and hands out references to them, so setting a seam and
 * calling it go through the same accessor. The first access builds the set and registers a reset
 * that empties it.
 */
#include "net/bridge/NetSeams.h"

#include "engine/App.h"

namespace {

struct Seams {
    std::function<void(TzUI::ERefresh)> onRefresh;
    std::function<void(const std::string&)> callHintUI;
    std::function<void(int)> setPlatformID;
    std::function<std::string()> getDeviceID;
    std::function<void()> autoLogin;
    std::function<void()> iapOrderRetry;
    std::function<void(double, int, int)> setServerTime;
    std::function<engine::Component*(engine::SceneObject&)> startUpComponent;
    std::function<void()> initNetworkComplete;
    std::function<ILoadAdapter*()> loadAdapter;
};

Seams& State() {
    static Seams seams;
    // Registers once, on the first access. The reset lambda calls State() itself, so it may run
    // only after this initialisation has finished.
    static const bool registered = [] {
        // Assigning in place keeps earlier references valid while every callback becomes empty.
        engine::App::RegisterReset([] { State() = Seams(); });
        return true;
    }();
    (void)registered;
    return seams;
}

}  // namespace

// Calling an empty std::function throws std::bad_function_call, so a caller tests the seam before
// using it.
std::function<void(TzUI::ERefresh)>& NetSeams::OnRefresh() { return State().onRefresh; }
std::function<void(const std::string&)>& NetSeams::CallHintUI() { return State().callHintUI; }
std::function<void(int)>& NetSeams::SetPlatformID() { return State().setPlatformID; }
std::function<std::string()>& NetSeams::GetDeviceID() { return State().getDeviceID; }
std::function<void()>& NetSeams::AutoLogin() { return State().autoLogin; }
std::function<void()>& NetSeams::IAPOrderRetry() { return State().iapOrderRetry; }
std::function<void(double, int, int)>& NetSeams::SetServerTime() { return State().setServerTime; }
std::function<engine::Component*(engine::SceneObject&)>& NetSeams::StartUpComponent() {
    return State().startUpComponent;
}
std::function<void()>& NetSeams::InitNetworkComplete() { return State().initNetworkComplete; }
std::function<ILoadAdapter*()>& NetSeams::LoadAdapter() { return State().loadAdapter; }
