#pragma once
// Date checks against the character's server clock (CharData), kept beside
// the player stores they read.
namespace Util {

// Whether a dated moment (a plain date-time, no time zone) counts against
// the server time now (CharData::CurrentServerTime, seconds since 1970): as
// a begin time (isBegin) it must lie strictly before now, as an end time at
// or after now. A moment that is no date (month 13, February 30, year 0, ...)
// or a missing character (no data root, or none in it) answers false with an
// error line; the check makes no data root when there is none.
bool IsVaildTime(int year, int month, int day, int hour, int min, int sec, bool isBegin);

}  // namespace Util
