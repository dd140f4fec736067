#include "engine/text/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/TextUtil.h"

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A number may be followed by NUL characters ("5\0" is 5), after its white
// space too ("5 \0"); white space after a NUL is not taken ("5\0 ").
std::string_view TrimNumber(std::string_view s) {
    while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
    return TrimSpaces(s);
}

// White space (Unicode) and NUL characters off both ends, as around a truth word.
std::string_view TrimWhiteSpaceAndNul(std::string_view s) {
    for (;;) {
        const std::string_view t = Trim(s);
        std::string_view u = t;
        while (!u.empty() && u.front() == '\0') u.remove_prefix(1);
        while (!u.empty() && u.back() == '\0') u.remove_suffix(1);
        if (u.size() == s.size()) return u;
        s = u;
    }
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Sign and magnitude of a decimal integer; false on bad text or when the
// magnitude exceeds `limit`.
bool ParseMagnitude(std::string_view s, uint64_t limitPositive, uint64_t limitNegative, bool& negative,
                    uint64_t& magnitude) {
    s = TrimNumber(s);
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    const uint64_t limit = negative ? limitNegative : limitPositive;
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        if (v > (limit - d) / 10) return false;
        v = v * 10 + d;
    }
    magnitude = v;
    return true;
}

// Validates the invariant floating-point form and gives it without group
// separators, ready for from_chars.
bool NormaliseFloatText(std::string_view s, std::string& out, bool& special, double& specialValue) {
    special = false;
    out.clear();
    // The symbols are the invariant culture's words (not the sign U+221E), read with
    // any Unicode white space around them; a number only takes ASCII white
    // space.
    const std::string_view symbol = Trim(s);
    if (symbol == "Infinity" || symbol == "+Infinity" || symbol == "-Infinity") {
        special = true;
        specialValue =
            symbol.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (symbol == "NaN") {
        special = true;
        specialValue = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    s = TrimNumber(s);
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (negative) out.push_back('-');
    size_t i = 0;
    int intDigits = 0;
    int fracDigits = 0;
    while (i < body.size() && ((body[i] >= '0' && body[i] <= '9') || (body[i] == ',' && intDigits > 0))) {
        if (body[i] != ',') {
            out.push_back(body[i]);
            ++intDigits;
        }
        ++i;
    }
    if (i < body.size() && body[i] == '.') {
        out.push_back('.');
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            out.push_back(body[i]);
            ++fracDigits;
            ++i;
        }
    }
    if (intDigits == 0 && fracDigits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) out.push_back(body[i++]);
        int expDigits = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            out.push_back(body[i++]);
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    return i == body.size();
}

// Power of ten of the leading digit of a normalised number text (digits, '.',
// optional exponent); only its sign matters to the caller.
long long DecimalMagnitude(std::string_view s) {
    const size_t e = s.find('e');
    const std::string_view mantissa = s.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view x = s.substr(e + 1);
        bool neg = false;
        if (!x.empty() && (x.front() == '+' || x.front() == '-')) {
            neg = x.front() == '-';
            x.remove_prefix(1);
        }
        for (char c : x) {
            exponent = exponent * 10 + (c - '0');
            if (exponent > 100000) break;
        }
        if (neg) exponent = -exponent;
    }
    const size_t point = mantissa.find('.');
    const size_t intEnd = point == std::string_view::npos ? mantissa.size() : point;
    long long position = 0;
    bool found = false;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        const char c = mantissa[i];
        if (c < '1' || c > '9') continue;
        position = i < intEnd ? static_cast<long long>(intEnd - i - 1) : -static_cast<long long>(i - intEnd);
        found = true;
        break;
    }
    return found ? position + exponent : -1;
}

}  // namespace

double RoundHalfEven(double value) {
    // From 2^52 on every double is a whole number; so are a zero (its sign
    // kept), the infinities and NaN.
    constexpr double kWhole = 4503599627370496.0;  // 2^52
    if (!(std::fabs(value) < kWhole) || value == 0.0) return value;
    // Moved beside +-2^52, where the doubles are the whole numbers, the value
    // rounds to the nearest one, a tie to the even one (the default rounding;
    // 2^52 is even), and moving back is exact.
    const double shift = value < 0.0 ? -kWhole : kWhole;
    return (value + shift) - shift;
}

float RoundHalfEven(float value) { return static_cast<float>(RoundHalfEven(static_cast<double>(value))); }

double RoundHalfEven(double value, int decimals) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    if (!(std::fabs(value) < 1e16)) return value;
    const double p = kPowers[decimals];
    return RoundHalfEven(value * p) / p;
}

float RoundHalfEven(float value, int decimals) {
    return static_cast<float>(RoundHalfEven(static_cast<double>(value), decimals));
}

int32_t RoundHalfEvenToInt(double value) { return SaturateToInt(RoundHalfEven(value)); }

int32_t RoundHalfEvenToInt(float value) { return RoundHalfEvenToInt(static_cast<double>(value)); }

int64_t RoundHalfEvenToInt64(double value) { return SaturateToInt64(RoundHalfEven(value)); }

int32_t SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Both bounds are exact in double; between them truncation fits.
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

int32_t SaturateToInt(float value) { return SaturateToInt(static_cast<double>(value)); }

int64_t SaturateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // -2^63 is exact; 2^63 is the first double above the range.
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
}

bool TryParseInt(std::string_view text, int32_t& out) {
    out = 0;
    bool negative = false;
    uint64_t m = 0;
    if (!ParseMagnitude(text, 2147483647ull, 2147483648ull, negative, m)) return false;
    out = negative ? static_cast<int32_t>(-static_cast<int64_t>(m)) : static_cast<int32_t>(m);
    return true;
}

bool TryParseInt64(std::string_view text, int64_t& out) {
    out = 0;
    bool negative = false;
    uint64_t m = 0;
    if (!ParseMagnitude(text, 9223372036854775807ull, 9223372036854775808ull, negative, m)) return false;
    out = negative ? static_cast<int64_t>(0ull - m) : static_cast<int64_t>(m);
    return true;
}

bool TryParseDouble(std::string_view text, double& out) {
    out = 0.0;
    std::string clean;
    bool special = false;
    double specialValue = 0.0;
    if (!NormaliseFloatText(text, clean, special, specialValue)) return false;
    if (special) {
        out = specialValue;
        return true;
    }
    double v = 0.0;
    const char* first = clean.data();
    const char* last = clean.data() + clean.size();
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (ptr != last) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large fails.
        if (DecimalMagnitude(clean) > 0) return false;
        out = clean.front() == '-' ? -0.0 : 0.0;
        return true;
    }
    if (ec != std::errc()) return false;
    out = v;
    return true;
}

bool TryParseFloat(std::string_view text, float& out) {
    out = 0.0f;
    double d = 0.0;
    if (!TryParseDouble(text, d)) return false;
    const float f = static_cast<float>(d);
    if (std::isinf(f) && !std::isinf(d)) return false;
    out = f;
    return true;
}

bool TryParseBool(std::string_view text, bool& out) {
    out = false;
    const std::string_view t = TrimWhiteSpaceAndNul(text);
    if (EqualsNoCase(t, "true")) {
        out = true;
        return true;
    }
    return EqualsNoCase(t, "false");
}

int32_t ParseInt(std::string_view text) {
    int32_t v = 0;
    TryParseInt(text, v);
    return v;
}

int64_t ParseInt64(std::string_view text) {
    int64_t v = 0;
    TryParseInt64(text, v);
    return v;
}

float ParseFloat(std::string_view text) {
    float v = 0.0f;
    TryParseFloat(text, v);
    return v;
}

double ParseDouble(std::string_view text) {
    double v = 0.0;
    TryParseDouble(text, v);
    return v;
}

bool ParseBool(std::string_view text) {
    bool v = false;
    TryParseBool(text, v);
    return v;
}

}  // namespace engine
