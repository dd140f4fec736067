/*
 * Keeps one process-wide device record that both sides of the SDK work on: setters fix what the
 * device will answer, the entries record calls and read those answers, and registered callbacks
 * carry results back to the client. Results travel by two roads. The Play functions run a callback
 * at once, while Answer queues a function that DeliverPending runs later, normally from the input
 * hook. The first use of State registers the world reset and that hook, so PowerOn or some other
 * use has to come before the first frame that is to deliver anything.
 */
#include "native/sdk/SdkDevice.h"

#include <set>
#include <utility>

#include "engine/App.h"
#include "engine/SceneObject.h"

namespace native {

namespace {

struct DeviceState {
    std::vector<SdkCall> calls;
    bool pushEnabled = true;
    std::map<int, LocalPush> pushes;
    bool ballShown = false;
    int ballPosition = -1;
    std::optional<std::string> deviceID = std::string(SdkDevice::kDefaultDeviceID);
    int networkType = 1;
    std::optional<SdkAccount> account = SdkAccount{SdkDevice::kDefaultLoginID, SdkDevice::kDefaultTokenText};
    StoreAnswer store = StoreAnswer::Pay;
    std::map<std::string, std::string> paid;
    SdkCallbacks callbacks;
    // Waiting answers in the order they were queued, which is also the order they run in.
    std::vector<std::function<void()>> pending;
    // Only the exceptions are stored, so an empty set means that every class counts as present.
    std::set<std::string> missingClasses;
    float battery = 0.8f;
    bool charging = false;
    std::optional<std::string> permission = std::string("granted");
    // Set once the permission answer has gone out, because DeliverPending looks at it in every
    // frame. An answer set after that stays undelivered until a reset clears the flag.
    bool permissionSent = false;
    std::string launchLink;
};

constexpr const char* kAnswersHook = "native.sdk.answers";

// Both statics are built on the first call, and the initializer of `registered` runs just that
// once. The reset assigns a fresh DeviceState into the same object, so the fields return to their
// initial values without registering again. References to the record itself survive a reset, but
// pointers into its strings or map entries do not.
DeviceState& State() {
    static DeviceState state;
    static const bool registered = [] {
        engine::App::RegisterReset([] { State() = DeviceState{}; });
        // The device's side runs in every frame's input stage. The hook is
        // program wiring (it survives the world reset) and reaches only the
        // device state, which the reset empties.
        engine::App::SetInputHook(kAnswersHook, &SdkDevice::DeliverPending);
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

void SdkDevice::PowerOn() { (void)State(); }

const std::vector<SdkCall>& SdkDevice::Calls() { return State().calls; }

// The result holds copies, so it outlasts ClearCalls and a reset. Calls returns the live list
// instead, which changes with each recorded call.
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

void SdkDevice::SetDeviceID(std::optional<std::string> id) { State().deviceID = std::move(id); }
// The pointer leads into the stored string, so it holds only until SetDeviceID or a reset changes
// that string.
const char* SdkDevice::DeviceID() { return State().deviceID ? State().deviceID->c_str() : nullptr; }
void SdkDevice::SetNetworkType(int type) { State().networkType = type; }
int SdkDevice::NetworkType() { return State().networkType; }
void SdkDevice::SetAccount(std::optional<SdkAccount> account) { State().account = std::move(account); }
const std::optional<SdkAccount>& SdkDevice::Account() { return State().account; }
void SdkDevice::SetStoreAnswer(StoreAnswer answer) { State().store = answer; }
StoreAnswer SdkDevice::Store() { return State().store; }
const std::map<std::string, std::string>& SdkDevice::PaidOrders() { return State().paid; }
std::map<std::string, std::string>& SdkDevice::MutablePaidOrders() { return State().paid; }

const SdkCallbacks& SdkDevice::Callbacks() { return State().callbacks; }
SdkCallbacks& SdkDevice::MutableCallbacks() { return State().callbacks; }

// The callback runs before this returns, so its effects are already visible to the caller, and
// false means that nothing was called. The other Play functions follow the same pattern and bypass
// the queue that Answer fills.
bool SdkDevice::PlayLoginData(const char* loginID, const char* tokenText) {
    if (!Callbacks().loginData) return false;
    Callbacks().loginData(loginID, tokenText);
    return true;
}
bool SdkDevice::PlayPurchaseSuccess(const char* receipt, const char* payload) {
    if (!Callbacks().purchaseSuccess) return false;
    Callbacks().purchaseSuccess(receipt, payload);
    return true;
}
bool SdkDevice::PlayPurchaseFail(const char* message) {
    if (!Callbacks().purchaseFail) return false;
    Callbacks().purchaseFail(message);
    return true;
}
bool SdkDevice::PlayConsumeSuccess(const char* payload) {
    if (!Callbacks().consumeSuccess) return false;
    Callbacks().consumeSuccess(payload);
    return true;
}
bool SdkDevice::PlayConsumeFail(const char* message) {
    if (!Callbacks().consumeFail) return false;
    Callbacks().consumeFail(message);
    return true;
}
bool SdkDevice::PlayNotifyPause() {
    if (!Callbacks().notifyPause) return false;
    Callbacks().notifyPause();
    return true;
}
bool SdkDevice::PlayNotifyResume() {
    if (!Callbacks().notifyResume) return false;
    Callbacks().notifyResume();
    return true;
}
bool SdkDevice::PlayFirstViewFinish(const char* group, int closeCommand) {
    if (!Callbacks().firstViewFinish) return false;
    Callbacks().firstViewFinish(group, closeCommand);
    return true;
}
bool SdkDevice::PlayFloatBallHide() {
    if (!Callbacks().floatBallHide) return false;
    Callbacks().floatBallHide();
    return true;
}
bool SdkDevice::PlayNetworkState(int type, int signal) {
    if (!Callbacks().networkState) return false;
    Callbacks().networkState(type, signal);
    return true;
}
bool SdkDevice::PlayOtherEvents(const char* eventID, const char* eventData) {
    if (!Callbacks().otherEvents) return false;
    Callbacks().otherEvents(eventID, eventData);
    return true;
}
bool SdkDevice::PlayGVoiceEvents(const char* eventID, int success, const char* eventData) {
    if (!Callbacks().gvoiceEvents) return false;
    Callbacks().gvoiceEvents(eventID, success, eventData);
    return true;
}

int SdkDevice::PendingAnswers() { return static_cast<int>(State().pending.size()); }

void SdkDevice::DeliverPending() {
    DeviceState& s = State();
    if (s.permission && !s.permissionSent && engine::SceneObject::FindByName("CvPermissionPlugin")) {
        // Set before the message goes out, so that a receiver which leads back into DeliverPending
        // cannot cause a second send. While the object does not exist the flag stays false and the
        // next call looks again.
        s.permissionSent = true;
        engine::SceneObject::SendMessageTo("CvPermissionPlugin", "RecvMsg", *s.permission);
    }
    // The queue is emptied before the first answer runs, because an answer may queue another one
    // and growing the vector being walked would invalidate the loop. Such a new answer waits for
    // the next call. One queued by the permission message above still runs in this pass, since the
    // swap comes after it.
    std::vector<std::function<void()>> answers;
    answers.swap(State().pending);
    for (auto& answer : answers) answer();
}

void SdkDevice::Answer(std::function<void()> answer) { State().pending.push_back(std::move(answer)); }

bool SdkDevice::AndroidClassPresent(const std::string& className) {
    return State().missingClasses.count(className) == 0;
}
void SdkDevice::SetAndroidClassPresent(const std::string& className, bool present) {
    if (present) State().missingClasses.erase(className);
    else State().missingClasses.insert(className);
}
// Goes into the same list as the SDK entries, so CallsOf finds it under the class and method
// joined by a dot. Presence is not checked here: a call to a class marked missing is recorded too.
void SdkDevice::AndroidCall(const std::string& className, const std::string& method,
                            std::vector<std::optional<std::string>> args) {
    Record(className + "." + method, std::move(args));
}
float SdkDevice::BatteryFraction() { return State().battery; }
bool SdkDevice::BatteryCharging() { return State().charging; }
void SdkDevice::SetBattery(float fraction, bool charging) {
    State().battery = fraction;
    State().charging = charging;
}
const std::string& SdkDevice::LaunchLink() { return State().launchLink; }
void SdkDevice::SetLaunchLink(std::string link) { State().launchLink = std::move(link); }
void SdkDevice::SetPermissionAnswer(std::optional<std::string> answer) { State().permission = std::move(answer); }

// Appends at the end, which is what keeps Calls and CallsOf in call order.
void SdkDevice::Record(std::string entry, std::vector<std::optional<std::string>> args) {
    State().calls.push_back(SdkCall{std::move(entry), std::move(args)});
}

}  // namespace native
