#pragma once
// The exported C entries of the platform SDK library ("cvsdk") that the
// client calls: local push notifications, the device's push switch, the
// floating help button, analytics events, the game start, the automatic login
// and the purchase retry. This stand-in keeps what a device would keep (the
// scheduled reminders, the switch, the button) and records every call in
// native::SdkDevice, where tests read them.
//
// Texts are NUL-terminated UTF-8 strings that the entry copies; a null text
// is recorded as missing. Booleans cross as 32-bit integers, 1 for true.
#include <cstdint>

extern "C" {

// Whether the device lets this program post notifications (non-zero: yes).
std::int32_t Native_IsPushEnable();
// Schedules a local reminder; one with the same id is replaced. The date is
// yyyyMMdd, hour and minute two digits each, in the device's local time.
void Native_LocalPushAdd(std::int32_t pushID, const char* title, const char* content, const char* date,
                         const char* hour, const char* minute, std::int32_t daily);
// The same with one time-stamp text instead of date, hour and minute.
void Native_LocalPushAddByTimeStamp(std::int32_t pushID, const char* title, const char* content,
                                    const char* timeStamp, std::int32_t daily);
// Removes the reminder of that id, when there is one.
void Native_LocalPushClear(std::int32_t pushID);
// Removes every reminder of this program.
void Native_LocalPushClearAll();
// Turns the program's notifications on / off.
void Native_EnablePush();
void Native_DisablePush();
// Shows (1) or hides (0) the floating help button at a position code.
void Native_ShowFloatingBall(std::int32_t value, std::int32_t pos);
// Whether the floating help button is shown (non-zero: yes).
std::int32_t Native_IsFloatingBallShow();

// Passes one analytics event, named by a text id, with its argument text and
// its log-platform text. Nothing is answered.
void Native_EventLogS(const char* eventID, const char* jsonArgs, const char* logPlatform);
// The same for an event named by a number.
void Native_EventLog(std::int32_t eventID, const char* jsonArgs, const char* logPlatform);
// The purchase-complete event: the price, the purchase id and the currency name.
void Native_EventLog_purchase_complete(float price, const char* iapID, const char* currency);
// The game has started on a world server: account, character and server ids
// as decimal texts, the server name and an extra text.
void Native_GameStart(const char* accountID, const char* characterID, const char* serverID, const char* serverName,
                      const char* jsonOthers);

// Asks for the SDK's automatic login (its answer would come through the
// login callback; the stand-in only records the call).
void Native_AutoLogin();
// Asks the store to deliver again the purchases paid but not finished (the
// stand-in only records the call).
void Native_IAP_OrderRetry();

}  // extern "C"
