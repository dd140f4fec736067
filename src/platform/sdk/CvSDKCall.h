#pragma once
// CvSDKCall: the door from game code to the maker's platform SDK (the native
// library "cvsdk"). Each operation forwards its arguments unchanged, in the
// same order, to the SDK entry of the same stem and hands back its result.
//
// Texts go to the SDK as NUL-terminated UTF-8 strings that live only for the
// call (the SDK copies what it keeps); booleans go as 1 or 0, and a non-zero
// answer reads as true. The bridge keeps no state and checks nothing.
//
// Here: the local push notifications, the device's push switch, the
// floating help button, analytics events, the game start, the automatic
// login and the purchase retry.
#include <string>

class CvSDKCall {
public:
    static constexpr const char* DLLNAME = "cvsdk";

    // ---- floating help button ----
    // Shows (1) or hides (0) the button at a position code.
    static void API_ShowFloatingBall(int _nValue, int _nPos);
    static bool API_IsFloatingBallShow();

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

    // ---- analytics ----
    // One analytics event named by a text id, with its argument text and the
    // log platforms; nothing is answered and no failure is reported.
    static void API_EventLogS(const std::string& eventID, const std::string& jsonArgs,
                              const std::string& logPlatform);
    // The same for an event named by a number.
    static void API_EventLog(int _nEventID, const std::string& _kJsonArgs, const std::string& _kLogPlatform);
    // The purchase-complete event: the price, the purchase id and the name of
    // the currency it was paid in.
    static void API_EventLog_purchase_complete(float _fPrice, const std::string& _kIAPID,
                                               const std::string& _kCurrency);

    // ---- the game ----
    // The game has started on a world server (ids as decimal texts).
    static void API_GameStart(const std::string& _kAccountId, const std::string& _kCharacterId,
                              const std::string& _kServerId, const std::string& _kServerName,
                              const std::string& _kJsonOthers);

    // ---- login and purchases ----
    // Asks the SDK for its automatic login (server event 80).
    static void API_AutoLogin();
    // Logs "call API_IAP_OrderRetry" and asks the SDK to deliver again the
    // purchases paid but not finished (server event 82).
    static void API_IAP_OrderRetry();
};
