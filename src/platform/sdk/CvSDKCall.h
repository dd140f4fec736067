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
// floating help button and analytics events.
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
};
