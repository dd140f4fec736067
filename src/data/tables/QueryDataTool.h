#pragma once
// Cell conversions of the sheet import, also used by a few load steps.
// Each trims white space, treats an empty text as 0 (answering
// `igonreStringNullError`), and on a text that is no number answers false
// with 0 and writes "Parse String:<text> To ... Faild" through
// ExcelParserDebugTool.
#include <cstdint>
#include <string_view>

class QueryDataTool {
public:
    // The usual cell, one to nine decimal digits, is converted here; every
    // other goes the general way.
    // So is the empty cell.
    [[gnu::always_inline]] static bool ToInt(std::string_view str, int& value, bool igonreStringNullError) {
        uint32_t digits = 0;
        if (PlainDigits(str, digits)) {
            value = static_cast<int>(digits);
            return true;
        }
        if (str.empty()) return Empty(value, igonreStringNullError);
        return ToIntOther(str, value, igonreStringNullError);
    }
    [[gnu::always_inline]] static bool ToInt(std::string_view str, uint32_t& value, bool igonreStringNullError) {
        if (PlainDigits(str, value)) return true;
        if (str.empty()) return Empty(value, igonreStringNullError);
        return ToIntOther(str, value, igonreStringNullError);
    }
    [[gnu::always_inline]] static bool ToFloat(std::string_view str, float& value, bool igonreStringNullError) {
        if (str.empty()) return Empty(value, igonreStringNullError);
        return ToFloatOther(str, value, igonreStringNullError);
    }

    // The plain parses behind them, without logging (engine/text/Numbers.h):
    // a decimal integer with an optional sign; a decimal number with optional
    // sign, group separators, fraction and exponent ("Infinity", "NaN").
    static bool ParseInt(std::string_view text, int& value);
    static bool ParseUInt(std::string_view text, uint32_t& value);
    static bool ParseFloat(std::string_view text, float& value);
    // White space removed from both ends.
    static std::string_view Trim(std::string_view str);

private:
    // One to nine decimal digits and nothing else: their value.
    [[gnu::always_inline]] static bool PlainDigits(std::string_view s, uint32_t& value) {
        if (s.empty() || s.size() > 9) return false;
        uint32_t v = 0;
        for (char c : s) {
            const unsigned d = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
            if (d > 9) return false;
            v = v * 10 + d;
        }
        value = v;
        return true;
    }
    // The empty text: 0, and no error when that is asked.
    template <class V>
    [[gnu::always_inline]] static bool Empty(V& value, bool igonreStringNullError) {
        value = 0;
        return igonreStringNullError;
    }
    static bool ToIntOther(std::string_view str, int& value, bool igonreStringNullError);
    static bool ToFloatOther(std::string_view str, float& value, bool igonreStringNullError);
    static bool ToIntOther(std::string_view str, uint32_t& value, bool igonreStringNullError);
};
