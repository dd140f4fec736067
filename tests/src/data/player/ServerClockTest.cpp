// The server clock: the last server time plus the real time elapsed since it
// arrived, and the seconds to the daily reset at 05:00 server time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlayerFixture.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/UtilServerTime.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Time.h"

namespace {
using tztest::PlayerFixture;

// Runs a simulated engine clock and a settable device clock against the time kept by CharData.
// SetServerTime stores the received time and marks the moment it came, so a typical test sets a
// time, steps frames and reads a value built from the stored time plus the time stepped since.
// m_Char stands alone, while Util::IsVaildTime reads the character filed under DB, so tests that
// need it to find one file their own.
class ServerClock : public PlayerFixture {
protected:
    CharData m_Char;
};

constexpr int kHour = 3600;
constexpr int kNow = 1700000000;  // 2023-11-14 22:13:20
}  // namespace

TEST_F(ServerClock, CurrentServerTimeAddsTheRealTimeElapsed) {
    // The engine clock is moved off zero first: a clock that added the whole run time instead of
    // the time since the event would read 1005 below, not 1000.
    engine::App::Step(5.0f);  // some time after start-up
    m_Char.SetServerTime(1000.7);
    EXPECT_EQ(m_Char.CurrentServerTime(), 1000);
    EXPECT_EQ(m_Char.ElapsedSecond(), 0);

    engine::App::StepFrames(10, 1.0f);
    EXPECT_EQ(m_Char.ElapsedSecond(), 10);
    // 1010.7 is cut to 1010, not rounded to 1011, while ServerTime keeps the received fraction.
    EXPECT_EQ(m_Char.CurrentServerTime(), 1010);
    EXPECT_DOUBLE_EQ(m_Char.ServerTime(), 1000.7);
}

TEST_F(ServerClock, TheDeviceClockChangesOnlyTheGachaDifference) {
    engine::Clock::SetUtc(2024, 3, 1, 12, 0, 0);
    const double device = engine::Clock::UnixSeconds();
    // The difference is device time minus server time, 30 here, and is taken when SetServerTime
    // runs; moving the device clock alone leaves it as it was.
    m_Char.SetServerTime(device - 30.0);
    EXPECT_NEAR(m_Char.ServerClientDiffSecond(), 30.0, 1e-6);
    const int before = m_Char.CurrentServerTime();

    engine::Clock::SetUtc(2030, 1, 1);  // the player moves the device clock
    EXPECT_EQ(m_Char.CurrentServerTime(), before);
    EXPECT_NEAR(m_Char.ServerClientDiffSecond(), 30.0, 1e-6);
    m_Char.SetServerTime(device);
    EXPECT_GT(m_Char.ServerClientDiffSecond(), 1e8);
}

TEST_F(ServerClock, BeforeTheFirstTimeEventTheClockCountsFromZero) {
    engine::App::StepFrames(4, 0.5f);
    EXPECT_EQ(m_Char.CurrentServerTime(), 2);
    EXPECT_EQ(m_Char.DiffResetTime(), 5 * kHour - 2);
}

TEST_F(ServerClock, SecondsToTheDailyReset) {
    struct Case {
        int secondOfDay;
        int expected;
    };
    // The result stays within 1 to 86400: 05:00 minus the second of the day, plus a day when that
    // is not positive. For 23:00 it is 18000 - 82800 + 86400 = 21600.
    const Case cases[] = {
        {4 * kHour + 59 * 60 + 59, 1},   // 04:59:59
        {5 * kHour, 86400},              // 05:00:00: a full day away
        {5 * kHour + 1, 86399},
        {23 * kHour, 6 * kHour},
        {0, 5 * kHour},
    };
    for (const Case& c : cases) {
        m_Char.SetServerTime(1.0e9);
        m_Char.SetServerSecondOfDay(c.secondOfDay);
        EXPECT_EQ(m_Char.DiffResetTime(), c.expected) << c.secondOfDay;
    }
}

TEST_F(ServerClock, TheResetCountdownRunsAcrossMidnightAndFiveOClock) {
    engine::Time::SetFixedDeltaTime(10.0f);  // long frames below; few fixed steps
    m_Char.SetServerTime(1.7e9);
    m_Char.SetServerSecondOfDay(86000);  // 23:53:20
    m_Char.SetServerDayOfWeek(3);
    // 400 s are left to midnight, then five hours.
    EXPECT_EQ(m_Char.DiffResetTime(), 5 * kHour + 400);

    engine::App::StepFrames(10, 100.0f);  // t = 87000: 00:10:00 of the next day
    EXPECT_EQ(m_Char.DiffResetTime(), 4 * kHour + 50 * 60);
    // The received values are not advanced by the client.
    EXPECT_EQ(m_Char.ServerSecondOfDay(), 86000);
    EXPECT_EQ(m_Char.ServerDayOfWeek(), 3);

    // With these frames the second of the day has grown by 18400 to a day and 18000 s; the whole
    // day must drop out before the comparison with 05:00.
    engine::App::StepFrames(174, 100.0f);  // t = 104400: 05:00:00
    EXPECT_EQ(m_Char.DiffResetTime(), 86400);
    engine::App::Step(1.0f);
    EXPECT_EQ(m_Char.DiffResetTime(), 86399);
}

TEST_F(ServerClock, DatedMomentsAgainstTheServerTime) {
    auto character = std::make_shared<CharData>();
    character->SetServerTime(kNow);
    DB::instance()->CharDB()->SetCharData(character);
    struct Case {
        int y, mo, d, h, mi, s;
        bool asBegin, asEnd;
    };
    // A begin must lie strictly before now and an end at or after it, so a real date gets exactly
    // one true answer, even at the very second.
    const Case cases[] = {
        {2023, 11, 14, 22, 13, 20, false, true},  // now: not yet begun, not yet ended
        {2023, 11, 14, 22, 13, 19, true, false},  // a second before
        {2023, 11, 14, 22, 13, 21, false, true},  // a second after
        {2023, 1, 1, 0, 0, 0, true, false},
        {2030, 6, 1, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::IsVaildTime(c.y, c.mo, c.d, c.h, c.mi, c.s, true), c.asBegin) << c.y << "-" << c.mo;
        EXPECT_EQ(Util::IsVaildTime(c.y, c.mo, c.d, c.h, c.mi, c.s, false), c.asEnd) << c.y << "-" << c.mo;
    }
    EXPECT_EQ(Errors(), 0);

    // The server clock runs on with real time: the end passes, the begin comes.
    engine::App::StepFrames(2, 1.0f);
    EXPECT_FALSE(Util::IsVaildTime(2023, 11, 14, 22, 13, 21, false));
    EXPECT_TRUE(Util::IsVaildTime(2023, 11, 14, 22, 13, 21, true));
}

TEST_F(ServerClock, AMomentThatIsNoDateOrNoCharacterCountsAsNotValid) {
    auto character = std::make_shared<CharData>();
    character->SetServerTime(kNow);
    DB::instance()->CharDB()->SetCharData(character);
    // A text "yyyyMMddHHmm" that is not numeric reads as zeros.
    for (const bool isBegin : {true, false}) {
        EXPECT_FALSE(Util::IsVaildTime(0, 0, 0, 0, 0, 0, isBegin));
        EXPECT_FALSE(Util::IsVaildTime(2023, 2, 29, 0, 0, 0, isBegin));
        EXPECT_FALSE(Util::IsVaildTime(2030, 13, 1, 0, 0, 0, isBegin));
    }
    // Each flag logs once per date: two errors for the zeros, six for the three dates.
    EXPECT_EQ(Errors("IsVaildTime: 0-0-0 0:0:0 is no date"), 2);
    EXPECT_EQ(Errors("is no date"), 6);

    DB::instance()->CharDB()->SetCharData(nullptr);
    // This end is accepted while a character is filed, so the false comes from the missing
    // character.
    EXPECT_FALSE(Util::IsVaildTime(2030, 6, 1, 0, 0, 0, false));
    EXPECT_EQ(Errors("IsVaildTime: no character"), 1);
}

TEST_F(ServerClock, WithoutADataRootTheCheckMakesNoneAndAnswersNotValid) {
    // The later IsValid check shows that the lookup made no root only if there was none before.
    ASSERT_FALSE(DB::IsValid());
    for (const bool isBegin : {true, false}) EXPECT_FALSE(Util::IsVaildTime(2030, 6, 1, 0, 0, 0, isBegin));
    EXPECT_FALSE(DB::IsValid());
    EXPECT_EQ(Errors("IsVaildTime: no character"), 2);
}

TEST_F(ServerClock, AServerTimeNoIntCanHoldSaturates) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        double serverTime;
        int expected;  // 10 s of real time after it arrived
    };
    // The ten seconds are added before the cut toward zero and the clamp: -20.5 becomes -10.5 and
    // so -10, and 2147483640, which still fits an int, passes the maximum. Converting such a
    // double straight to int is undefined behaviour. NaN has no place in the range and gives 0.
    const Case cases[] = {
        {1700000000.9, 1700000010}, {-20.5, -10},      {2147483647.0, kMax}, {2147483640.0, kMax},
        {1e12, kMax},               {kInf, kMax},      {-1e12, kMin},        {-kInf, kMin},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        m_Char.SetServerTime(c.serverTime);
        engine::App::StepFrames(10, 1.0f);
        EXPECT_EQ(m_Char.CurrentServerTime(), c.expected) << c.serverTime;
    }
}
