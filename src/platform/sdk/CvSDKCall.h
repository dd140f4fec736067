#pragma once
// CvSDKCall: the one door from game code to the maker's platform SDK (the
// native library "cvsdk"). A static class without state: each operation
// forwards its arguments, in the same order, to the SDK entry of the same
// stem ("Native_" instead of "API_") and hands back its result. The
// exceptions: the three store-order operations log their call first,
// API_GameStart also tells the crash handler, the spent-credits and the two
// purchase events take every "eBSL_" out of their id, and API_CrashTest does
// nothing.
//
// Texts go to the SDK as NUL-terminated UTF-8 strings that live only for the
// call (the SDK copies what it keeps; an empty text is an empty string);
// booleans go as 1 or 0, and a non-zero answer reads as true. The bridge keeps
// no state, checks nothing and retries nothing. Main thread, except that
// API_GetDeviceID is also reached from the SDK's login callback.
#include <cstdint>
#include <optional>
#include <string>

class CvSDKCall {
public:
    static constexpr const char* DLLNAME = "cvsdk";

    // ---- account and login ----
    // The SDK's device id, copied; none when the SDK has none.
    static std::optional<std::string> API_GetDeviceID();
    // The game has started on a world server (ids as decimal texts); the same
    // five texts go to the crash handler's game-start report.
    static void API_GameStart(const std::string& _kAccountId, const std::string& _kCharacterId,
                              const std::string& _kServerId, const std::string& _kServerName,
                              const std::string& _kJsonOthers);
    // Shows the SDK's login; it answers through the login callback.
    static void API_Login();
    // Asks the SDK for its automatic login (server event 80).
    static void API_AutoLogin();
    static void API_Logout();
    static void API_FBInvite(const std::string& _kTitle, const std::string& _kMsg);
    static bool API_fbIsLogined();
    static void API_fbLogout();

    // ---- first view and the notice, agreement and age views ----
    static void API_FirstView();
    static void API_FirstViewPatched();
    static void API_FirstViewLogined();
    static void API_PayRuleView();
    static void API_ShowAgreeView();
    static void API_ShowAgeView(const std::string& _kPaychannel, const std::string& _kProductId,
                                const std::string& _kLevel);

    // ---- floating help button ----
    // Shows (1) or hides (0) the button at a position code.
    static void API_ShowFloatingBall(int _nValue, int _nPos);
    static bool API_IsFloatingBallShow();

    // ---- web view and store review ----
    static void API_OpenWebView(const std::string& _kUrl);
    static void API_OpenStoreComment(bool _bInApp);

    // ---- store purchases ----
    // Logs "call API_IAP_OrderStart: " + item + "/" + payload, then asks the
    // SDK to run the store purchase of the product for the server's order id.
    static bool API_IAP_OrderStart(const std::string& _kItem, std::int64_t _nPayload);
    // Logs "call API_IAP_OrderFinish: " + item + "/" + payload, then asks the
    // SDK to finish (consume) the delivered purchase.
    static void API_IAP_OrderFinish(const std::string& _kItem, std::int64_t _nPayload);
    // Logs "call API_IAP_OrderRetry" and asks the SDK to deliver again the
    // purchases paid but not finished.
    static void API_IAP_OrderRetry();
    static bool API_FridayStore_OrderStart(const std::string& _kProductName, float _fPrice,
                                           const std::string& _kProductID, const std::string& _kPayload);
    static void API_FridayStore_OrderFinish(const std::string& _kItem, const std::string& _kPayload);
    static void API_FridayStore_OrderRetry();
    static bool API_WebPay_OrderStart(const std::string& _kProductName, const std::string& _kProductID,
                                      const std::string& _kPayload);
    static void API_WebPay_OrderFinish(const std::string& _kItem, const std::string& _kPayload);
    static void API_WebPay_OrderRetry();
    static void API_WebPay_OrderVerify();

    // ---- local push notifications and the push switch ----
    // Schedules a reminder (replacing one with the same id): the date as
    // yyyyMMdd, hour and minute as two digits each, device-local time; a
    // daily reminder repeats every day at that hour and minute.
    static void API_LocalPushAdd(int _nPushID, const std::string& _kTitle, const std::string& _kContent,
                                 const std::string& _kDate, const std::string& _kHour, const std::string& _kMin,
                                 bool _bDaily);
    static void API_LocalPushAddByTimeStamp(int _nPushID, const std::string& _kTitle, const std::string& _kContent,
                                            const std::string& _kTimeStamp, bool _bDaily);
    static void API_LocalPushClear(int _nPushID);
    static void API_LocalPushClearAll();
    static void API_EnablePush();
    static void API_DisablePush();
    // Whether the device allows this program's notifications.
    static bool API_IsPushEnable();

    // ---- loading-progress views, network state and voice chat ----
    static void API_ShowLoadingProgress(const std::string& _kMsg);
    static void API_HideLoadingProgress();
    static void API_SetLoadingProgressMsg(const std::string& _kMsg);
    static int API_GetNetworkType();
    static void API_SetNetworkStateListener(bool _bEnable);
    static void API_GVoice_Init(const std::string& _kOpenID);
    static void API_GVoice_SetMode(int _nMode);
    static void API_GVoice_StartRecord();
    static void API_GVoice_CancelRecord();
    static void API_GVoice_FinishRecord();
    static void API_GVoice_StopPlay();
    static void API_GVoice_OpenMic();
    static void API_GVoice_CloseMic();
    static void API_GVoice_OpenSpeaker();
    static void API_GVoice_CloseSpeaker();
    static void API_GVoice_StartPlay(const std::string& _kRecordID);
    static void API_GVoice_SpeechToText(int _nLanguage);
    static void API_GVoice_JoinTeamRoom(const std::string& _kRoomName);
    static void API_GVoice_JoinNationalRoom(const std::string& _kRoomName, int _nRole);
    static void API_GVoice_QuitRoom(const std::string& _kRoomName);

    // Does nothing.
    static void API_CrashTest();

    // ---- analytics ----
    // One analytics event named by a number / by a text, with its argument
    // text and the log platforms; nothing is answered.
    static void API_EventLog(int _nEventID, const std::string& _kJsonArgs, const std::string& _kLogPlatform);
    static void API_EventLogS(const std::string& _kEventID, const std::string& _kJsonArgs,
                              const std::string& _kLogPlatform);
    static void API_EventLog_TapToStart();
    static void API_EventLog_ShowAnnounce();
    static void API_EventLog_ShowServerList();
    static void API_EventLog_SelectServer();
    static void API_EventLog_ClickEnterWorld(const std::string& _kServerID);
    static void API_EventLog_GetCharacterList();
    static void API_EventLog_ClickCreateCharacter();
    static void API_EventLog_CreateCharacterSucceed(const std::string& _kRacetype, const std::string& _kHeadPortrait);
    static void API_EventLog_EnterMainScene();
    static void API_EventLog_cvTutorial_begin(const std::string& _kTutoID);
    static void API_EventLog_cvTutorial_complete(const std::string& _kTutoID);
    static void API_EventLog_levelup(int _nLv);
    // The amount spent, the currency (or spending kind) name with every
    // "eBSL_" taken out, and the spending kind or goods id unchanged.
    static void API_EventLog_SpentCredits(int _nGem, const std::string& _kGemEventID, const std::string& _kItemID);
    static void API_EventLog_purchase_showlist(const std::string& _kFromm);
    // The price, the in-app item id with every "eBSL_" taken out, and the
    // currency code.
    static void API_EventLog_purchase_checkout(float _fPrice, const std::string& _kIAPID,
                                               const std::string& _kCurrency);
    static void API_EventLog_purchase_complete(float _fPrice, const std::string& _kIAPID,
                                               const std::string& _kCurrency);
    static void API_EventLog_patch_start(const std::string& _kPatchType);
    static void API_EventLog_patch_error(const std::string& _kPatchType, const std::string& _kFileName,
                                         const std::string& _kErrorType);
    static void API_EventLog_patch_end(const std::string& _kPatchType, const std::string& _kCount,
                                       const std::string& _kSize);
};
