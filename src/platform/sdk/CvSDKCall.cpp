/*
 * Gives the game a C++ face for the native SDK functions. Most calls pass straight through:
 * strings go down as C strings, switches as 0 or 1, and numeric answers to yes-or-no questions
 * come back as bool. A few do more: the game start is also told to the crash handler, the IAP
 * order calls write a debug line first, and three analytics events clean an id. The wrappers keep
 * no state of their own and check no order of calls, so sequences such as order start and finish
 * are up to the caller.
 */
#include "platform/sdk/CvSDKCall.h"


#include "core/LOG.h"
#include "engine/text/TextUtil.h"
#include "native/sdk/CvSdk.h"
#include "platform/sdk/CvCrashHandlePlugin.h"

namespace {

// The native functions take switches as numbers, so a bool is turned into exactly 1 or 0.
std::int32_t Flag(bool value) { return value ? 1 : 0; }

// The three analytics ids the bridge rewrites lose every "eBSL_".
std::string WithoutKindPrefix(const std::string& id) { return engine::Replace(id, "eBSL_", ""); }

}  // namespace

// ---- account and login ----
std::optional<std::string> CvSDKCall::API_GetDeviceID() {
    const char* id = Native_GetDeviceID();
    // Building a std::string from a null pointer is undefined, so null is caught first. Callers
    // can tell "no id" (nullopt) from an id that is an empty text.
    if (id == nullptr) return std::nullopt;
    return std::string(id);
}

void CvSDKCall::API_GameStart(const std::string& _kAccountId, const std::string& _kCharacterId,
                              const std::string& _kServerId, const std::string& _kServerName,
                              const std::string& _kJsonOthers) {
    Native_GameStart(_kAccountId.c_str(), _kCharacterId.c_str(), _kServerId.c_str(), _kServerName.c_str(),
                     _kJsonOthers.c_str());
    // The crash handler gets the same five values, so its reports can be tied to the account and
    // server. This half is dropped if the crash plugin has not taken its handler; the native call
    // above is made regardless.
    CvCrashHandlePlugin::LOG_GameStart(_kAccountId, _kCharacterId, _kServerId, _kServerName, _kJsonOthers);
}

void CvSDKCall::API_Login() { Native_Login(); }
void CvSDKCall::API_AutoLogin() { Native_AutoLogin(); }
void CvSDKCall::API_Logout() { Native_Logout(); }
void CvSDKCall::API_FBInvite(const std::string& _kTitle, const std::string& _kMsg) {
    Native_fbInvite(_kTitle.c_str(), _kMsg.c_str());
}
// Any number other than 0 counts as logged in.
bool CvSDKCall::API_fbIsLogined() { return Native_fbIsLogined() != 0; }
void CvSDKCall::API_fbLogout() { Native_fbLogout(); }

// ---- views ----
void CvSDKCall::API_FirstView() { Native_FirstView(); }
void CvSDKCall::API_FirstViewPatched() { Native_FirstViewPatched(); }
void CvSDKCall::API_FirstViewLogined() { Native_FirstViewLogined(); }
void CvSDKCall::API_PayRuleView() { Native_PayRuleView(); }
void CvSDKCall::API_ShowAgreeView() { Native_ShowAgreeView(); }
void CvSDKCall::API_ShowAgeView(const std::string& _kPaychannel, const std::string& _kProductId,
                                const std::string& _kLevel) {
    // All three arguments are texts, so the compiler does not notice a swapped pair; the order is
    // pay channel, product, level.
    Native_ShowAgeView(_kPaychannel.c_str(), _kProductId.c_str(), _kLevel.c_str());
}

// Unlike the switches elsewhere, the first value is an int and goes down unchanged, not reduced to
// 0 or 1.
void CvSDKCall::API_ShowFloatingBall(int _nValue, int _nPos) { Native_ShowFloatingBall(_nValue, _nPos); }
bool CvSDKCall::API_IsFloatingBallShow() { return Native_IsFloatingBallShow() != 0; }

void CvSDKCall::API_OpenWebView(const std::string& _kUrl) { Native_OpenWebView(_kUrl.c_str()); }
void CvSDKCall::API_OpenStoreComment(bool _bInApp) { Native_OpenStoreComment(Flag(_bInApp)); }

// ---- store purchases ----
bool CvSDKCall::API_IAP_OrderStart(const std::string& _kItem, std::int64_t _nPayload) {
    // Written before the native call, so the attempt is in the log even if the call does not come
    // back. Item "pack1" with payload 42 logs "pack1/42" after the function name.
    LOG::logD("call API_IAP_OrderStart: " + _kItem + "/" + std::to_string(_nPayload));
    // The result only says whether the native side answered with something other than 0; a refusal
    // carries no reason.
    return Native_IAP_OrderStart(_kItem.c_str(), _nPayload) != 0;
}

void CvSDKCall::API_IAP_OrderFinish(const std::string& _kItem, std::int64_t _nPayload) {
    LOG::logD("call API_IAP_OrderFinish: " + _kItem + "/" + std::to_string(_nPayload));
    // Takes the same pair of item and payload as the order start, and reports nothing back.
    Native_IAP_OrderFinish(_kItem.c_str(), _nPayload);
}

void CvSDKCall::API_IAP_OrderRetry() {
    LOG::logD("call API_IAP_OrderRetry");
    Native_IAP_OrderRetry();
}

bool CvSDKCall::API_FridayStore_OrderStart(const std::string& _kProductName, float _fPrice,
                                           const std::string& _kProductID, const std::string& _kPayload) {
    // The payload is a text here, while the IAP calls take a 64-bit number, so the two order
    // families are not interchangeable.
    return Native_FridayStore_OrderStart(_kProductName.c_str(), _fPrice, _kProductID.c_str(), _kPayload.c_str()) != 0;
}
void CvSDKCall::API_FridayStore_OrderFinish(const std::string& _kItem, const std::string& _kPayload) {
    Native_FridayStore_OrderFinish(_kItem.c_str(), _kPayload.c_str());
}
void CvSDKCall::API_FridayStore_OrderRetry() { Native_FridayStore_OrderRetry(); }
bool CvSDKCall::API_WebPay_OrderStart(const std::string& _kProductName, const std::string& _kProductID,
                                      const std::string& _kPayload) {
    // The native names of this family begin with Native_Web_, without the "Pay" of the wrappers,
    // which matters when searching for them.
    return Native_Web_OrderStart(_kProductName.c_str(), _kProductID.c_str(), _kPayload.c_str()) != 0;
}
void CvSDKCall::API_WebPay_OrderFinish(const std::string& _kItem, const std::string& _kPayload) {
    Native_Web_OrderFinish(_kItem.c_str(), _kPayload.c_str());
}
void CvSDKCall::API_WebPay_OrderRetry() { Native_Web_OrderRetry(); }
// Of the three order families here, only web payment has a verify call besides start, finish and
// retry.
void CvSDKCall::API_WebPay_OrderVerify() { Native_Web_OrderVerify(); }

// ---- local push notifications ----
void CvSDKCall::API_LocalPushAdd(int _nPushID, const std::string& _kTitle, const std::string& _kContent,
                                 const std::string& _kDate, const std::string& _kHour, const std::string& _kMin,
                                 bool _bDaily) {
    // Date, hour and minute are passed on as texts without a check of format or range, so the
    // caller must supply the form the native side expects. Only the daily switch is converted.
    Native_LocalPushAdd(_nPushID, _kTitle.c_str(), _kContent.c_str(), _kDate.c_str(), _kHour.c_str(), _kMin.c_str(),
                        Flag(_bDaily));
}
void CvSDKCall::API_LocalPushAddByTimeStamp(int _nPushID, const std::string& _kTitle, const std::string& _kContent,
                                            const std::string& _kTimeStamp, bool _bDaily) {
    // The same notification with its moment given as one timestamp, again a text, in place of
    // date, hour and minute.
    Native_LocalPushAddByTimeStamp(_nPushID, _kTitle.c_str(), _kContent.c_str(), _kTimeStamp.c_str(), Flag(_bDaily));
}
void CvSDKCall::API_LocalPushClear(int _nPushID) { Native_LocalPushClear(_nPushID); }
void CvSDKCall::API_LocalPushClearAll() { Native_LocalPushClearAll(); }
void CvSDKCall::API_EnablePush() { Native_EnablePush(); }
void CvSDKCall::API_DisablePush() { Native_DisablePush(); }
bool CvSDKCall::API_IsPushEnable() { return Native_IsPushEnable() != 0; }

// ---- loading-progress views, network state and voice chat ----
void CvSDKCall::API_ShowLoadingProgress(const std::string& _kMsg) { Native_ShowLoadingProgress(_kMsg.c_str()); }
void CvSDKCall::API_HideLoadingProgress() { Native_HideLoadingProgress(); }
void CvSDKCall::API_SetLoadingProgressMsg(const std::string& _kMsg) { Native_SetLoadingProgressMsg(_kMsg.c_str()); }
// The native number is returned as it is, so callers have to know its meaning.
int CvSDKCall::API_GetNetworkType() { return Native_GetNetworkType(); }
void CvSDKCall::API_SetNetworkStateListener(bool _bEnable) { Native_SetNetworkStateListener(Flag(_bEnable)); }
// The voice wrappers do not remember whether this ran or which room is joined; the caller keeps
// the calls in a sensible order.
void CvSDKCall::API_GVoice_Init(const std::string& _kOpenID) { Native_GVoice_Init(_kOpenID.c_str()); }
void CvSDKCall::API_GVoice_SetMode(int _nMode) { Native_GVoice_SetMode(_nMode); }
void CvSDKCall::API_GVoice_StartRecord() { Native_GVoice_StartRecord(); }
void CvSDKCall::API_GVoice_CancelRecord() { Native_GVoice_CancelRecord(); }
void CvSDKCall::API_GVoice_FinishRecord() { Native_GVoice_FinishRecord(); }
void CvSDKCall::API_GVoice_StopPlay() { Native_GVoice_StopPlay(); }
void CvSDKCall::API_GVoice_OpenMic() { Native_GVoice_OpenMic(); }
void CvSDKCall::API_GVoice_CloseMic() { Native_GVoice_CloseMic(); }
void CvSDKCall::API_GVoice_OpenSpeaker() { Native_GVoice_OpenSpeaker(); }
void CvSDKCall::API_GVoice_CloseSpeaker() { Native_GVoice_CloseSpeaker(); }
void CvSDKCall::API_GVoice_StartPlay(const std::string& _kRecordID) { Native_GVoice_StartPlay(_kRecordID.c_str()); }
void CvSDKCall::API_GVoice_SpeechToText(int _nLanguage) { Native_GVoice_SpeechToText(_nLanguage); }
void CvSDKCall::API_GVoice_JoinTeamRoom(const std::string& _kRoomName) {
    Native_GVoice_JoinTeamRoom(_kRoomName.c_str());
}
void CvSDKCall::API_GVoice_JoinNationalRoom(const std::string& _kRoomName, int _nRole) {
    // A national room needs a role number besides its name, which is handed on unchecked; a team
    // room is joined by name alone.
    Native_GVoice_JoinNationalRoom(_kRoomName.c_str(), _nRole);
}
void CvSDKCall::API_GVoice_QuitRoom(const std::string& _kRoomName) { Native_GVoice_QuitRoom(_kRoomName.c_str()); }

void CvSDKCall::API_CrashTest() {}

// ---- analytics ----
void CvSDKCall::API_EventLog(int _nEventID, const std::string& _kJsonArgs, const std::string& _kLogPlatform) {
    // The event is chosen by number here and by text in API_EventLogS. In both, the arguments must
    // already be a JSON text, since nothing here builds or checks it.
    Native_EventLog(_nEventID, _kJsonArgs.c_str(), _kLogPlatform.c_str());
}
void CvSDKCall::API_EventLogS(const std::string& _kEventID, const std::string& _kJsonArgs,
                              const std::string& _kLogPlatform) {
    Native_EventLogS(_kEventID.c_str(), _kJsonArgs.c_str(), _kLogPlatform.c_str());
}
void CvSDKCall::API_EventLog_TapToStart() { Native_EventLog_TapToStart(); }
void CvSDKCall::API_EventLog_ShowAnnounce() { Native_EventLog_ShowAnnounce(); }
void CvSDKCall::API_EventLog_ShowServerList() { Native_EventLog_ShowServerList(); }
void CvSDKCall::API_EventLog_SelectServer() { Native_EventLog_SelectServer(); }
void CvSDKCall::API_EventLog_ClickEnterWorld(const std::string& _kServerID) {
    Native_EventLog_ClickEnterWorld(_kServerID.c_str());
}
void CvSDKCall::API_EventLog_GetCharacterList() { Native_EventLog_GetCharacterList(); }
void CvSDKCall::API_EventLog_ClickCreateCharacter() { Native_EventLog_ClickCreateCharacter(); }
void CvSDKCall::API_EventLog_CreateCharacterSucceed(const std::string& _kRacetype, const std::string& _kHeadPortrait) {
    Native_EventLog_CreateCharacterSucceed(_kRacetype.c_str(), _kHeadPortrait.c_str());
}
void CvSDKCall::API_EventLog_EnterMainScene() { Native_EventLog_EnterMainScene(); }
void CvSDKCall::API_EventLog_cvTutorial_begin(const std::string& _kTutoID) {
    Native_EventLog_cvTutorial_begin(_kTutoID.c_str());
}
void CvSDKCall::API_EventLog_cvTutorial_complete(const std::string& _kTutoID) {
    Native_EventLog_cvTutorial_complete(_kTutoID.c_str());
}
void CvSDKCall::API_EventLog_levelup(int _nLv) { Native_EventLog_levelup(_nLv); }
void CvSDKCall::API_EventLog_SpentCredits(int _nGem, const std::string& _kGemEventID, const std::string& _kItemID) {
    // Every occurrence is removed, not just a leading one: "eBSL_a_eBSL_b" becomes "a_b", and an
    // id without the prefix stays as it is. EndPurchase in the mall results passes the name of the
    // currency here and the goods id as the item.
    const std::string id = WithoutKindPrefix(_kGemEventID);
    Native_EventLog_SpentCredits(_nGem, id.c_str(), _kItemID.c_str());
}
void CvSDKCall::API_EventLog_purchase_showlist(const std::string& _kFromm) {
    Native_EventLog_purchase_showlist(_kFromm.c_str());
}
void CvSDKCall::API_EventLog_purchase_checkout(float _fPrice, const std::string& _kIAPID,
                                               const std::string& _kCurrency) {
    // Checkout and completion clean the id in the same way, so both events of one purchase carry
    // the same id: "eBSL_pack1" is reported as "pack1" each time. A change to one of them has to
    // be made in the other.
    const std::string id = WithoutKindPrefix(_kIAPID);
    Native_EventLog_purchase_checkout(_fPrice, id.c_str(), _kCurrency.c_str());
}
void CvSDKCall::API_EventLog_purchase_complete(float _fPrice, const std::string& _kIAPID,
                                               const std::string& _kCurrency) {
    // Only the id is cleaned; price and currency go down as given.
    const std::string id = WithoutKindPrefix(_kIAPID);
    Native_EventLog_purchase_complete(_fPrice, id.c_str(), _kCurrency.c_str());
}
void CvSDKCall::API_EventLog_patch_start(const std::string& _kPatchType) {
    Native_EventLog_patch_start(_kPatchType.c_str());
}
void CvSDKCall::API_EventLog_patch_error(const std::string& _kPatchType, const std::string& _kFileName,
                                         const std::string& _kErrorType) {
    // The file name stands between the patch type and the error type; all three are texts, so a
    // swap would go unnoticed.
    Native_EventLog_patch_error(_kPatchType.c_str(), _kFileName.c_str(), _kErrorType.c_str());
}
void CvSDKCall::API_EventLog_patch_end(const std::string& _kPatchType, const std::string& _kCount,
                                       const std::string& _kSize) {
    // Count and size are texts, so the caller decides on their number format and unit.
    Native_EventLog_patch_end(_kPatchType.c_str(), _kCount.c_str(), _kSize.c_str());
}
