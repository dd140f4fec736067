/*
 * Builds JSON fragments by concatenation: CreateJsonKeyValue makes the innermost piece, and the
 * object and array builders wrap or join finished pieces, so a text is composed from the inside
 * out.
 */
#include "core/UtilJson.h"

namespace {

std::string Join(char open, const std::vector<std::string>& items, char close) {
    std::string out(1, open);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += items[i];
    }
    out.push_back(close);
    return out;
}

}  // namespace

namespace Util {

std::string CreateJsonKeyValue(std::string_view key, std::string_view value) {
    std::string out;
    // The 5 is the four quotes and the colon.
    out.reserve(key.size() + value.size() + 5);
    out.push_back('"');
    out.append(key);
    out.append("\":\"");
    out.append(value);
    out.push_back('"');
    return out;
}

std::string CreateJsonObjKeyValue(std::string_view key, std::string_view value) {
    return "{" + CreateJsonKeyValue(key, value) + "}";
}

std::string CreateJsonObj(const std::vector<std::string>& pairs) {
    // A lone element gets no braces here, so one already made by CreateJsonObjKeyValue stays a
    // single object; an empty list goes through Join and gives {}.
    if (pairs.size() == 1) return pairs.front();
    return Join('{', pairs, '}');
}

std::string CreateJsonObjWithKey(std::string_view name, const std::vector<std::string>& pairs) {
    std::string out = "{\"";
    out.append(name);
    out.append("\":");
    out += CreateJsonObj(pairs);
    out.push_back('}');
    return out;
}

std::string CreateEmptyJsonArray() { return "[]"; }

std::string CreateJsonArray(const std::vector<std::string>& elements) { return Join('[', elements, ']'); }

}  // namespace Util
