#pragma once
// Reading the values that the scripts leave on the Lua stack for the client.
// Nothing here raises a Lua error, and tables are not touched.
#include <lua.hpp>

#include <cstdint>
#include <optional>
#include <string>

class LuaRead {
public:
    // A 32-bit integer: a number or a numeric text, truncated toward zero; a
    // missing or non-numeric value reads 0. A value outside the 32-bit range
    // (a 64-bit id where an int is expected) is refused: it reads 0 and an
    // error line names the position.
    static std::int32_t Int(lua_State* L, int idx);
    // Like Int, and tells whether the value was a number in range.
    static bool TryInt(lua_State* L, int idx, std::int32_t& out);
    // A text: a string, or a number in Lua's text form; absent otherwise. The
    // stack value itself is not converted.
    static std::optional<std::string> Text(lua_State* L, int idx);
    // Lua truth: false only for nil, false and a missing value.
    static bool Bool(lua_State* L, int idx);
    // A 64-bit integer given as a number or as decimal text; 0 otherwise.
    static std::int64_t Int64(lua_State* L, int idx);
};
