/*
 * Connects the SDK's plain function pointers to a C++ object. The constructor registers one free
 * function per callback and then binds the instance to the slots; when the SDK calls a function,
 * Deliver looks up the instance in its slot and runs the matching virtual handler. The slot table
 * is shared by all instances, so the latest one made receives the deliveries. The arguments pass
 * through unchanged, and exceptions stop in Deliver.
 */
#include "platform/sdk/CvSDKCallBackBase.h"

#include <array>
#include <exception>

#include "core/Resettable.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "native/sdk/CvSdk.h"

namespace {

using Slot = CvSDKCallBackBase::Slot;

// Indexed by the numeric value of Slot, so the order of that enum is the layout of the table. The
// entries are Refs rather than raw pointers, because a destroyed instance must read as null.
struct Slots {
    std::array<engine::Ref<CvSDKCallBackBase>, static_cast<size_t>(Slot::Count)> bound;
};
Slots& State() { return Resettable<Slots>::Get(); }

// One delivery: the bound instance's handler, or nothing. A failing handler
// is logged; nothing goes back into the SDK.
template <class F>
void Deliver(Slot slot, const char* name, F&& call) {
    // Looked up afresh for each delivery, so a rebinding takes effect with the next callback.
    CvSDKCallBackBase* target = CvSDKCallBackBase::Bound(slot);
    if (target == nullptr) return;
    // The caller is native code, which cannot be relied on to unwind a C++ exception, so whatever
    // a handler throws has to end here. The second catch takes what does not derive from
    // std::exception.
    try {
        call(*target);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CvSDKCallBack: the handler of ") + name + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string("CvSDKCallBack: the handler of ") + name + " failed");
    }
}

// The registered signatures carry no context pointer, so this function and those below find their
// object through a fixed slot. Capturing by reference works because Deliver runs the lambda before
// it returns. The name given to Deliver serves the error log only.
void CIAPPurchaseSuccessCB(const char* receipt, const char* payload) {
    Deliver(Slot::IAPPurchaseSuccess, "CIAPPurchaseSuccessCB", [&](auto& t) { t.CSIAPPurchaseSuccess(receipt, payload); });
}
void CIAPPurchaseFailCB(const char* message) {
    Deliver(Slot::IAPPurchaseFail, "CIAPPurchaseFailCB", [&](auto& t) { t.CSIAPPurchaseFail(message); });
}
void CIAPConsumeSuccessCB(const char* payload) {
    Deliver(Slot::IAPConsumeSuccess, "CIAPConsumeSuccessCB", [&](auto& t) { t.CSIAPConsumeSuccess(payload); });
}
void CIAPConsumeFailCB(const char* message) {
    Deliver(Slot::IAPConsumeFail, "CIAPConsumeFailCB", [&](auto& t) { t.CSIAPConsumeFail(message); });
}
void CGetLoginDataCB(const char* loginID, const char* tokenText) {
    Deliver(Slot::GetLoginData, "CGetLoginDataCB", [&](auto& t) { t.CSGetLoginData(loginID, tokenText); });
}
void CGetFBInviteDataCB(const char* idList) {
    Deliver(Slot::GetFBInviteData, "CGetFBInviteDataCB", [&](auto& t) { t.CSGetFBInviteData(idList); });
}
void CGetFBLoginedCB() { Deliver(Slot::GetFBLogined, "CGetFBLoginedCB", [](auto& t) { t.CSGetFBLogined(); }); }
void CGetFBLogoutCB() { Deliver(Slot::GetFBLogout, "CGetFBLogoutCB", [](auto& t) { t.CSGetFBLogout(); }); }
void CNotifyPauseCB() { Deliver(Slot::NotifyPause, "CNotifyPauseCB", [](auto& t) { t.CSNotifyPause(); }); }
void CNotifyResumeCB() { Deliver(Slot::NotifyResume, "CNotifyResumeCB", [](auto& t) { t.CSNotifyResume(); }); }
// Slot, name and handler are paired by hand in each of these functions; a wrong slot would still
// compile, as all slots hold the same type.
void CFirstViewFinishCB(const char* group, std::int32_t closeCommand) {
    Deliver(Slot::FirstViewFinish, "CFirstViewFinishCB", [&](auto& t) { t.CSFirstViewFinish(group, closeCommand); });
}
void CFloatBallHideCB() { Deliver(Slot::FloatBallHide, "CFloatBallHideCB", [](auto& t) { t.CSFloatBallHideCB(); }); }
void CAgreeViewOKCB() { Deliver(Slot::AgreeViewOK, "CAgreeViewOKCB", [](auto& t) { t.CSAgreeViewOK(); }); }
void CAgeViewQuotaCB(const char* quota, const char* orderKey) {
    Deliver(Slot::AgeViewQuota, "CAgeViewQuotaCB", [&](auto& t) { t.CSAgeViewQuota(quota, orderKey); });
}
void CNetworkStateCB(std::int32_t type, std::int32_t signal) {
    Deliver(Slot::NetworkState, "CNetworkStateCB", [&](auto& t) { t.CSNetworkState(type, signal); });
}
void COtherEventsCB(const char* eventID, const char* eventData) {
    Deliver(Slot::OtherEvents, "COtherEventsCB", [&](auto& t) { t.CSOtherEvents(eventID, eventData); });
}
void CGVoiceEventsCB(const char* eventID, std::int32_t success, const char* eventData) {
    Deliver(Slot::GVoiceEvents, "CGVoiceEventsCB", [&](auto& t) { t.CSGVoiceEvents(eventID, success, eventData); });
}

}  // namespace

// Runs while the derived part is not yet built, so the handlers are still pure virtual here.
// Binding may store the pointer but must not call through it.
CvSDKCallBackBase::CvSDKCallBackBase() { SetNativeCallBack(); }

// The index is not range-checked: the slot must lie below Slot::Count. The result can be null,
// which callers have to test.
CvSDKCallBackBase* CvSDKCallBackBase::Bound(Slot slot) { return State().bound[static_cast<size_t>(slot)].get(); }

void CvSDKCallBackBase::SetNativeCallBack() {
    engine::Log::Info(std::string(TAG) + "SetNativeCallBack Start");
    // The order of these calls need not follow the enum, since each function names its own slot.
    Native_SetIAPPurchaseSuccessCB(&CIAPPurchaseSuccessCB);
    Native_SetIAPPurchaseFailCB(&CIAPPurchaseFailCB);
    Native_SetIAPConsumeSuccessCB(&CIAPConsumeSuccessCB);
    Native_SetIAPConsumeFailCB(&CIAPConsumeFailCB);
    Native_SetLoginDataCB(&CGetLoginDataCB);
    Native_SetFBInviteDataCB(&CGetFBInviteDataCB);
    Native_SetGetFBLoginedCB(&CGetFBLoginedCB);
    Native_SetGetFBLogoutCB(&CGetFBLogoutCB);
    Native_SetNotifyPauseCB(&CNotifyPauseCB);
    Native_SetNotifyResumeCB(&CNotifyResumeCB);
    Native_SetFirstViewFinishCB(&CFirstViewFinishCB);
    Native_SetFloatBallHideCB(&CFloatBallHideCB);
    Native_SetAgreeViewOKCB(&CAgreeViewOKCB);
    Native_SetAgeViewQuotaCB(&CAgeViewQuotaCB);
    Native_SetNetworkStateCB(&CNetworkStateCB);
    Native_SetOtherEventsCB(&COtherEventsCB);
    Native_SetGVoiceEventsCB(&CGVoiceEventsCB);
    // Binding comes after all registrations: a callback fired from inside one of them meets an
    // empty slot or an earlier instance, not this half-built object.
    Slots& s = State();
    // Stops before the iOS slot, so i runs from 0 to 16 and fills 17 of the 18 entries. A new slot
    // that should be bound has to stand before IAPPurchaseSuccessIOS in the enum.
    for (size_t i = 0; i < static_cast<size_t>(Slot::IAPPurchaseSuccessIOS); ++i)
        s.bound[i] = engine::Ref<CvSDKCallBackBase>(this);
}
