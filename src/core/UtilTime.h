#pragma once
// Timer and date helpers: the "minutes / hours / days ago" words of the lists
// and the elapsed-time debug line.
#include <cstdint>
#include <string>
#include <string_view>

// How a stage timer is shown.
enum ETimerCountType : int32_t {
    eTCT_None = 0,      // no timer, hidden
    eTCT_PosCount = 1,  // counts up from 0 to the limit
    eTCT_NegCount = 2,  // counts down from the limit to 0
};

namespace Util {

// The text of eTI_1384_MinsAgo; "分鐘前" when that text is empty.
std::string GetMinsAgoString();
// The text of eTI_1385_HoursAgo; "小時前" when that text is empty.
std::string GetHoursAgoString();
// The text of eTI_1386_DaysAgo; "天前" when that text is empty.
std::string GetDaysAgoString();

// Stores the device's local date and time now as the start of a measurement.
void SetBeginTime();
// Logs "{0}:{1}" with the message in blue and, in red, the time since
// SetBeginTime written as a time span ("[d.]hh:mm:ss[.fffffff]").
void ComputeRunTime(std::string_view message);

}  // namespace Util
