/*
 * Reads script values by pushing each one onto the Lua stack, testing its type and converting it.
 * Plain reads pop what they pushed, while a table that is found stays on the stack, because a
 * ScriptTable holds just the state, an absolute position and a path for error lines. Global,
 * AtStack, Table and At differ in what they push, then all end in FromTop, which keeps the value
 * or pops it. Fields and list entries are fetched with raw access, so no metamethod runs for them.
 */
#include "net/receive/ScriptTable.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"

namespace {

// Room for the values one read pushes.
constexpr int kStackRoom = 4;

const char* KindName(lua_State* L, int idx) { return lua_typename(L, lua_type(L, idx)); }

// Text counts as numeric when Lua can convert the whole of it: "12" passes, "12a" does not.
bool IsNumeric(lua_State* L, int idx) {
    const int type = lua_type(L, idx);
    return type == LUA_TNUMBER || (type == LUA_TSTRING && lua_isnumber(L, idx));
}

// A numeric value as a 32-bit integer; one beyond that range reads 0 and
// logs an error naming where it was (`where()` makes that text, only then).
template <class Where>
std::int32_t NumberAt(lua_State* L, int idx, Where&& where) {
    const lua_Number n = lua_tonumber(L, idx);
    const double t = std::trunc(n);
    // Truncation comes before the range test, so 2147483647.9 passes as 2147483647 while
    // 2147483648 is refused. NaN fails both comparisons and is caught by isfinite alone. Casting a
    // refused value would be undefined behaviour.
    if (!std::isfinite(n) || t < -2147483648.0 || t > 2147483647.0) {
        engine::Log::Error(engine::Format("ReceiveData: script data {0} is not a 32-bit integer: {1}", where(), n));
        return 0;
    }
    return static_cast<std::int32_t>(t);
}

}  // namespace

std::int32_t StackInt(lua_State* L, int idx) {
    if (L == nullptr) return 0;
    std::int32_t v = 0;
    // A position past the top of the stack gives LUA_TNONE and is taken like nil, so an event with
    // fewer values than expected reads 0.
    const int type = lua_type(L, idx);
    if (IsNumeric(L, idx))
        v = NumberAt(L, idx, [idx] { return "event value at stack position " + std::to_string(idx); });
    else if (type != LUA_TNIL && type != LUA_TNONE)
        engine::Log::Error("ReceiveData: event value at stack position " + std::to_string(idx) +
                           " should be a number, not " + KindName(L, idx));
    return v;
}

std::optional<std::string> StackText(lua_State* L, int idx) {
    if (L == nullptr) return std::nullopt;
    std::optional<std::string> text = LuaRead::Text(L, idx);
    const int type = lua_type(L, idx);
    if (!text && type != LUA_TNIL && type != LUA_TNONE)
        engine::Log::Error("ReceiveData: event value at stack position " + std::to_string(idx) +
                           " should be a text, not " + KindName(L, idx));
    return text;
}

// Has to run before the value is popped, as it reads the actual kind from idx.
void ScriptTable::WrongKind(lua_State* L, int idx, const std::string& where, std::string_view expected) {
    engine::Log::Error("ReceiveData: script data " + where + " should be " + std::string(expected) + ", not " +
                       KindName(L, idx));
}

// Expects the caller to have just pushed one value. A table stays there, and lua_gettop gives its
// absolute position, which still holds when more is pushed later. Anything else is popped, so the
// stack is as it was before that push.
ScriptTable ScriptTable::FromTop(lua_State* L, std::string where, Need need) {
    const int type = lua_type(L, -1);
    if (type == LUA_TTABLE) return ScriptTable(L, lua_gettop(L), std::move(where));
    if (type != LUA_TNIL && type != LUA_TNONE) WrongKind(L, -1, where, "a table");
    else if (need == Need::Required) engine::Log::Error("ReceiveData: script data " + where + " is missing");
    lua_pop(L, 1);
    return ScriptTable();
}

ScriptTable ScriptTable::Global(lua_State* L, const char* name, Need need) {
    // Without room for the push the result is an invalid table and nothing is logged.
    if (L == nullptr || !lua_checkstack(L, kStackRoom)) return ScriptTable();
    lua_getglobal(L, name);
    return FromTop(L, name, need);
}

ScriptTable ScriptTable::AtStack(lua_State* L, int idx, std::string where, Need need) {
    if (L == nullptr || !lua_checkstack(L, kStackRoom)) return ScriptTable();
    // The pushed copy gives the table a slot of its own, so FromTop can pop it without touching
    // the caller's value. A relative idx is resolved before the push: -1 means the caller's top.
    lua_pushvalue(L, idx);
    return FromTop(L, std::move(where), need);
}

std::string ScriptTable::FieldWhere(const char* field) const { return m_where + "." + field; }

// On true one value lies on top, nil for a missing field, and the caller has to pop it or hand it
// to FromTop. On false nothing was pushed.
bool ScriptTable::PushField(const char* field) const {
    if (!Valid() || !lua_checkstack(m_L, kStackRoom)) return false;
    lua_pushstring(m_L, field);
    lua_rawget(m_L, m_idx);
    return true;
}

ScriptTable ScriptTable::Table(const char* field, Need need) const {
    // An invalid parent gives an invalid child silently, so a chain of lookups logs the first
    // missing table and not its children.
    if (!PushField(field)) return ScriptTable();
    return FromTop(m_L, FieldWhere(field), need);
}

ScriptTable ScriptTable::At(int index, Need need) const {
    if (!Valid() || !lua_checkstack(m_L, kStackRoom)) return ScriptTable();
    lua_rawgeti(m_L, m_idx, index);
    return FromTop(m_L, m_where + "[" + std::to_string(index) + "]", need);
}

bool ScriptTable::TryInt(const char* field, std::int32_t& out) const {
    out = 0;
    if (!PushField(field)) return false;
    bool isNumber = false;
    const int type = lua_type(m_L, -1);
    if (IsNumeric(m_L, -1)) {
        out = NumberAt(m_L, -1, [&] { return FieldWhere(field); });
        // Set even when NumberAt refused the range: 3000000000 returns true with `out` at 0.
        isNumber = true;
    } else if (type != LUA_TNIL) {
        WrongKind(m_L, -1, FieldWhere(field), "a number");
    }
    lua_pop(m_L, 1);
    return isNumber;
}

std::int32_t ScriptTable::Int(const char* field) const {
    std::int32_t v = 0;
    TryInt(field, v);
    return v;
}

std::int32_t ScriptTable::IntAt(int index) const {
    if (!Valid() || !lua_checkstack(m_L, kStackRoom)) return 0;
    lua_rawgeti(m_L, m_idx, index);
    std::int32_t v = 0;
    const auto where = [&] { return m_where + "[" + std::to_string(index) + "]"; };
    if (IsNumeric(m_L, -1)) v = NumberAt(m_L, -1, where);
    else if (lua_type(m_L, -1) != LUA_TNIL) WrongKind(m_L, -1, where(), "a number");
    lua_pop(m_L, 1);
    return v;
}

std::int64_t ScriptTable::Int64(const char* field) const {
    if (!PushField(field)) return 0;
    std::int64_t v = 0;
    if (lua_type(m_L, -1) != LUA_TNIL) {
        v = LuaRead::Int64(m_L, -1);
        // A result of 0 is ambiguous, so the kind is checked as well: a real 0 or "0" stays quiet,
        // and other values that gave 0 are logged.
        if (v == 0 && !IsNumeric(m_L, -1)) WrongKind(m_L, -1, FieldWhere(field), "a 64-bit integer");
    }
    lua_pop(m_L, 1);
    return v;
}

std::optional<std::string> ScriptTable::Text(const char* field) const {
    if (!PushField(field)) return std::nullopt;
    std::optional<std::string> text = LuaRead::Text(m_L, -1);
    const int type = lua_type(m_L, -1);
    if (!text && type != LUA_TNIL) WrongKind(m_L, -1, FieldWhere(field), "a text");
    lua_pop(m_L, 1);
    return text;
}

bool ScriptTable::Bool(const char* field, bool fallback) const {
    if (!PushField(field)) return fallback;
    bool v = fallback;
    const int type = lua_type(m_L, -1);
    // Just a real boolean counts; a number such as 1 is logged and gives the fallback.
    if (type == LUA_TBOOLEAN) v = lua_toboolean(m_L, -1) != 0;
    else if (type != LUA_TNIL) WrongKind(m_L, -1, FieldWhere(field), "a boolean");
    lua_pop(m_L, 1);
    return v;
}

// This is the raw length. For a list with holes Lua may report the end of any run, so entries
// behind a nil can be left out.
int ScriptTable::Length() const { return Valid() ? static_cast<int>(lua_objlen(m_L, m_idx)) : 0; }

std::string ScriptTable::KeyText(lua_State* L, int keyIdx) {
    if (lua_type(L, keyIdx) == LUA_TSTRING) {
        std::size_t len = 0;
        const char* s = lua_tolstring(L, keyIdx, &len);
        return std::string(s, len);
    }
    // A number key must not be turned into text in place, as lua_next in Pairs needs the key
    // unchanged. The key 3 gives "[3]", and a key of another kind gives its type name, such as
    // "[boolean]".
    if (lua_type(L, keyIdx) == LUA_TNUMBER) {
        std::optional<std::string> text = LuaRead::Text(L, keyIdx);  // converts a copy, never the key
        return "[" + text.value_or(std::string()) + "]";
    }
    return std::string("[") + KindName(L, keyIdx) + "]";
}
