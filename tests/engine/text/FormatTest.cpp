/*
 * Pins down the text that format strings such as "{0:D2}" produce for integers, floating-point
 * numbers, enums and text. Most tests build a table in which each Format call has already run,
 * then hand it to ExpectAll, which compares the results and requires that no error was logged.
 * Malformed formats are tested apart, because they log an error and return the format text. Both
 * kinds read the captured log, so it must be empty when a test starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/text/Format.h"

using engine::Format;
using engine::Log;
using engine::LogType;

namespace {

// The second value is 7 and not 1, so the output shows that the number is written, not the
// position or the name.
enum class ESample : int { eS_A = 0, eS_B = 7 };

struct Case {
    std::string got;
    const char* want;
};

// The whole table was formatted before this is called, so one error count covers every row. A row
// expected to log an error cannot go in here. The index in the message points to the row that
// failed.
void ExpectAll(const std::vector<Case>& cases) {
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
}

}  // namespace

// Padding counts digits and leaves the sign out: -5 under D2 is -05. Hex writes a negative number
// in the width of its type, so the same -1 gives eight digits as an int and sixteen as an int64,
// and X2 is only a minimum that cannot shorten FFFF. The smallest int64 has no positive
// counterpart in its type, which a simple negation would get wrong. G3 writes at least two
// exponent digits, E2 at least three.
TEST(EngineFormat, IntegersPaddedGroupedAndHex) {
    ExpectAll({
        {Format("{0}/{1:D2}", 3, 7), "3/07"},
        {Format("{0:D3}:{1:D2}:{2:D2}", 5, 3, 59), "005:03:59"},
        {Format("HeroPos{0:00}", 7), "HeroPos07"},
        {Format("m{0:000}", 12), "m012"},
        {Format("{0:00}", 123), "123"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:000}", -5), "-005"},
        {Format("{0:D}", 0), "0"},
        {Format("{0:D4}", 0), "0000"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", -1234), "-1,234"},
        {Format("{0:N}", 999), "999.00"},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,##0}", 12), "12"},
        {Format("{0:#}", 0), ""},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:x6}", 0xABCDEF), "abcdef"},
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {Format("{0:X2}", static_cast<int16_t>(-1)), "FFFF"},
        {Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {Format("{0:D12}", std::numeric_limits<int32_t>::min()), "-002147483648"},
        {Format("{0:G3}", 12345), "1.23E+04"},
        {Format("{0:E2}", 12345), "1.23E+004"},
        {Format("{0:F1}", 3), "3.0"},
        {Format("{0:0.00}", 5), "5.00"},
        {Format("{0}", ESample::eS_B), "7"},
        {Format("{0:D3}", ESample::eS_B), "007"},
    });
}

// X followed by # or 0.00 is no hex format but a custom pattern in which X is plain text. A
// negative 16 or 8 bit value is still read as unsigned there: -5 becomes 65536 - 5 = 65531, and -2
// as a byte becomes 254. Wider types keep their sign, which goes before the leading text, as in
// -X1.
TEST(EngineFormat, ANegativeShortOrByteUnderAnXFormatIsWrittenAsItsBits) {
    ExpectAll({
        {Format("{0:X#}", int16_t{-1}), "X65535"},
        {Format("{0:x#}", int8_t{-1}), "x255"},
        {Format("{0:X0.00}", int16_t{-5}), "X65531.00"},
        {Format("{0:x#;(#)}", int8_t{-2}), "x254"},  // the value is positive: its section
        {Format("{0:X#,##0}", int16_t{-32768}), "X32,768"},
        {Format("{0:X}", int8_t{-1}), "FF"},
        {Format("{0:x4}", int8_t{-1}), "00ff"},
        // Only a leading X, only negative values, only 16 and 8 bits.
        {Format("{0:#X}", int16_t{-1}), "-1X"},
        {Format("{0:X#}", int16_t{5}), "X5"},
        {Format("{0:X#}", int32_t{-1}), "-X1"},
        {Format("{0:X#}", int64_t{-1}), "-X1"},
        {Format("{0:0}", int16_t{-7}), "-7"},
        {Format("{0:D3}", int8_t{-7}), "-007"},
    });
}

TEST(EngineFormat, ANumbersSpecifierEndsAtItsFirstNul) {
    using namespace std::string_literals;
    // The s suffix keeps the whole length; a plain C string would end at the NUL. The escape is
    // octal, so a character from 0 to 7 must not follow it directly, or it would become part of
    // the escape.
    const std::string d3 = "{0:D3\0x}"s;
    const std::string nulFirst = "{0:\0abc}"s;
    const std::string nulOnly = "{0:\0}"s;
    // The cut leaves only #, without the section for negatives, so -3 is written as -3 and not as
    // (3).
    const std::string sections = "{0:#\0;(#)}"s;
    const std::string aligned = "{0,4:D2\0}"s;
    const std::string custom = "[{0:0.00\0x}]"s;
    const std::string fixed = "{0:F1\0}"s;
    // Without the NUL, N has two decimals and would give 1,234.00. E is cut to precision 0 the
    // same way, so 1.5 rounds up to 2E+000.
    const std::string grouped = "{0:N\0Q}"s;
    const std::string hex = "{0:X\0}"s;
    // Only the specifier ends at the NUL. The closing brace is still found and the bar after it is
    // written.
    const std::string text = "{0:\0}|"s;
    const std::string exponent = "{0:E\0}"s;
    ExpectAll({
        {Format(d3, 5), "005"},
        {Format(nulFirst, 5), "5"},
        {Format(nulOnly, -12), "-12"},
        {Format(sections, -3), "-3"},
        {Format(aligned, 7), "  07"},
        {Format(custom, 1.5), "[1.50]"},
        {Format(fixed, 2.5f), "2.5"},
        {Format(nulOnly, 0.5f), "0.5"},
        {Format(grouped, 1234), "1,234"},  // a letter a NUL ends has precision 0
        {Format(exponent, 12), "1E+001"},
        {Format(exponent, 12.0), "1E+001"},
        {Format(exponent, 1.5f), "2E+000"},
        {Format(hex, int16_t{-1}), "FFFF"},
        {Format(text, "abc"), "abc|"},
        {engine::FormatValue(9, std::string_view("D2\0z", 4)), "09"},
    });
}

// A float is written with up to 7 significant digits and a double with up to 15. Numbers with more
// whole digits than that switch to an exponent: 1234567 stays, 12345678 becomes 1.234568E+07.
// Small ones switch below 0.0001. Negative zero loses its sign.
TEST(EngineFormat, DefaultFloatAndDoubleText) {
    ExpectAll({
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1e-05f), "1E-05"},
        {Format("{0}", 0.0001f), "0.0001"},
        {Format("{0}", 1.5f), "1.5"},
        {Format("{0}", -2.25f), "-2.25"},
        {Format("{0}", 3.14159265f), "3.141593"},
        {Format("{0}", 1234567.0f), "1234567"},
        {Format("{0}", 12345678.0f), "1.234568E+07"},
        {Format("{0}", 0.0f), "0"},
        {Format("{0}", -0.0f), "0"},
        {Format("{0}", 100.0f), "100"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", 1.0 / 3.0), "0.333333333333333"},
        {Format("{0}", 123456789012345.0), "123456789012345"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 2.5e-7), "2.5E-07"},
        {Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
        {Format("{0}", -std::numeric_limits<float>::infinity()), "-Infinity"},
        {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0} {1}", true, false), "True False"},
    });
}

// The value is first brought to its 15 or 7 decimal digits and then rounded, with halves going
// away from zero. That is why 1.005 gives 1.01 although the stored double lies just below the
// half.
TEST(EngineFormat, FixedAndCustomRoundHalfAwayOnTheDecimalDigits) {
    // Rounding also decides the section: -0.01 becomes zero at one decimal and uses the first
    // section, without brackets. Two commas at the end divide by a million, so 1234567890 is
    // 1234.57 and then 1,235. A percent sign multiplies by 100 first: 0.256 gives 25.6 and then
    // 26%.
    ExpectAll({
        {Format("{0:F2}", 0.125), "0.13"},          // exact tie: away from zero
        {Format("{0:F2}", 1.005), "1.01"},          // 1.00499999999999989... taken with 15 digits
        {Format("{0:F2}", 2.675), "2.68"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F1}", -0.04), "0.0"},           // rounds to zero: no sign
        {Format("{0:F2}", 1234567.89f), "1234568.00"},  // a float keeps 7 digits
        {Format("{0:F5}", 0.1f), "0.10000"},
        {Format("{0:N0}", 0.5), "1"},
        {Format("{0:N2}", 1234.5), "1,234.50"},
        {Format("{0:N0}", 1e20), "100,000,000,000,000,000,000"},
        {Format("{0:0.00}", 3.14159), "3.14"},
        {Format("{0:0.00}", 2.5f), "2.50"},
        {Format("{0:0.#}", 2.0), "2"},
        {Format("{0:0.#}", 2.25), "2.3"},
        {Format("{0:00}", 1.5), "02"},
        {Format("{0:0%}", 0.256), "26%"},
        {Format("{0:#,##0.00}", -1234.567), "-1,234.57"},
        {Format("{0:0.00}", -0.001), "0.00"},
        {Format("{0:0;(0);zero}", -5), "(5)"},
        {Format("{0:0;(0);zero}", 0), "zero"},
        {Format("{0:0.0;(0.0)}", -0.01), "0.0"},
        {Format("{0:#,#,,}", 1234567890), "1,235"},
        {Format("{0:0'pts'}", 12), "12pts"},
        {Format("{0:0.00E+00}", 12345.0), "1.23E+04"},
        {Format("{0:E}", 12345.6789), "1.234568E+004"},
        {Format("{0:e2}", 0.000123), "1.23e-004"},
        {Format("{0:G3}", 0.000012345), "1.23E-05"},
        {Format("{0:P}", 0.1234), "12.34 %"},
        {Format("{0:P0}", 0.5f), "50 %"},
        {Format("{0:P1}", -12.3456), "-1,234.6 %"},
    });
}

// The width is a minimum, so longer text is never cut, and a negative width puts the padding on
// the right. It does not count bytes: the six-byte text holds two characters and gets two spaces
// to fill four. Spaces may follow the index but not come before it. A null C string is written as
// nothing.
TEST(EngineFormat, TextAlignmentAndEscapes) {
    const std::string name = "Hero";
    ExpectAll({
        {Format("{0}_prefab", name), "Hero_prefab"},
        {Format("{0}{1}.png", "icon_", std::string_view("01")), "icon_01.png"},
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", "ab"), "[ab   ]"},
        {Format("[{0,4}]", "\xE4\xBD\xA0\xE5\xA5\xBD"), "[  \xE4\xBD\xA0\xE5\xA5\xBD]"},  // two units wide
        {Format("[{0,2}]", "long"), "[long]"},
        {Format("[{0 , -3 :D2}]", 4), "[04 ]"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("a}}b{{c"), "a}b{c"},
        {Format("{0:D2}", 'x'), "x"},  // text ignores the format part
        {Format("{1}{0}{1}", "a", "b"), "bab"},
        {Format("{0:}", 5), "5"},
        {Format("plain"), "plain"},
        {Format("{0}", static_cast<const char*>(nullptr)), ""},
    });
}

TEST(EngineFormat, BadFormatLogsOnceAndReturnsTheFormatText) {
    struct Bad {
        std::string got;
        const char* fmt;
    };
    // A braced list is evaluated from left to right, so the errors are logged in the order of the
    // rows.
    const std::vector<Bad> cases = {
        {Format("{1}", 5), "{1}"},
        {Format("p{0:D2}"), "p{0:D2}"},
        {Format("{0", 5), "{0"},
        {Format("a}b", 5), "a}b"},
        {Format("{ 0}", 5), "{ 0}"},
        {Format("{x}", 5), "{x}"},
        {Format("{0,}", 5), "{0,}"},
        {Format("{0:Q}", 5), "{0:Q}"},
        {Format("{0:D2}", 1.5), "{0:D2}"},
        {Format("{0:X}", 1.5f), "{0:X}"},
        {Format("{0:D{1}}", 5), "{0:D{1}}"},
        {Format("{99999999999}", 5), "{99999999999}"},
    };
    // Fatal on purpose, because the loop reads the log by row number and would run past its end if
    // an error were missing.
    ASSERT_EQ(Log::CountCaptured(LogType::Error), static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].got, cases[i].fmt) << "case " << i;
        // The message must quote the whole format text, so that the faulty string can be found
        // from the log.
        EXPECT_NE(Log::Captured()[i].text.find(std::string("\"") + cases[i].fmt + "\""), std::string::npos)
            << Log::Captured()[i].text;
    }
}

TEST(EngineFormat, RunTimeArgumentListsAndSingleValues) {
    std::vector<engine::FormatArg> args;
    args.emplace_back(std::string("Lv"));
    args.emplace_back(9);
    args.emplace_back(0.5f);
    // The string given to the first argument was a temporary and is gone by now, so the list has
    // to hold its own text.
    const std::vector<engine::FormatArg> copy = args;  // owns its texts
    EXPECT_EQ(engine::FormatArgs("{0}{1:D2} x{2}", copy), "Lv09 x0.5");
    // Three arguments have the indices 0 to 2, so 3 is out of range and the format text comes
    // back.
    EXPECT_EQ(engine::FormatArgs("{3}", copy), "{3}");
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "{3}"), 1);

    // A single value takes the bare specifier, without braces or index.
    EXPECT_EQ(engine::FormatValue(7, "D3"), "007");
    EXPECT_EQ(engine::FormatValue(0.256f, "F2"), "0.26");
    EXPECT_EQ(engine::FormatValue(1.25), "1.25");
    // With an unknown specifier the value is written plainly and the error logged, whereas Format
    // would return its format text.
    EXPECT_EQ(engine::FormatValue(12, "Z"), "12");
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "\"Z\""), 1);
}
