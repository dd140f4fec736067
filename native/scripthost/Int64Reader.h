#pragma once
// Reads a 64-bit integer from the Lua stack. Lua 5.1 numbers are doubles, so
// the scripts carry 64-bit ids either as numbers (exact up to 2^53) or as
// decimal strings (the full range).
#include <lua.hpp>

#include <cstdint>

namespace native {

// True and the value when the stack value at `idx` is a number that is an
// integer in the 64-bit range, or a string of an optional '-' and 1 to 19
// decimal digits (nothing else, not even spaces) whose value is in range.
// Otherwise false and `out` is 0. The stack is left unchanged.
bool ReadInt64(lua_State* L, int idx, std::int64_t& out);

// Pushes a 64-bit integer: as a number when doubles hold it exactly
// (|v| <= 2^53), else as its decimal string.
void PushInt64(lua_State* L, std::int64_t v);

}  // namespace native
