#pragma once
// Conversion between Lua values and wire values, for the messages the scripts
// send and receive through the network core.
#include <lua.hpp>

#include <string>

#include "native/scripthost/WireValue.h"

namespace native {

class LuaWire {
public:
    // Most table entries one conversion may walk (all levels together).
    static constexpr int kMaxEntries = 1 << 16;

    // The Lua value at `idx` as a wire value. Numbers that are integers in
    // the 64-bit range become Int, other numbers Double. A table whose keys
    // are exactly 1..n becomes a List (an empty table too), any other table a
    // Map with string or number keys. Fails with a message for functions,
    // userdata, threads, other key types, a table that contains itself
    // (directly or further down), nesting deeper than WireCodec::kMaxDepth and
    // more than kMaxEntries entries. Tables are read raw (no metamethods).
    static bool FromLua(lua_State* L, int idx, WireValue& out, std::string& error);

    // Pushes the wire value: Int as a number when exact, else as decimal
    // text; List as a table 1..n; Map as a table; Nil as nil.
    static void Push(lua_State* L, const WireValue& value);
};

}  // namespace native
