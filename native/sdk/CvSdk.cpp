/*
 * Implements the SDK's C entries on top of the shared SdkDevice state. Each entry first records
 * its name and arguments, then, where it has an effect, changes the kept state or queues an
 * answer; many entries stop after the record. Queued answers are closures that run after the entry
 * has returned and reach the client through SdkDevice's Play functions, so they own copies of the
 * texts they need. The purchase entries share the paid-order table: starting an order fills it,
 * finishing empties it, and retrying reads it.
 */
#include "native/sdk/CvSdk.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "native/sdk/SdkDevice.h"

namespace {

using native::SdkDevice;
using Arg = std::optional<std::string>;

// Keeps a null text apart from an empty one: null becomes a missing argument, "" becomes a present
// empty string.
Arg T(const char* text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

// Records integers as decimal text; 32-bit arguments widen to 64 bits first, so negative values
// keep their sign.
Arg N(std::int64_t value) { return std::to_string(value); }

// A real number in the shortest form that reads back as the same float.
Arg R(float value) {
    char buf[32];
    // Tries more digits until the text parses back to the same float; nine are enough for any
    // finite one. For example 0.99f stops at six digits as "0.99", while 16777216 needs eight,
    // because six give 1.67772e+07, which reads back as 16777200. NaN never compares equal, so it
    // runs through the whole loop and keeps the last text.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return std::string(buf);
}

// For kept state, whose fields are plain strings: null collapses to empty here, unlike in T. It
// also guards against building a std::string from null, which is undefined.
std::string Copy(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

void Rec(const char* entry, std::vector<Arg> args = {}) { SdkDevice::Record(entry, std::move(args)); }

// The login answer of the signed-in account, when the device has one.
void AnswerLogin() {
    // Without an account nothing is queued, so the login request stays unanswered and no failure
    // is reported.
    if (!SdkDevice::Account()) return;
    // Copied by value because the closure runs later: it answers with the account as it was at the
    // time of the request, and its strings stay alive while the callback reads them.
    const native::SdkAccount account = *SdkDevice::Account();
    SdkDevice::Answer([account] { SdkDevice::PlayLoginData(account.loginID.c_str(), account.tokenText.c_str()); });
}

}  // namespace

extern "C" {

// ---- callback registration ----
void Native_SetIAPPurchaseSuccessCB(CvSdkTextTextCB cb) { Rec("Native_SetIAPPurchaseSuccessCB"); SdkDevice::MutableCallbacks().purchaseSuccess = cb; }
// Each slot holds one function, so registering again replaces the former one. The record has no
// arguments and therefore doesn't show whether a function or null was passed.
void Native_SetIAPPurchaseFailCB(CvSdkTextCB cb) { Rec("Native_SetIAPPurchaseFailCB"); SdkDevice::MutableCallbacks().purchaseFail = cb; }
void Native_SetIAPConsumeSuccessCB(CvSdkTextCB cb) { Rec("Native_SetIAPConsumeSuccessCB"); SdkDevice::MutableCallbacks().consumeSuccess = cb; }
void Native_SetIAPConsumeFailCB(CvSdkTextCB cb) { Rec("Native_SetIAPConsumeFailCB"); SdkDevice::MutableCallbacks().consumeFail = cb; }
void Native_SetLoginDataCB(CvSdkTextTextCB cb) { Rec("Native_SetLoginDataCB"); SdkDevice::MutableCallbacks().loginData = cb; }
void Native_SetFBInviteDataCB(CvSdkTextCB cb) { Rec("Native_SetFBInviteDataCB"); SdkDevice::MutableCallbacks().fbInviteData = cb; }
void Native_SetGetFBLoginedCB(CvSdkVoidCB cb) { Rec("Native_SetGetFBLoginedCB"); SdkDevice::MutableCallbacks().fbLogined = cb; }
void Native_SetGetFBLogoutCB(CvSdkVoidCB cb) { Rec("Native_SetGetFBLogoutCB"); SdkDevice::MutableCallbacks().fbLogout = cb; }
void Native_SetNotifyPauseCB(CvSdkVoidCB cb) { Rec("Native_SetNotifyPauseCB"); SdkDevice::MutableCallbacks().notifyPause = cb; }
void Native_SetNotifyResumeCB(CvSdkVoidCB cb) { Rec("Native_SetNotifyResumeCB"); SdkDevice::MutableCallbacks().notifyResume = cb; }
void Native_SetFirstViewFinishCB(CvSdkTextIntCB cb) { Rec("Native_SetFirstViewFinishCB"); SdkDevice::MutableCallbacks().firstViewFinish = cb; }
void Native_SetFloatBallHideCB(CvSdkVoidCB cb) { Rec("Native_SetFloatBallHideCB"); SdkDevice::MutableCallbacks().floatBallHide = cb; }
void Native_SetAgreeViewOKCB(CvSdkVoidCB cb) { Rec("Native_SetAgreeViewOKCB"); SdkDevice::MutableCallbacks().agreeViewOK = cb; }
void Native_SetAgeViewQuotaCB(CvSdkTextTextCB cb) { Rec("Native_SetAgeViewQuotaCB"); SdkDevice::MutableCallbacks().ageViewQuota = cb; }
void Native_SetNetworkStateCB(CvSdkIntIntCB cb) { Rec("Native_SetNetworkStateCB"); SdkDevice::MutableCallbacks().networkState = cb; }
void Native_SetOtherEventsCB(CvSdkTextTextCB cb) { Rec("Native_SetOtherEventsCB"); SdkDevice::MutableCallbacks().otherEvents = cb; }
void Native_SetGVoiceEventsCB(CvSdkTextIntTextCB cb) { Rec("Native_SetGVoiceEventsCB"); SdkDevice::MutableCallbacks().gvoiceEvents = cb; }
// Has its own slot with a different signature, so setting it leaves purchaseSuccess as it was.
void Native_SetIAPPurchaseSuccessCBiOS(CvSdkIOSPurchaseCB cb) { Rec("Native_SetIAPPurchaseSuccessCBiOS"); SdkDevice::MutableCallbacks().purchaseSuccessIOS = cb; }
void Native_SetNativeCrashCB(CvSdkTextCB cb) { Rec("Native_SetNativeCrashCB"); SdkDevice::MutableCallbacks().nativeCrash = cb; }

// ---- account and login ----
const char* Native_GetDeviceID() {
    Rec("Native_GetDeviceID");
    return SdkDevice::DeviceID();
}
void Native_GameStart(const char* accountID, const char* characterID, const char* serverID, const char* serverName,
                      const char* jsonOthers) {
    Rec("Native_GameStart", {T(accountID), T(characterID), T(serverID), T(serverName), T(jsonOthers)});
}
void Native_Login() {
    Rec("Native_Login");
    AnswerLogin();
}
// Answers exactly as Native_Login does; only the recorded name tells the two apart.
void Native_AutoLogin() {
    Rec("Native_AutoLogin");
    AnswerLogin();
}
// Only recorded: the device's account is left alone, so a later login can still answer with it.
void Native_Logout() { Rec("Native_Logout"); }
void Native_fbInvite(const char* title, const char* msg) { Rec("Native_fbInvite", {T(title), T(msg)}); }
std::int32_t Native_fbIsLogined() {
    Rec("Native_fbIsLogined");
    // Always reports not logged in, whatever the device's account is.
    return 0;
}
void Native_fbLogout() { Rec("Native_fbLogout"); }

// ---- views ----
void Native_FirstView() { Rec("Native_FirstView"); }
void Native_FirstViewPatched() { Rec("Native_FirstViewPatched"); }
void Native_FirstViewLogined() { Rec("Native_FirstViewLogined"); }
void Native_PayRuleView() { Rec("Native_PayRuleView"); }
void Native_ShowAgreeView() { Rec("Native_ShowAgreeView"); }
void Native_ShowAgeView(const char* paychannel, const char* productID, const char* level) {
    Rec("Native_ShowAgeView", {T(paychannel), T(productID), T(level)});
}
void Native_ShowFloatingBall(std::int32_t value, std::int32_t pos) {
    Rec("Native_ShowFloatingBall", {N(value), N(pos)});
    // Any non-zero value shows the button, and the position is handed on even when hiding it.
    SdkDevice::SetFloatingBall(value != 0, pos);
}
std::int32_t Native_IsFloatingBallShow() {
    Rec("Native_IsFloatingBallShow");
    return SdkDevice::FloatingBallShown() ? 1 : 0;
}
void Native_OpenWebView(const char* url) { Rec("Native_OpenWebView", {T(url)}); }
void Native_OpenStoreComment(std::int32_t inApp) { Rec("Native_OpenStoreComment", {N(inApp)}); }

// ---- store purchases ----
std::int32_t Native_IAP_OrderStart(const char* item, std::int64_t payload) {
    Rec("Native_IAP_OrderStart", {T(item), N(payload)});
    const std::string product = Copy(item);
    // The payload's decimal text serves as the key in the paid-order table, as part of the receipt
    // and as the payload handed to the callback, so all three must keep the same form.
    const std::string order = std::to_string(payload);
    switch (SdkDevice::Store()) {
        case native::StoreAnswer::Pay:
            // Entered at once, before the success answer runs, so that a finish or a retry can
            // already find the order. Starting again with the same payload overwrites the product.
            SdkDevice::MutablePaidOrders()[order] = product;
            SdkDevice::Answer([product, order] {
                // For item "gem_1" and payload 42 this gives
                // {"productId":"gem_1","orderId":"standin-42","developerPayload":"42"}.
                // Native_IAP_OrderRetry builds the same text, so change both together or a
                // redelivered receipt will differ from the first.
                const std::string receipt = "{\"productId\":\"" + product + "\",\"orderId\":\"standin-" + order +
                                            "\",\"developerPayload\":\"" + order + "\"}";
                SdkDevice::PlayPurchaseSuccess(receipt.c_str(), order.c_str());
            });
            return 1;
        case native::StoreAnswer::Fail:
            // A failed purchase also returns 1, since the return value only says that an answer is
            // coming. No paid order is kept, so there is nothing to finish or retry.
            SdkDevice::Answer([] { SdkDevice::PlayPurchaseFail("the purchase was cancelled"); });
            return 1;
        case native::StoreAnswer::Silent:
            // No callback is queued and 0 is returned, the only outcome in which the caller hears
            // nothing further.
            break;
    }
    return 0;
}
void Native_IAP_OrderFinish(const char* item, std::int64_t payload) {
    Rec("Native_IAP_OrderFinish", {T(item), N(payload)});
    const std::string order = std::to_string(payload);
    // Returns before the erase, so an order paid earlier stays in the table and can still be
    // retried.
    if (SdkDevice::Store() == native::StoreAnswer::Silent) return;
    // The erase is both the lookup and the consume: the first finish of order 42 removes it and
    // succeeds, a second one removes nothing and gets the failure answer. The match is by payload
    // alone; the item is only recorded.
    if (SdkDevice::MutablePaidOrders().erase(order) > 0)
        SdkDevice::Answer([order] { SdkDevice::PlayConsumeSuccess(order.c_str()); });
    else
        SdkDevice::Answer([] { SdkDevice::PlayConsumeFail("no such purchase to consume"); });
}
void Native_IAP_OrderRetry() {
    Rec("Native_IAP_OrderRetry");
    // Queues one success answer per unfinished order and leaves the table unchanged, so each
    // further retry delivers them again until they are finished. The store's current answer mode
    // isn't consulted. With no paid orders, nothing is queued.
    for (const auto& [order, product] : SdkDevice::PaidOrders()) {
        const std::string receipt = "{\"productId\":\"" + product + "\",\"orderId\":\"standin-" + order +
                                    "\",\"developerPayload\":\"" + order + "\"}";
        // The init-capture `order = order` is needed because C++17 can't capture a structured
        // binding by name. Both texts are copied, so the answer still works if the order is erased
        // before it runs.
        SdkDevice::Answer([receipt, order = order] { SdkDevice::PlayPurchaseSuccess(receipt.c_str(), order.c_str()); });
    }
}
// The Friday store and web entries only record: the start calls return 0, no paid order is kept
// and no purchase callback is queued.
std::int32_t Native_FridayStore_OrderStart(const char* productName, float price, const char* productID,
                                           const char* payload) {
    Rec("Native_FridayStore_OrderStart", {T(productName), R(price), T(productID), T(payload)});
    return 0;
}
void Native_FridayStore_OrderFinish(const char* productID, const char* payload) {
    Rec("Native_FridayStore_OrderFinish", {T(productID), T(payload)});
}
void Native_FridayStore_OrderRetry() { Rec("Native_FridayStore_OrderRetry"); }
std::int32_t Native_Web_OrderStart(const char* productName, const char* productID, const char* payload) {
    Rec("Native_Web_OrderStart", {T(productName), T(productID), T(payload)});
    return 0;
}
void Native_Web_OrderFinish(const char* item, const char* payload) { Rec("Native_Web_OrderFinish", {T(item), T(payload)}); }
void Native_Web_OrderRetry() { Rec("Native_Web_OrderRetry"); }
void Native_Web_OrderVerify() { Rec("Native_Web_OrderVerify"); }

// ---- local push notifications ----
void Native_LocalPushAdd(std::int32_t pushID, const char* title, const char* content, const char* date,
                         const char* hour, const char* minute, std::int32_t daily) {
    Rec("Native_LocalPushAdd", {N(pushID), T(title), T(content), T(date), T(hour), T(minute), N(daily)});
    // The calendar form fills date, hour and minute and leaves timeStamp at its default;
    // Native_LocalPushAddByTimeStamp does the reverse. Null texts become empty here, although the
    // record above still shows them as missing.
    native::LocalPush push;
    push.id = pushID;
    push.title = Copy(title);
    push.content = Copy(content);
    push.date = Copy(date);
    push.hour = Copy(hour);
    push.minute = Copy(minute);
    push.daily = daily != 0;
    // Assigning by id replaces the whole reminder, so no field of an earlier one with that id
    // survives, even if it was added in the other form.
    SdkDevice::MutableLocalPushes()[pushID] = push;
}
void Native_LocalPushAddByTimeStamp(std::int32_t pushID, const char* title, const char* content,
                                    const char* timeStamp, std::int32_t daily) {
    Rec("Native_LocalPushAddByTimeStamp", {N(pushID), T(title), T(content), T(timeStamp), N(daily)});
    native::LocalPush push;
    push.id = pushID;
    push.title = Copy(title);
    push.content = Copy(content);
    push.timeStamp = Copy(timeStamp);
    push.daily = daily != 0;
    // Shares the id space with Native_LocalPushAdd, so either form can replace the other's
    // reminder.
    SdkDevice::MutableLocalPushes()[pushID] = push;
}
void Native_LocalPushClear(std::int32_t pushID) {
    Rec("Native_LocalPushClear", {N(pushID)});
    // Clearing an id that isn't scheduled changes nothing, but the call is still recorded.
    SdkDevice::MutableLocalPushes().erase(pushID);
}
void Native_LocalPushClearAll() {
    Rec("Native_LocalPushClearAll");
    // Empties the reminders only; the push switch keeps its setting.
    SdkDevice::MutableLocalPushes().clear();
}
void Native_EnablePush() {
    Rec("Native_EnablePush");
    SdkDevice::SetPushEnabled(true);
}
void Native_DisablePush() {
    Rec("Native_DisablePush");
    // Flips the switch without touching the scheduled reminders, so they are still there when push
    // is enabled again.
    SdkDevice::SetPushEnabled(false);
}
std::int32_t Native_IsPushEnable() {
    Rec("Native_IsPushEnable");
    return SdkDevice::PushEnabled() ? 1 : 0;
}

// ---- loading-progress views, network state and voice chat ----
void Native_ShowLoadingProgress(const char* msg) { Rec("Native_ShowLoadingProgress", {T(msg)}); }
void Native_HideLoadingProgress() { Rec("Native_HideLoadingProgress"); }
void Native_SetLoadingProgressMsg(const char* msg) { Rec("Native_SetLoadingProgressMsg", {T(msg)}); }
std::int32_t Native_GetNetworkType() {
    Rec("Native_GetNetworkType");
    return SdkDevice::NetworkType();
}
// The flag is only recorded: no network-state callback is queued from here, and
// Native_GetNetworkType answers regardless of it.
void Native_SetNetworkStateListener(std::int32_t enable) { Rec("Native_SetNetworkStateListener", {N(enable)}); }
// The voice entries from here to Native_GVoice_QuitRoom keep no state and queue no voice event, so
// rooms, microphone and playback exist only as recorded calls, in the order they were made.
void Native_GVoice_Init(const char* openID) { Rec("Native_GVoice_Init", {T(openID)}); }
void Native_GVoice_SetMode(std::int32_t mode) { Rec("Native_GVoice_SetMode", {N(mode)}); }
void Native_GVoice_StartRecord() { Rec("Native_GVoice_StartRecord"); }
void Native_GVoice_CancelRecord() { Rec("Native_GVoice_CancelRecord"); }
void Native_GVoice_FinishRecord() { Rec("Native_GVoice_FinishRecord"); }
void Native_GVoice_StopPlay() { Rec("Native_GVoice_StopPlay"); }
void Native_GVoice_OpenMic() { Rec("Native_GVoice_OpenMic"); }
void Native_GVoice_CloseMic() { Rec("Native_GVoice_CloseMic"); }
void Native_GVoice_OpenSpeaker() { Rec("Native_GVoice_OpenSpeaker"); }
void Native_GVoice_CloseSpeaker() { Rec("Native_GVoice_CloseSpeaker"); }
void Native_GVoice_StartPlay(const char* recordID) { Rec("Native_GVoice_StartPlay", {T(recordID)}); }
void Native_GVoice_SpeechToText(std::int32_t language) { Rec("Native_GVoice_SpeechToText", {N(language)}); }
void Native_GVoice_JoinTeamRoom(const char* roomName) { Rec("Native_GVoice_JoinTeamRoom", {T(roomName)}); }
void Native_GVoice_JoinNationalRoom(const char* roomName, std::int32_t role) {
    Rec("Native_GVoice_JoinNationalRoom", {T(roomName), N(role)});
}
void Native_GVoice_QuitRoom(const char* roomName) { Rec("Native_GVoice_QuitRoom", {T(roomName)}); }
void Native_SetSubmittal(std::int32_t value) { Rec("Native_SetSubmittal", {N(value)}); }

// ---- analytics ----
void Native_EventLog(std::int32_t eventID, const char* jsonArgs, const char* logPlatform) {
    // The JSON is recorded as given, without being parsed. The numeric id becomes decimal text, so
    // id 7 here and "7" in Native_EventLogS differ only by the entry name.
    Rec("Native_EventLog", {N(eventID), T(jsonArgs), T(logPlatform)});
}
void Native_EventLogS(const char* eventID, const char* jsonArgs, const char* logPlatform) {
    Rec("Native_EventLogS", {T(eventID), T(jsonArgs), T(logPlatform)});
}
void Native_EventLog_TapToStart() { Rec("Native_EventLog_TapToStart"); }
void Native_EventLog_ShowAnnounce() { Rec("Native_EventLog_ShowAnnounce"); }
void Native_EventLog_ShowServerList() { Rec("Native_EventLog_ShowServerList"); }
void Native_EventLog_SelectServer() { Rec("Native_EventLog_SelectServer"); }
void Native_EventLog_ClickEnterWorld(const char* serverID) { Rec("Native_EventLog_ClickEnterWorld", {T(serverID)}); }
void Native_EventLog_GetCharacterList() { Rec("Native_EventLog_GetCharacterList"); }
void Native_EventLog_ClickCreateCharacter() { Rec("Native_EventLog_ClickCreateCharacter"); }
void Native_EventLog_CreateCharacterSucceed(const char* racetype, const char* headPortrait) {
    Rec("Native_EventLog_CreateCharacterSucceed", {T(racetype), T(headPortrait)});
}
void Native_EventLog_EnterMainScene() { Rec("Native_EventLog_EnterMainScene"); }
void Native_EventLog_cvTutorial_begin(const char* tutoID) { Rec("Native_EventLog_cvTutorial_begin", {T(tutoID)}); }
void Native_EventLog_cvTutorial_complete(const char* tutoID) {
    Rec("Native_EventLog_cvTutorial_complete", {T(tutoID)});
}
void Native_EventLog_levelup(std::int32_t level) { Rec("Native_EventLog_levelup", {N(level)}); }
void Native_EventLog_SpentCredits(std::int32_t gem, const char* gemEventID, const char* itemID) {
    Rec("Native_EventLog_SpentCredits", {N(gem), T(gemEventID), T(itemID)});
}
void Native_EventLog_purchase_showlist(const char* fromm) { Rec("Native_EventLog_purchase_showlist", {T(fromm)}); }
void Native_EventLog_purchase_checkout(float price, const char* iapID, const char* currency) {
    // R keeps the price readable and exact: 4.99f is recorded as "4.99", not as the longer decimal
    // expansion of the nearest float.
    Rec("Native_EventLog_purchase_checkout", {R(price), T(iapID), T(currency)});
}
void Native_EventLog_purchase_complete(float price, const char* iapID, const char* currency) {
    Rec("Native_EventLog_purchase_complete", {R(price), T(iapID), T(currency)});
}
void Native_EventLog_patch_start(const char* patchType) { Rec("Native_EventLog_patch_start", {T(patchType)}); }
void Native_EventLog_patch_error(const char* patchType, const char* fileName, const char* errorType) {
    Rec("Native_EventLog_patch_error", {T(patchType), T(fileName), T(errorType)});
}
void Native_EventLog_patch_end(const char* patchType, const char* count, const char* size) {
    // Count and size arrive as texts, so they are recorded unchanged, and a null one shows as
    // missing rather than as zero.
    Rec("Native_EventLog_patch_end", {T(patchType), T(count), T(size)});
}

}  // extern "C"
