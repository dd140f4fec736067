#pragma once
// What the platform SDK stand-in keeps of the device, and the record of every
// entry called, in call order. Tests read it, set what the device answers
// (its id, network type, signed-in account, the store's answer) and play the
// SDK's callbacks; everything is back to a fresh device after
// App::ResetWorld (notifications allowed, no reminders, the button hidden, no
// calls, no callbacks registered, the default account, a paying store).
//
// The SDK's own answers to the client's requests (the login data after a
// login, a purchase result after an order, a consume result after a finish)
// are queued and delivered in the input stage of the next frame, on the main
// thread; DeliverPending delivers them at once.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/sdk/CvSdk.h"

namespace native {

// One entry call: the entry's name and its arguments as text (numbers in
// decimal, booleans "1" or "0", a null text as no value).
struct SdkCall {
    std::string entry;
    std::vector<std::optional<std::string>> args;
};

// One scheduled local reminder. A reminder scheduled by time stamp has the
// stamp in `timeStamp` and empty date, hour and minute.
struct LocalPush {
    int id = 0;
    std::string title;
    std::string content;
    std::string date;
    std::string hour;
    std::string minute;
    std::string timeStamp;
    bool daily = false;
};

// The account the SDK signs in with: its login id and its token text (the
// SDK's JSON, such as {"token":"..."}).
struct SdkAccount {
    std::string loginID;
    std::string tokenText;
};

// What the stand-in store does with an order: pay it (the purchase succeeds
// and stays unfinished until the client finishes it), refuse it, or never
// answer.
enum class StoreAnswer { Pay, Fail, Silent };

// The callbacks the client registered (null: none).
struct SdkCallbacks {
    CvSdkTextTextCB purchaseSuccess = nullptr;
    CvSdkTextCB purchaseFail = nullptr;
    CvSdkTextCB consumeSuccess = nullptr;
    CvSdkTextCB consumeFail = nullptr;
    CvSdkTextTextCB loginData = nullptr;
    CvSdkTextCB fbInviteData = nullptr;
    CvSdkVoidCB fbLogined = nullptr;
    CvSdkVoidCB fbLogout = nullptr;
    CvSdkVoidCB notifyPause = nullptr;
    CvSdkVoidCB notifyResume = nullptr;
    CvSdkTextIntCB firstViewFinish = nullptr;
    CvSdkVoidCB floatBallHide = nullptr;
    CvSdkVoidCB agreeViewOK = nullptr;
    CvSdkTextTextCB ageViewQuota = nullptr;
    CvSdkIntIntCB networkState = nullptr;
    CvSdkTextTextCB otherEvents = nullptr;
    CvSdkTextIntTextCB gvoiceEvents = nullptr;
    CvSdkIOSPurchaseCB purchaseSuccessIOS = nullptr;
    CvSdkTextCB nativeCrash = nullptr;
};

class SdkDevice {
public:
    // Starts the device's side (its answers and the Android side run in every
    // frame's input stage from now on). Any other use starts it too; the
    // client calls it before its first frame.
    static void PowerOn();

    static constexpr const char* kDefaultDeviceID = "standin-device-0001";
    static constexpr const char* kDefaultLoginID = "sdk-player";
    static constexpr const char* kDefaultTokenText = "{\"token\":\"sdk-token-0001\"}";

    static const std::vector<SdkCall>& Calls();
    // The calls of one entry, in call order.
    static std::vector<SdkCall> CallsOf(const std::string& entry);
    static void ClearCalls();

    // The device's notification permission for this program.
    static bool PushEnabled();
    static void SetPushEnabled(bool enabled);

    // The reminders now scheduled, by id.
    static const std::map<int, LocalPush>& LocalPushes();

    static bool FloatingBallShown();
    // The position code of the last show or hide; -1 before the first.
    static int FloatingBallPosition();

    // ---- what the device answers ----
    // The device id; none makes Native_GetDeviceID answer a null pointer.
    static void SetDeviceID(std::optional<std::string> id);
    static void SetNetworkType(int type);
    // The account a login or an automatic login signs in with; none: the SDK
    // never answers a login.
    static void SetAccount(std::optional<SdkAccount> account);
    static void SetStoreAnswer(StoreAnswer answer);
    // The orders paid and not yet finished: payload in decimal -> product.
    static const std::map<std::string, std::string>& PaidOrders();

    // ---- the callbacks ----
    static const SdkCallbacks& Callbacks();
    // Each plays one callback now, on the caller's thread, when it is
    // registered (false when it is not). Null texts pass as null pointers.
    static bool PlayLoginData(const char* loginID, const char* tokenText);
    static bool PlayPurchaseSuccess(const char* receipt, const char* payload);
    static bool PlayPurchaseFail(const char* message);
    static bool PlayConsumeSuccess(const char* payload);
    static bool PlayConsumeFail(const char* message);
    static bool PlayNotifyPause();
    static bool PlayNotifyResume();
    static bool PlayFirstViewFinish(const char* group, int closeCommand);
    static bool PlayFloatBallHide();
    static bool PlayNetworkState(int type, int signal);
    static bool PlayOtherEvents(const char* eventID, const char* eventData);
    static bool PlayGVoiceEvents(const char* eventID, int success, const char* eventData);

    // ---- the Android plug-in classes ----
    // The device's Android classes ("com.corvane.plugin.CrashHandler",
    // "com.corvane.plugin.Battery"): present unless a test takes one away.
    static bool AndroidClassPresent(const std::string& className);
    static void SetAndroidClassPresent(const std::string& className, bool present);
    // A call of an Android method, recorded as "<class>.<method>".
    static void AndroidCall(const std::string& className, const std::string& method,
                            std::vector<std::optional<std::string>> args);
    // The battery: its charge as a fraction and whether it is charging.
    static float BatteryFraction();
    static bool BatteryCharging();
    static void SetBattery(float fraction, bool charging);
    // The Android side's answer to the permission request, sent as the
    // message "RecvMsg" to the object "CvPermissionPlugin" once that object
    // exists ("granted" by default; none: it never answers).
    static void SetPermissionAnswer(std::optional<std::string> answer);
    // The deep link that launched the app (empty: none).
    static const std::string& LaunchLink();
    static void SetLaunchLink(std::string link);

    // The SDK's queued answers: delivered in the next frame's input stage.
    static int PendingAnswers();
    static void DeliverPending();

    // ---- used by the entries ----
    static void Record(std::string entry, std::vector<std::optional<std::string>> args);
    static std::map<int, LocalPush>& MutableLocalPushes();
    static void SetFloatingBall(bool shown, int position);
    static SdkCallbacks& MutableCallbacks();
    static const char* DeviceID();
    static int NetworkType();
    static const std::optional<SdkAccount>& Account();
    static StoreAnswer Store();
    static std::map<std::string, std::string>& MutablePaidOrders();
    // Queues an answer for the next frame.
    static void Answer(std::function<void()> answer);
};

}  // namespace native
