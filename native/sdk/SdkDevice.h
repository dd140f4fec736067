#pragma once
// What the platform SDK stand-in keeps of the device, and the record of every
// entry called, in call order. Tests read it and set the device's push
// switch; everything is back to a fresh device after App::ResetWorld
// (notifications allowed, no reminders, the button hidden, no calls).
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace native {

// One entry call: the entry's name and its arguments as text (numbers in
// decimal, booleans "1" or "0", a null text as no value).
struct SdkCall {
    std::string entry;
    std::vector<std::optional<std::string>> args;
};

// One scheduled local reminder. A reminder scheduled by time stamp has the
// stamp in `timeStamp` and empty date, hour and minute.
struct LocalPush {
    int id = 0;
    std::string title;
    std::string content;
    std::string date;
    std::string hour;
    std::string minute;
    std::string timeStamp;
    bool daily = false;
};

class SdkDevice {
public:
    static const std::vector<SdkCall>& Calls();
    // The calls of one entry, in call order.
    static std::vector<SdkCall> CallsOf(const std::string& entry);
    static void ClearCalls();

    // The device's notification permission for this program.
    static bool PushEnabled();
    static void SetPushEnabled(bool enabled);

    // The reminders now scheduled, by id.
    static const std::map<int, LocalPush>& LocalPushes();

    static bool FloatingBallShown();
    // The position code of the last show or hide; -1 before the first.
    static int FloatingBallPosition();

    // ---- used by the entries ----
    static void Record(std::string entry, std::vector<std::optional<std::string>> args);
    static std::map<int, LocalPush>& MutableLocalPushes();
    static void SetFloatingBall(bool shown, int position);
};

}  // namespace native
