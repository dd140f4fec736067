#pragma once
// The exported C entries of the platform SDK library ("cvsdk"): account
// login, the store purchase flows, local push notifications, analytics
// events, the floating help button, notice and web views, the social
// network, loading-progress views, the network-state listener and voice
// chat, plus the registration entries through which the client hands the SDK
// its callbacks.
//
// This stand-in keeps what a device would keep (the scheduled reminders, the
// push switch, the button, the store's paid orders, the registered
// callbacks), records every call in native::SdkDevice, where tests read them,
// and answers the requests a real SDK answers through its callbacks (a login,
// a purchase, a consume) in the input stage of the next frame.
//
// Texts are NUL-terminated UTF-8 strings that the entry copies; a null text
// is recorded as missing. Booleans cross as 32-bit integers, 1 for true; a
// boolean answer is non-zero for true.
#include <cstdint>

extern "C" {

// ---- callbacks the SDK calls (texts live for the call only) ----
typedef void (*CvSdkTextTextCB)(const char* first, const char* second);
typedef void (*CvSdkTextCB)(const char* text);
typedef void (*CvSdkVoidCB)();
typedef void (*CvSdkTextIntCB)(const char* text, std::int32_t value);
typedef void (*CvSdkIntIntCB)(std::int32_t first, std::int32_t second);
typedef void (*CvSdkTextIntTextCB)(const char* first, std::int32_t value, const char* second);
typedef void (*CvSdkIOSPurchaseCB)(const char* receipt, const char* payload, const char* transactionID,
                                   std::int32_t receiptLength);

// ---- callback registration (a null function empties the slot) ----
void Native_SetIAPPurchaseSuccessCB(CvSdkTextTextCB cb);  // receipt, payload
void Native_SetIAPPurchaseFailCB(CvSdkTextCB cb);         // message
void Native_SetIAPConsumeSuccessCB(CvSdkTextCB cb);       // payload
void Native_SetIAPConsumeFailCB(CvSdkTextCB cb);          // message
void Native_SetLoginDataCB(CvSdkTextTextCB cb);           // login id, token text (JSON)
void Native_SetFBInviteDataCB(CvSdkTextCB cb);            // id list
void Native_SetGetFBLoginedCB(CvSdkVoidCB cb);
void Native_SetGetFBLogoutCB(CvSdkVoidCB cb);
void Native_SetNotifyPauseCB(CvSdkVoidCB cb);
void Native_SetNotifyResumeCB(CvSdkVoidCB cb);
void Native_SetFirstViewFinishCB(CvSdkTextIntCB cb);      // group, close command
void Native_SetFloatBallHideCB(CvSdkVoidCB cb);
void Native_SetAgreeViewOKCB(CvSdkVoidCB cb);
void Native_SetAgeViewQuotaCB(CvSdkTextTextCB cb);        // quota, order key
void Native_SetNetworkStateCB(CvSdkIntIntCB cb);          // type, signal
void Native_SetOtherEventsCB(CvSdkTextTextCB cb);         // event id, event data
void Native_SetGVoiceEventsCB(CvSdkTextIntTextCB cb);     // event id, success, event data
void Native_SetIAPPurchaseSuccessCBiOS(CvSdkIOSPurchaseCB cb);
void Native_SetNativeCrashCB(CvSdkTextCB cb);             // dump path

// ---- account and login ----
// The device id, owned by the SDK (null when it has none).
const char* Native_GetDeviceID();
void Native_GameStart(const char* accountID, const char* characterID, const char* serverID, const char* serverName,
                      const char* jsonOthers);
// Shows the SDK's login; it answers through the login callback.
void Native_Login();
// The SDK's automatic login; it answers through the login callback.
void Native_AutoLogin();
void Native_Logout();
void Native_fbInvite(const char* title, const char* msg);
std::int32_t Native_fbIsLogined();
void Native_fbLogout();

// ---- first view and the notice, agreement and age views ----
void Native_FirstView();
void Native_FirstViewPatched();
void Native_FirstViewLogined();
void Native_PayRuleView();
void Native_ShowAgreeView();
void Native_ShowAgeView(const char* paychannel, const char* productID, const char* level);

// ---- floating help button ----
// Shows (1) or hides (0) the button at a position code.
void Native_ShowFloatingBall(std::int32_t value, std::int32_t pos);
std::int32_t Native_IsFloatingBallShow();

// ---- web view and store review ----
void Native_OpenWebView(const char* url);
void Native_OpenStoreComment(std::int32_t inApp);

// ---- store purchases ----
// Starts the store purchase of a product for the server's order payload; the
// result comes through the purchase callbacks.
std::int32_t Native_IAP_OrderStart(const char* item, std::int64_t payload);
// Finishes (consumes) a delivered purchase; the result comes through the
// consume callbacks.
void Native_IAP_OrderFinish(const char* item, std::int64_t payload);
// Delivers again the purchases paid but not finished.
void Native_IAP_OrderRetry();
std::int32_t Native_FridayStore_OrderStart(const char* productName, float price, const char* productID,
                                           const char* payload);
void Native_FridayStore_OrderFinish(const char* productID, const char* payload);
void Native_FridayStore_OrderRetry();
std::int32_t Native_Web_OrderStart(const char* productName, const char* productID, const char* payload);
void Native_Web_OrderFinish(const char* item, const char* payload);
void Native_Web_OrderRetry();
void Native_Web_OrderVerify();

// ---- local push notifications and the push switch ----
// Schedules a local reminder; one with the same id is replaced. The date is
// yyyyMMdd, hour and minute two digits each, in the device's local time.
void Native_LocalPushAdd(std::int32_t pushID, const char* title, const char* content, const char* date,
                         const char* hour, const char* minute, std::int32_t daily);
void Native_LocalPushAddByTimeStamp(std::int32_t pushID, const char* title, const char* content,
                                    const char* timeStamp, std::int32_t daily);
void Native_LocalPushClear(std::int32_t pushID);
void Native_LocalPushClearAll();
void Native_EnablePush();
void Native_DisablePush();
std::int32_t Native_IsPushEnable();

// ---- loading-progress views, network state and voice chat ----
void Native_ShowLoadingProgress(const char* msg);
void Native_HideLoadingProgress();
void Native_SetLoadingProgressMsg(const char* msg);
std::int32_t Native_GetNetworkType();
void Native_SetNetworkStateListener(std::int32_t enable);
void Native_GVoice_Init(const char* openID);
void Native_GVoice_SetMode(std::int32_t mode);
void Native_GVoice_StartRecord();
void Native_GVoice_CancelRecord();
void Native_GVoice_FinishRecord();
void Native_GVoice_StopPlay();
void Native_GVoice_OpenMic();
void Native_GVoice_CloseMic();
void Native_GVoice_OpenSpeaker();
void Native_GVoice_CloseSpeaker();
void Native_GVoice_StartPlay(const char* recordID);
void Native_GVoice_SpeechToText(std::int32_t language);
void Native_GVoice_JoinTeamRoom(const char* roomName);
void Native_GVoice_JoinNationalRoom(const char* roomName, std::int32_t role);
void Native_GVoice_QuitRoom(const char* roomName);
void Native_SetSubmittal(std::int32_t value);

// ---- analytics ----
void Native_EventLog(std::int32_t eventID, const char* jsonArgs, const char* logPlatform);
void Native_EventLogS(const char* eventID, const char* jsonArgs, const char* logPlatform);
void Native_EventLog_TapToStart();
void Native_EventLog_ShowAnnounce();
void Native_EventLog_ShowServerList();
void Native_EventLog_SelectServer();
void Native_EventLog_ClickEnterWorld(const char* serverID);
void Native_EventLog_GetCharacterList();
void Native_EventLog_ClickCreateCharacter();
void Native_EventLog_CreateCharacterSucceed(const char* racetype, const char* headPortrait);
void Native_EventLog_EnterMainScene();
void Native_EventLog_cvTutorial_begin(const char* tutoID);
void Native_EventLog_cvTutorial_complete(const char* tutoID);
void Native_EventLog_levelup(std::int32_t level);
void Native_EventLog_SpentCredits(std::int32_t gem, const char* gemEventID, const char* itemID);
void Native_EventLog_purchase_showlist(const char* fromm);
void Native_EventLog_purchase_checkout(float price, const char* iapID, const char* currency);
void Native_EventLog_purchase_complete(float price, const char* iapID, const char* currency);
void Native_EventLog_patch_start(const char* patchType);
void Native_EventLog_patch_error(const char* patchType, const char* fileName, const char* errorType);
void Native_EventLog_patch_end(const char* patchType, const char* count, const char* size);

}  // extern "C"
