#include "data/tables/QueryDataTool.h"

#include <limits>
#include <string>

#include "data/tables/ExcelParserDebugTool.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"

namespace {
template <class V, class Parse>
bool Convert(std::string_view str, bool igonreStringNullError, const char* what, Parse parse, V& value) {
    const std::string_view t = QueryDataTool::Trim(str);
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

bool QueryDataTool::ToInt(std::string_view str, int& value, bool igonreStringNullError) {
    return Convert(str, igonreStringNullError, " To Int Faild", ParseInt, value);
}

bool QueryDataTool::ToInt(std::string_view str, uint32_t& value, bool igonreStringNullError) {
    return Convert(str, igonreStringNullError, " To UInt Faild", ParseUInt, value);
}

bool QueryDataTool::ToFloat(std::string_view str, float& value, bool igonreStringNullError) {
    return Convert(str, igonreStringNullError, " To Float Faild", ParseFloat, value);
}
