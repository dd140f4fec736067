/*
 * Checks a Lua number or decimal text before turning it into a 64-bit integer, and picks the
 * number or text form when pushing one, so a value pushed here reads back unchanged.
 */
#include "native/scripthost/Int64Reader.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace native {

namespace {
constexpr std::int64_t kExactLimit = std::int64_t{1} << 53;
}

bool ReadInt64(lua_State* L, int idx, std::int64_t& out) {
    out = 0;
    int type = lua_type(L, idx);
    if (type == LUA_TNUMBER) {
        double d = lua_tonumber(L, idx);
        if (!std::isfinite(d) || std::trunc(d) != d) return false;
        // The upper bound is exclusive: 2^63 is a valid double but one more than the largest
        // int64, and casting it would be undefined.
        if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return false;
        out = static_cast<std::int64_t>(d);
        return true;
    }
    if (type != LUA_TSTRING) return false;
    std::size_t len = 0;
    const char* s = lua_tolstring(L, idx, &len);
    std::size_t digits = (len > 0 && s[0] == '-') ? len - 1 : len;
    if (digits == 0 || digits > 19) return false;
    std::int64_t value = 0;
    // Parsing stops at the first non-digit, so "12a" yields 12 with `end` short of the text's end
    // and is refused.
    auto [end, ec] = std::from_chars(s, s + len, value);
    if (ec != std::errc() || end != s + len) return false;
    out = value;
    return true;
}

void PushInt64(lua_State* L, std::int64_t v) {
    if (v >= -kExactLimit && v <= kExactLimit) {
        lua_pushnumber(L, static_cast<lua_Number>(v));
        return;
    }
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    lua_pushlstring(L, buf, static_cast<std::size_t>(end - buf));
}

}  // namespace native
