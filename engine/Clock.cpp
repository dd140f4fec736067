/*
 * Keeps one process-wide clock state and turns 100-ns ticks into Unix times and calendar fields
 * and back. The time readers all go through UtcNowTicks, which picks between the stored tick count
 * and the system's time. The setters and Advance change only the stored count, so while the system
 * clock is in use their effect stays hidden until it is switched off. There is no locking around
 * the shared state.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {
struct ClockState {
    int64_t utcTicks = Clock::TicksFromCivil(2024, 1, 1);
    bool system = false;
    bool offsetSet = false;
    int offsetMinutes = 0;
    // The last advance's seconds and their ticks: frames mostly last alike.
    double advancedSeconds = 0.0;
    int64_t advancedTicks = 0;
};
// Built on first use, so the clock also works during static initialization. The initializer calls
// TicksFromCivil, which must therefore never call S() itself.
ClockState& S() {
    static ClockState s;
    return s;
}

int64_t SystemUtcTicks() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(now);
    return Clock::UnixEpochTicks + hundredNs.count();
}

int SystemOffsetMinutes() {
    // The offset is the one in force now, daylight saving included, and is applied even to times
    // on the other side of a change.
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end. For 2024-01-01, y becomes
    // 2023, era 5, yoe 23, doy 306 and doe 8706, giving day 19723.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

int64_t Clock::UtcNowTicks() { return S().system ? SystemUtcTicks() : S().utcTicks; }
int64_t Clock::LocalNowTicks() { return UtcNowTicks() + static_cast<int64_t>(UtcOffsetMinutes()) * 60 * TicksPerSecond; }
double Clock::UnixSeconds() { return static_cast<double>(UtcNowTicks() - UnixEpochTicks) / TicksPerSecond; }
int64_t Clock::UnixMilliseconds() { return UnixMillisecondsFromTicks(UtcNowTicks()); }
int64_t Clock::UnixSecondsWhole() { return (UtcNowTicks() - UnixEpochTicks) / TicksPerSecond; }

int Clock::UtcOffsetMinutes() {
    // An offset that was set wins in both modes; the virtual clock never asks the system, so its
    // local time does not depend on the machine.
    if (S().offsetSet || !S().system) return S().offsetMinutes;
    return SystemOffsetMinutes();
}
void Clock::SetUtcOffsetMinutes(int minutes) {
    S().offsetSet = true;
    S().offsetMinutes = minutes;
}

void Clock::SetUtcTicks(int64_t ticks) { S().utcTicks = ticks; }
void Clock::SetUnixMilliseconds(int64_t ms) { S().utcTicks = TicksFromUnixMilliseconds(ms); }
void Clock::SetUtc(int year, int month, int day, int hour, int minute, int second) {
    S().utcTicks = TicksFromCivil(year, month, day, hour, minute, second);
}
void Clock::Advance(double seconds) {
    // A NaN or infinite step is dropped, since it has no tick value to round to.
    if (!std::isfinite(seconds)) return;
    ClockState& s = S();
    // The conversion is redone only when the step changes. The initial pair, 0 seconds and 0
    // ticks, already matches. A step of 1/60 s rounds to 166667 ticks.
    if (seconds != s.advancedSeconds) {
        s.advancedSeconds = seconds;
        s.advancedTicks = static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
    }
    s.utcTicks += s.advancedTicks;
}

void Clock::UseSystemClock(bool on) { S().system = on; }
bool Clock::UsingSystemClock() { return S().system; }

// Ranges are not checked: hour 24 gives midnight of the next day. IsValidCivil is the test for
// outside input.
int64_t Clock::TicksFromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return UnixEpochTicks + secs * TicksPerSecond + static_cast<int64_t>(millisecond) * TicksPerMillisecond;
}

bool Clock::IsValidCivil(int year, int month, int day, int hour, int minute, int second) {
    // Must come first, as month indexes kDays below.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int monthDays = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day >= 1 && day <= monthDays && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
           second <= 59;
}

CivilTime Clock::ToCivil(int64_t ticks) {
    int64_t rel = ticks - UnixEpochTicks;
    // Rounds down, also before 1970, so that rest is never negative: one tick before the epoch
    // gives day -1 and 23:59:59.999.
    int64_t days = rel >= 0 ? rel / TicksPerDay : -((-rel + TicksPerDay - 1) / TicksPerDay);
    int64_t rest = rel - days * TicksPerDay;  // 0 .. one day
    CivilTime c;
    c.hour = static_cast<int>(rest / (3600 * TicksPerSecond));
    rest %= 3600 * TicksPerSecond;
    c.minute = static_cast<int>(rest / (60 * TicksPerSecond));
    rest %= 60 * TicksPerSecond;
    c.second = static_cast<int>(rest / TicksPerSecond);
    rest %= TicksPerSecond;
    c.millisecond = static_cast<int>(rest / TicksPerMillisecond);
    // 1970-01-01 was a Thursday.
    c.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);
    // Civil date from days (inverse of DaysFromCivil).
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0, so 10 and 11 are January and February of the next civil year.
    // Day 19723 has doy 306, mp 10, and comes back as 2024-01-01.
    const unsigned mp = (5 * doy + 2) / 153;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(y + (c.month <= 2));
    return c;
}

// Also returns to the virtual clock and forgets a set offset.
void Clock::Reset() { S() = ClockState{}; }

}  // namespace engine
