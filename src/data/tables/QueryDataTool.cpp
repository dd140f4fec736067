/*
 * Turns cell text into numbers in two stages. Short plain forms are read digit by digit from the
 * untrimmed text; whatever that refuses goes to Convert, which trims, settles blank cells and
 * hands the rest to one of the Parse functions. Failures are logged in Convert, so a direct call
 * to a Parse function reports only through its result.
 */
#include "data/tables/QueryDataTool.h"

#include <limits>
#include <string>

#include "data/tables/ExcelParserDebugTool.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"

namespace {
// A plain decimal fraction ("12.5", "-0.25": digits, a point and digits, at
// most 15 digits in all): the digits as a whole number divided by a power of
// ten, both exact in double, is the correctly rounded double a full parse
// gives.
bool PlainFraction(std::string_view s, double& value) {
    // Indexed by the count of fraction digits, which the limit of 15 digits keeps in range. For
    // "-0.25" the digits make 25 with two after the point, so 25 / 100 is negated to -0.25.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    // Sixteen characters leave room for fifteen digits and one point.
    if (s.empty() || s.size() > 16) return false;
    uint64_t digits = 0;
    size_t intDigits = 0;
    size_t fracDigits = 0;
    bool point = false;
    for (char c : s) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // Characters below '0' wrap to large unsigned values, so one comparison refuses them too.
        const unsigned d = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (d > 9) return false;
        digits = digits * 10 + d;
        ++(point ? fracDigits : intDigits);
    }
    // ".5" and "5." are refused here, while "12" passes and is divided by 1.
    if (intDigits == 0 || (point && fracDigits == 0) || intDigits + fracDigits > 15) return false;
    const double v = static_cast<double>(digits) / kPowers[fracDigits];
    value = negative ? -v : v;
    return true;
}

template <class V, class Parse>
bool Convert(std::string_view str, bool igonreStringNullError, const char* what, Parse parse, V& value) {
    const std::string_view t = QueryDataTool::Trim(str);
    // A cell of white space only ends here, treated like an empty one.
    if (t.empty()) {
        value = 0;
        return igonreStringNullError;
    }
    if (parse(t, value)) return true;
    value = 0;
    std::string line = "Parse String:";
    line += t;
    line += what;
    ExcelParserDebugTool::LogError(line);
    return false;
}
}  // namespace

std::string_view QueryDataTool::Trim(std::string_view s) { return engine::Trim(s); }

bool QueryDataTool::ParseInt(std::string_view s, int& value) {
    int32_t v = 0;
    const bool ok = engine::TryParseInt(s, v);
    value = ok ? v : 0;
    return ok;
}

bool QueryDataTool::ParseUInt(std::string_view s, uint32_t& value) {
    int64_t v = 0;
    value = 0;
    // Parsing in 64 bits lets 4294967295 through and refuses 4294967296 and -1 instead of wrapping
    // them.
    if (!engine::TryParseInt64(s, v) || v < 0 || v > int64_t{std::numeric_limits<uint32_t>::max()}) return false;
    value = static_cast<uint32_t>(v);
    return true;
}

bool QueryDataTool::ParseFloat(std::string_view s, float& value) {
    float v = 0.0f;
    const bool ok = engine::TryParseFloat(s, v);
    value = ok ? v : 0.0f;
    return ok;
}

bool QueryDataTool::ToIntOther(std::string_view str, int& value, bool igonreStringNullError) {
    // A minus sign before plain digits is still read without the general
    // parse, which gives the same value.
    uint32_t m = 0;
    // At most nine digits follow the sign, so m never exceeds 999999999 and its negation fits an
    // int.
    if (!str.empty() && str.front() == '-' && PlainDigits(str.substr(1), m)) {
        value = -static_cast<int>(m);
        return true;
    }
    return Convert(str, igonreStringNullError, " To Int Faild", ParseInt, value);
}

bool QueryDataTool::ToIntOther(std::string_view str, uint32_t& value, bool igonreStringNullError) {
    return Convert(str, igonreStringNullError, " To UInt Faild", ParseUInt, value);
}

bool QueryDataTool::ToFloatOther(std::string_view str, float& value, bool igonreStringNullError) {
    double d = 0.0;
    if (PlainFraction(str, d)) {
        value = static_cast<float>(d);
        return true;
    }
    return Convert(str, igonreStringNullError, " To Float Faild", ParseFloat, value);
}
