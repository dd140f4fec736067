/*
 * Each reader handles a null state first and then answers with zero, false or an absent text. Int
 * is TryInt without its success flag, so a caller that must tell a real 0 from a refused value
 * needs TryInt. Int64 leaves the parsing to native::ReadInt64.
 */
#include "net/bridge/LuaRead.h"

#include <cmath>

#include "core/LOG.h"
#include "engine/text/Format.h"
#include "native/scripthost/Int64Reader.h"

bool LuaRead::TryInt(lua_State* L, int idx, std::int32_t& out) {
    out = 0;
    if (L == nullptr) return false;
    int type = lua_type(L, idx);
    if (type != LUA_TNUMBER && type != LUA_TSTRING) return false;
    if (type == LUA_TSTRING && !lua_isnumber(L, idx)) return false;
    lua_Number n = lua_tonumber(L, idx);
    // NaN compares false with both limits below, so it has to be stopped here.
    if (!std::isfinite(n)) return false;
    double t = std::trunc(n);
    // Tested after truncation: 2147483647.9 becomes 2147483647 and passes, 2147483648 is refused.
    // Outside this range the cast below would be undefined.
    if (t < -2147483648.0 || t > 2147483647.0) {
        LOG::logE(engine::Format("script value at stack position {0} is not a 32-bit integer: {1}", idx, n));
        return false;
    }
    out = static_cast<std::int32_t>(t);
    return true;
}

std::int32_t LuaRead::Int(lua_State* L, int idx) {
    std::int32_t v = 0;
    TryInt(L, idx, v);
    return v;
}

std::optional<std::string> LuaRead::Text(lua_State* L, int idx) {
    if (L == nullptr) return std::nullopt;
    int type = lua_type(L, idx);
    if (type == LUA_TSTRING) {
        std::size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        // The explicit length keeps zero bytes inside the text.
        return std::string(s, len);
    }
    if (type == LUA_TNUMBER) {
        lua_pushvalue(L, idx);  // convert a copy, never the value itself
        std::size_t len = 0;
        const char* s = lua_tolstring(L, -1, &len);
        std::string text(s, len);
        lua_pop(L, 1);
        return text;
    }
    return std::nullopt;
}

bool LuaRead::Bool(lua_State* L, int idx) { return L != nullptr && lua_toboolean(L, idx) != 0; }

std::int64_t LuaRead::Int64(lua_State* L, int idx) {
    std::int64_t v = 0;
    if (L != nullptr) native::ReadInt64(L, idx, v);
    return v;
}
