#pragma once
// CvSDKCallBackBase: how the platform SDK reports back. When the component
// is made it hands the SDK (the native library "cvsdk") one plain function
// per callback and binds this instance's handler to each slot; the SDK calls
// the function, which calls the handler bound to its slot (an empty slot, or
// a destroyed instance, drops the delivery). Texts arrive as the SDK passed
// them (raw NUL-terminated UTF-8, null for none).
//
// A handler that fails ends its delivery with a logged error; nothing goes
// back into the SDK. Deliveries are expected on the main thread (the
// stand-in SDK answers in the frame's input stage); the floating-button and
// first-view handlers only set a flag for the next frame.
#include <cstdint>
#include <string>

#include "engine/Component.h"

class CvSDKCallBackBase : public engine::Component {
public:
    static constexpr const char* TAG = "CvSDKCallBackBase: ";
    static constexpr const char* DLLNAME = "cvsdk";

    // The handler slots; the last one (the iOS purchase) is never filled.
    enum class Slot {
        GetLoginData, NotifyPause, NotifyResume, GetFBInviteData, GetFBLogined, GetFBLogout, IAPPurchaseSuccess,
        IAPPurchaseFail, IAPConsumeSuccess, IAPConsumeFail, FirstViewFinish, FloatBallHide, AgreeViewOK,
        AgeViewQuota, NetworkState, OtherEvents, GVoiceEvents, IAPPurchaseSuccessIOS, Count
    };
    // The instance bound to a slot (null when empty or destroyed).
    static CvSDKCallBackBase* Bound(Slot slot);

    // Registration runs when the component is made.
    CvSDKCallBackBase();

    // Registers the 17 callbacks with the SDK and fills the slots with this
    // instance's handlers (replacing any earlier binding).
    void SetNativeCallBack();

    // The handlers, in slot order.
    virtual void CSGetLoginData(const char* loginID, const char* tokenText) = 0;
    virtual void CSIAPPurchaseSuccess(const char* receipt, const char* payload) = 0;
    virtual void CSIAPPurchaseFail(const char* message) = 0;
    virtual void CSIAPConsumeSuccess(const char* payload) = 0;
    virtual void CSIAPConsumeFail(const char* message) = 0;
    virtual void CSNotifyPause() = 0;
    virtual void CSNotifyResume() = 0;
    virtual void CSGetFBLogined() = 0;
    virtual void CSGetFBLogout() = 0;
    virtual void CSGetFBInviteData(const char* idList) = 0;
    virtual void CSFirstViewFinish(const char* group, std::int32_t closeCommand) = 0;
    virtual void CSFloatBallHideCB() = 0;
    virtual void CSAgreeViewOK() = 0;
    virtual void CSAgeViewQuota(const char* quota, const char* orderKey) = 0;
    virtual void CSNetworkState(std::int32_t type, std::int32_t signal) = 0;
    virtual void CSOtherEvents(const char* eventID, const char* eventData) = 0;
    virtual void CSGVoiceEvents(const char* eventID, std::int32_t success, const char* eventData) = 0;
    virtual void CSNativeCrash(const char* dumpPath) = 0;

    // A text as the handlers read it: null is no text.
    static std::string Text(const char* text) { return text != nullptr ? std::string(text) : std::string(); }
};
