/*
 * Checks how the clock keeps virtual time, turns ticks into civil dates and back, refuses
 * impossible dates, applies the local offset and switches to the system's time. Ticks are the
 * common unit: civil fields and Unix times are both compared through them. The clock is shared
 * static state, so a test that expects the start date needs a clock no earlier change still
 * affects.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include "engine/App.h"

using engine::App;
using engine::Clock;

TEST(ClockTest, VirtualClockStartsFixedAndMovesWithFrames) {
    EXPECT_EQ(Clock::UtcNowTicks(), Clock::TicksFromCivil(2024, 1, 1));
    // Midnight UTC on 1 January 2024 is 19723 days after the Unix epoch, and 19723 * 86400 s =
    // 1704067200 s.
    EXPECT_EQ(Clock::UnixMilliseconds(), 1704067200000LL);
    App::Step(1.5f);
    EXPECT_EQ(Clock::UnixMilliseconds(), 1704067201500LL);
    Clock::Advance(60);
    // The frame's 1.5 s and the 60 s advance add up to 00:01:01.500.
    EXPECT_EQ(Clock::UtcNow().minute, 1);
    EXPECT_EQ(Clock::UtcNow().second, 1);
    EXPECT_EQ(Clock::UtcNow().millisecond, 500);
    Clock::SetUnixMilliseconds(0);
    EXPECT_EQ(Clock::UtcNowTicks(), Clock::UnixEpochTicks);
    EXPECT_DOUBLE_EQ(Clock::UnixSeconds(), 0.0);
    App::ResetWorld();
    EXPECT_EQ(Clock::UtcNowTicks(), Clock::TicksFromCivil(2024, 1, 1));
}

TEST(ClockTest, TicksMatchTheDotNetEpochAndCivilDates) {
    EXPECT_EQ(Clock::TicksFromCivil(1, 1, 1), 0);
    EXPECT_EQ(Clock::TicksFromCivil(1970, 1, 1), Clock::UnixEpochTicks);
    struct Case {
        // The last field is the day of the week counted from Sunday as 0: 1 January 1970, a
        // Thursday, is 4.
        int y, mo, d, h, mi, s, dow;
    };
    // The year 2100 is no leap year; a 29 February counted there would move 1 March from Monday
    // (1) to Tuesday. The 1969 case lies before the Unix epoch.
    const Case cases[] = {{1970, 1, 1, 0, 0, 0, 4}, {2000, 2, 29, 23, 59, 59, 2}, {2024, 12, 31, 5, 0, 0, 2},
                          {1969, 12, 31, 12, 30, 15, 3}, {2100, 3, 1, 0, 0, 0, 1}, {1, 1, 1, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        int64_t t = Clock::TicksFromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        engine::CivilTime ct = Clock::ToCivil(t);
        EXPECT_EQ(ct.year, c.y);
        EXPECT_EQ(ct.month, c.mo);
        EXPECT_EQ(ct.day, c.d);
        EXPECT_EQ(ct.hour, c.h);
        EXPECT_EQ(ct.minute, c.mi);
        EXPECT_EQ(ct.second, c.s);
        EXPECT_EQ(ct.dayOfWeek, c.dow) << c.y << "-" << c.mo << "-" << c.d;
    }
}

TEST(ClockTest, ValidCivilDatesAreTheOnesTheDateTypeHolds) {
    struct Case {
        int y, mo, d, h, mi, s;
        bool valid;
    };
    // Century years are leap years when 400 divides them, so 2000 has a 29 February and 1900 has
    // none. Second 60 is refused too.
    const Case cases[] = {
        {2024, 2, 29, 23, 59, 59, true}, {2023, 2, 29, 0, 0, 0, false}, {1900, 2, 29, 0, 0, 0, false},
        {2000, 2, 29, 0, 0, 0, true},    {1, 1, 1, 0, 0, 0, true},      {9999, 12, 31, 23, 59, 59, true},
        {0, 1, 1, 0, 0, 0, false},       {10000, 1, 1, 0, 0, 0, false}, {2024, 0, 1, 0, 0, 0, false},
        {2024, 13, 1, 0, 0, 0, false},   {2024, 4, 31, 0, 0, 0, false}, {2024, 1, 0, 0, 0, 0, false},
        {2024, 1, 1, 24, 0, 0, false},   {2024, 1, 1, 0, 60, 0, false}, {2024, 1, 1, 0, 0, 60, false},
        {2024, 1, 1, -1, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clock::IsValidCivil(c.y, c.mo, c.d, c.h, c.mi, c.s), c.valid)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
}

TEST(ClockTest, LocalTimeUsesTheOffset) {
    Clock::SetUtc(2024, 5, 1, 22, 0, 0);
    EXPECT_EQ(Clock::LocalNow().hour, 22);
    // With eight hours added, 22:00 on 1 May becomes 06:00 on 2 May, so the day has to carry.
    Clock::SetUtcOffsetMinutes(8 * 60);
    EXPECT_EQ(Clock::LocalNow().day, 2);
    EXPECT_EQ(Clock::LocalNow().hour, 6);
    // An exact difference of two separate reads works because the virtual clock stands still
    // between them.
    EXPECT_EQ(Clock::LocalNowTicks() - Clock::UtcNowTicks(), 8LL * 3600 * Clock::TicksPerSecond);
}

TEST(ClockTest, SystemClockSwitch) {
    Clock::UseSystemClock(true);
    EXPECT_TRUE(Clock::UsingSystemClock());
    // A sanity bound only: the system clock is after the virtual start date.
    EXPECT_GT(Clock::UtcNowTicks(), Clock::TicksFromCivil(2024, 1, 1));
    // Going back yields the virtual date, not the system time reached meanwhile.
    Clock::UseSystemClock(false);
    EXPECT_EQ(Clock::UtcNowTicks(), Clock::TicksFromCivil(2024, 1, 1));
}
