#include "native/sdk/CvSdk.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "native/sdk/SdkDevice.h"

namespace {

using native::SdkDevice;

std::optional<std::string> Text(const char* text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

std::optional<std::string> Number(std::int32_t value) { return std::to_string(value); }

// A real number in the shortest form that reads back as the same float.
std::optional<std::string> Real(float value) {
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return std::string(buf);
}

std::string Copy(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

}  // namespace

extern "C" {

std::int32_t Native_IsPushEnable() {
    SdkDevice::Record("Native_IsPushEnable", {});
    return SdkDevice::PushEnabled() ? 1 : 0;
}

void Native_LocalPushAdd(std::int32_t pushID, const char* title, const char* content, const char* date,
                         const char* hour, const char* minute, std::int32_t daily) {
    SdkDevice::Record("Native_LocalPushAdd", {Number(pushID), Text(title), Text(content), Text(date), Text(hour),
                                              Text(minute), Number(daily)});
    native::LocalPush push;
    push.id = pushID;
    push.title = Copy(title);
    push.content = Copy(content);
    push.date = Copy(date);
    push.hour = Copy(hour);
    push.minute = Copy(minute);
    push.daily = daily != 0;
    SdkDevice::MutableLocalPushes()[pushID] = push;
}

void Native_LocalPushAddByTimeStamp(std::int32_t pushID, const char* title, const char* content,
                                    const char* timeStamp, std::int32_t daily) {
    SdkDevice::Record("Native_LocalPushAddByTimeStamp",
                      {Number(pushID), Text(title), Text(content), Text(timeStamp), Number(daily)});
    native::LocalPush push;
    push.id = pushID;
    push.title = Copy(title);
    push.content = Copy(content);
    push.timeStamp = Copy(timeStamp);
    push.daily = daily != 0;
    SdkDevice::MutableLocalPushes()[pushID] = push;
}

void Native_LocalPushClear(std::int32_t pushID) {
    SdkDevice::Record("Native_LocalPushClear", {Number(pushID)});
    SdkDevice::MutableLocalPushes().erase(pushID);
}

void Native_LocalPushClearAll() {
    SdkDevice::Record("Native_LocalPushClearAll", {});
    SdkDevice::MutableLocalPushes().clear();
}

void Native_EnablePush() {
    SdkDevice::Record("Native_EnablePush", {});
    SdkDevice::SetPushEnabled(true);
}

void Native_DisablePush() {
    SdkDevice::Record("Native_DisablePush", {});
    SdkDevice::SetPushEnabled(false);
}

void Native_ShowFloatingBall(std::int32_t value, std::int32_t pos) {
    SdkDevice::Record("Native_ShowFloatingBall", {Number(value), Number(pos)});
    SdkDevice::SetFloatingBall(value != 0, pos);
}

std::int32_t Native_IsFloatingBallShow() {
    SdkDevice::Record("Native_IsFloatingBallShow", {});
    return SdkDevice::FloatingBallShown() ? 1 : 0;
}

void Native_EventLogS(const char* eventID, const char* jsonArgs, const char* logPlatform) {
    SdkDevice::Record("Native_EventLogS", {Text(eventID), Text(jsonArgs), Text(logPlatform)});
}

void Native_EventLog(std::int32_t eventID, const char* jsonArgs, const char* logPlatform) {
    SdkDevice::Record("Native_EventLog", {Number(eventID), Text(jsonArgs), Text(logPlatform)});
}

void Native_EventLog_purchase_complete(float price, const char* iapID, const char* currency) {
    SdkDevice::Record("Native_EventLog_purchase_complete", {Real(price), Text(iapID), Text(currency)});
}

void Native_GameStart(const char* accountID, const char* characterID, const char* serverID, const char* serverName,
                      const char* jsonOthers) {
    SdkDevice::Record("Native_GameStart",
                      {Text(accountID), Text(characterID), Text(serverID), Text(serverName), Text(jsonOthers)});
}

void Native_AutoLogin() { SdkDevice::Record("Native_AutoLogin", {}); }

void Native_IAP_OrderRetry() { SdkDevice::Record("Native_IAP_OrderRetry", {}); }

}  // extern "C"
