/*
 * Pins down the number helpers' edge behaviour with tables of inputs and expected results:
 * rounding with ties to even, float-to-integer conversion that clamps, and text parsing that
 * reports failure without throwing. The parsing tests use two forms: a TryParse call returns a
 * success flag and writes through its output argument, while the plain Parse call returns the
 * value alone and gives zero or false on bad text. The tests share no state, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/Numbers.h"

using namespace engine;

TEST(EngineNumbers, RoundHalfToEven) {
    const struct {
        double in;
        double out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-2.5, -2}, {-3.5, -4},
                 {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}, {1e300, 1e300}};
    // The result for -0.5 may be negative zero, which compares equal to 0, so this check says
    // nothing about the sign of a zero.
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
    // With a digit count the tie is judged after scaling: 1.25 * 10 is exactly 12.5, which goes to
    // the even 12 and comes back as 1.2.
    EXPECT_EQ(RoundHalfEven(1.25, 1), 1.2);
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfEven(2.675, 2), 2.68);  // 2.675 * 100 is exactly 267.5
    EXPECT_EQ(RoundHalfEven(1.005, 2), 1.0);   // 1.005 * 100 is just under 100.5
    EXPECT_EQ(RoundHalfEven(-0.125, 2), -0.12);
    EXPECT_EQ(RoundHalfEven(12.5f, 0), 12.0f);
    // Doubles of this size lie 8 apart, so there are no decimals to round and the value must come
    // back unchanged.
    EXPECT_EQ(RoundHalfEven(5e16, 3), 5e16);
    // NaN never compares equal, even to itself, so it needs isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

TEST(EngineNumbers, RoundToIntegers) {
    EXPECT_EQ(RoundHalfEvenToInt(2.5f), 2);
    EXPECT_EQ(RoundHalfEvenToInt(3.5), 4);
    EXPECT_EQ(RoundHalfEvenToInt(-3.5), -4);
    EXPECT_EQ(RoundHalfEvenToInt(-0.4f), 0);
    EXPECT_EQ(RoundHalfEvenToInt(2147483647.0), 2147483647);
    // Out of range the rounded value saturates like every float-to-int conversion.
    EXPECT_EQ(RoundHalfEvenToInt(1e10), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(RoundHalfEvenToInt(-1e10f), std::numeric_limits<int32_t>::min());
    // A tie just past the range: the even neighbour is 2147483648, which does not fit, so the
    // result clamps to the maximum.
    EXPECT_EQ(RoundHalfEvenToInt(2147483647.5), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(RoundHalfEvenToInt(std::nan("")), 0);
    // From 2^52 upward a double holds no fraction, so the literal itself already becomes
    // 4503599627370498 before the call.
    EXPECT_EQ(RoundHalfEvenToInt64(4503599627370497.5), 4503599627370498ll);
    EXPECT_EQ(RoundHalfEvenToInt64(-1e19), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(RoundHalfEvenToInt64(1e19), std::numeric_limits<int64_t>::max());
}

TEST(EngineNumbers, FloatToIntConversionsTruncateAndSaturate) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The fraction is dropped toward zero, so 2147483647.9 and -2147483648.9 still land on the
    // limits. From 2^31 upward the value clamps instead, and NaN becomes 0.
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {0.999999, 0},
        {2147483646.9, 2147483646},
        {2147483647.0, kMax},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {1e30, kMax},
        {kInf, kMax},
        {-2147483647.9, -2147483647},
        {-2147483648.0, kMin},
        {-2147483648.9, kMin},
        {-1e30, kMin},
        {-kInf, kMin},
        {std::nan(""), 0},
        {-std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturateToInt(c.value), c.expected) << c.value;
    // Single precision goes through the same rule (2^31 is the first float above the range).
    EXPECT_EQ(SaturateToInt(2147483648.0f), kMax);
    // The largest float below 2^31, exactly 2^31 - 128, so it must convert exactly and not clamp.
    EXPECT_EQ(SaturateToInt(2147483520.0f), 2147483520);
    EXPECT_EQ(SaturateToInt(std::numeric_limits<float>::infinity()), kMax);
    EXPECT_EQ(SaturateToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SaturateToInt(-3.75f), -3);

    constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal is already ...992.
    // 2^63 is one past the largest int64_t and clamps, while -2^63 is exactly the smallest and
    // fits.
    const struct {
        double value;
        int64_t expected;
    } wide[] = {
        {1700000000.7, 1700000000},  {-5.5, -5},          {9007199254740993.0, 9007199254740992},
        {9223372036854775808.0, kMax64}, {-9223372036854775808.0, kMin64}, {-1e300, kMin64},
        {kInf, kMax64},              {-kInf, kMin64},     {std::nan(""), 0},
    };
    for (const auto& c : wide) EXPECT_EQ(SaturateToInt64(c.value), c.expected) << c.value;
}

TEST(EngineNumbers, IntegersParseTrimmedAndFailSoftly) {
    const struct {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {{"42", true, 42},          {"  -17\t", true, -17},         {"+7", true, 7},
                 {"-2147483648", true, INT32_MIN}, {"2147483647", true, INT32_MAX}, {"2147483648", false, 0},
                 {"", false, 0},            {"  ", false, 0},               {"-", false, 0},
                 {"4x", false, 0},          {"1.5", false, 0},              {"1 2", false, 0},
                 {"0x10", false, 0},        {"\xEF\xBC\x91", false, 0}};
    for (const auto& c : cases) {
        // Starting from 99 shows that a failed parse writes 0 and does not leave the old value in
        // place.
        int32_t v = 99;
        EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
    }
    int64_t big = 0;
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
    // One past the maximum. The previous call left the minimum in big, so the zero checked next
    // must come from this failure.
    EXPECT_FALSE(TryParseInt64("9223372036854775808", big));
    EXPECT_EQ(big, 0);
    EXPECT_EQ(ParseInt64(" 123456789012 "), 123456789012ll);
}

TEST(EngineNumbers, FloatingPointParsesInvariantText) {
    // Commas may group digits but not lead the number. The two extremes differ: 1e-400 underflows
    // to 0 and succeeds, while 1e400 overflows and fails.
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"1.5", true, 1.5},          {" -2.5e3 ", true, -2500},  {"1,234.5", true, 1234.5},
                 {".5", true, 0.5},           {"5.", true, 5},            {"1E-2", true, 0.01},
                 {"1e-400", true, 0},         {"1e400", false, 0},        {"abc", false, 0},
                 {"1.2.3", false, 0},         {"1e", false, 0},           {",5", false, 0},
                 {"", false, 0},              {"0.1", true, 0.1}};
    for (const auto& c : cases) {
        double v = 99;
        EXPECT_EQ(TryParseDouble(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
    }
    float f = 0;
    EXPECT_TRUE(TryParseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_FALSE(TryParseFloat("1e39", f));  // past the float range
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ParseDouble("NaN")));
    EXPECT_EQ(ParseFloat("x"), 0.0f);
}

TEST(EngineNumbers, TheSymbolsAreTheInvariantWordsWithUnicodeWhiteSpaceAround) {
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity and NaN accept Unicode white space around them, while digits do not. The last
    // no-break space case splits its literal because a hex escape would otherwise take in the
    // following 5 as another digit.
    struct Case {
        const char* text;
        bool ok;
        double value;  // NaN: a NaN
    } cases[] = {
        {"\xE2\x88\x9E", false, 0},                      // the infinity sign is no number here
        {"-\xE2\x88\x9E", false, 0},
        {"+\xE2\x88\x9E", false, 0},
        {"\xC2\xA0Infinity\xE3\x80\x80", true, inf},     // no-break space, ideographic space
        {"\xE2\x80\x83-Infinity", true, -inf},          // em space
        {"+Infinity\xE2\x80\xA8", true, inf},           // line separator
        {"\xC2\x85NaN", true, std::numeric_limits<double>::quiet_NaN()},
        {" \tInfinity\r\n", true, inf},
        {"Infinity\xE2\x80\x8B", false, 0},             // a zero-width space is no white space
        {"- Infinity", false, 0},
        {"\xC2\xA0" "5", false, 0},                     // a number takes only ASCII white space
        {" 5 ", true, 5},
    };
    for (const auto& c : cases) {
        double v = 99;
        EXPECT_EQ(TryParseDouble(c.text, v), c.ok) << c.text;
        if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(v)) << c.text;
        else EXPECT_EQ(v, c.value) << c.text;
        float f = 99;
        EXPECT_EQ(TryParseFloat(c.text, f), c.ok) << c.text;
    }
}

TEST(EngineNumbers, NulCharactersAfterANumberAndAroundATruthWordAreLeftOff) {
    using namespace std::string_literals;
    // The s suffix keeps embedded NULs, which a plain C string would end at. NULs count as padding
    // only at the very end: " -7 \0" parses, but a space after the NUL or a NUL before the digit
    // fails.
    const struct {
        std::string text;
        bool ok;
        int32_t value;
    } ints[] = {{"5\0"s, true, 5},  {"5\0\0"s, true, 5}, {" -7 \0"s, true, -7},
                {"5\0 "s, false, 0}, {"\0"s, false, 0},    {"\0" "5"s, false, 0}};
    for (const auto& c : ints) {
        int32_t v = 99;
        EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text.size();
        EXPECT_EQ(v, c.value) << c.text.size();
        int64_t w = 99;
        EXPECT_EQ(TryParseInt64(c.text, w), c.ok) << c.text.size();
    }
    double d = 0;
    EXPECT_TRUE(TryParseDouble("1.5\0"s, d));
    EXPECT_EQ(d, 1.5);
    float f = 0;
    EXPECT_TRUE(TryParseFloat("-2e1\0\0"s, f));
    EXPECT_EQ(f, -20.0f);
    // Truth words are looser than numbers: NULs and white space may mix on both sides, as in " \0
    // True \0 ", but a NUL inside the word still fails.
    const struct {
        std::string text;
        bool ok, value;
    } truth[] = {{"\xE3\x80\x80true\xC2\xA0"s, true, true},  // ideographic and no-break space
                 {"\xE2\x80\x83" "FALSE\n"s, true, false},     // em space
                 {"\0false\0"s, true, false},
                 {" \0 True \0 "s, true, true},
                 {"tr\0ue"s, false, false},
                 {"true\xE2\x80\x8B"s, false, false}};  // a zero-width space is no white space
    for (const auto& c : truth) {
        // Starting from the opposite value proves that the call writes its output, including false
        // on failure.
        bool b = !c.value;
        EXPECT_EQ(TryParseBool(c.text, b), c.ok) << c.text;
        EXPECT_EQ(b, c.value) << c.text;
    }
}

TEST(EngineNumbers, BoolsInAnyLetterCase) {
    bool b = true;
    EXPECT_TRUE(TryParseBool(" TRUE ", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(TryParseBool("False", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(TryParseBool("yes", b));
    // Digits are not truth words, so "1" fails just as "yes" does.
    EXPECT_FALSE(TryParseBool("1", b));
    EXPECT_TRUE(ParseBool("tRuE"));
    EXPECT_FALSE(ParseBool("truee"));
}
