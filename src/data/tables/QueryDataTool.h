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
    static bool ToInt(std::string_view str, int& value, bool igonreStringNullError);
    static bool ToInt(std::string_view str, uint32_t& value, bool igonreStringNullError);
    static bool ToFloat(std::string_view str, float& value, bool igonreStringNullError);

    // The plain parses behind them, without logging (engine/text/Numbers.h):
    // a decimal integer with an optional sign; a decimal number with optional
    // sign, group separators, fraction and exponent ("Infinity", "NaN").
    static bool ParseInt(std::string_view text, int& value);
    static bool ParseUInt(std::string_view text, uint32_t& value);
    static bool ParseFloat(std::string_view text, float& value);
    // White space removed from both ends.
    static std::string_view Trim(std::string_view str);
};
