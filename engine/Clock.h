#pragma once
// engine::Clock: the device's wall clock. Under test (the default) it is
// virtual: it starts at 2024-01-01 00:00:00 UTC, moves with every App::Step by
// the stepped seconds, and tests set or advance it. UseSystemClock(true)
// makes it read the system clock (the real client). Nothing else reads the
// system clock.
//
// Ticks are 100-ns units since 0001-01-01 00:00:00, like .NET DateTime.
#include <cstdint>

namespace engine {

struct CivilTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 1;  // 0 = Sunday .. 6 = Saturday
};

class Clock {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    static int64_t UtcNowTicks();
    static int64_t LocalNowTicks();  // UTC plus the local offset
    static CivilTime UtcNow() { return ToCivil(UtcNowTicks()); }
    static CivilTime LocalNow() { return ToCivil(LocalNowTicks()); }
    // Since 1970-01-01 UTC.
    static double UnixSeconds();
    static int64_t UnixMilliseconds();
    static int64_t UnixSecondsWhole();

    // Local offset from UTC in minutes (virtual clock: 0 until set; system
    // clock: the system's, unless set).
    static int UtcOffsetMinutes();
    static void SetUtcOffsetMinutes(int minutes);

    // ---- virtual clock control ----
    static void SetUtcTicks(int64_t ticks);
    static void SetUnixMilliseconds(int64_t ms);
    static void SetUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static void Advance(double seconds);

    static void UseSystemClock(bool on);
    static bool UsingSystemClock();

    // ---- conversions ----
    static int64_t TicksFromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                  int millisecond = 0);
    static CivilTime ToCivil(int64_t ticks);
    // Whether the fields name a date-time the platform's date type can hold:
    // year 1..9999, month 1..12, a day of that month, hour 0..23, minute and
    // second 0..59.
    static bool IsValidCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int64_t UnixMillisecondsFromTicks(int64_t ticks) { return (ticks - UnixEpochTicks) / TicksPerMillisecond; }
    static int64_t TicksFromUnixMilliseconds(int64_t ms) { return ms * TicksPerMillisecond + UnixEpochTicks; }

    static void Reset();
};

}  // namespace engine
