/*
 * Walks a Lua value recursively into a tree of wire values, and builds Lua values back from such a
 * tree. FromLua starts Convert, which hands tables to ConvertTable, which calls Convert again for
 * what the table holds. One Walk goes through the whole recursion and carries the tables being
 * walked, the running entry total and the error text. Push recurses over the finished tree and
 * shares no state with the other direction.
 */
#include "native/scripthost/LuaWire.h"

#include <cmath>
#include <unordered_set>

#include "native/scripthost/Int64Reader.h"
#include "native/scripthost/WireCodec.h"

namespace native {
namespace {

struct Walk {
    lua_State* L;
    // A table is entered on the way in and erased on the way out, so one reached twice through
    // separate branches is converted twice; only a table inside itself fails.
    std::unordered_set<const void*> path;  // tables being walked right now
    int entries = 0;
    std::string error;
};

bool Convert(Walk& w, int idx, WireValue& out, int depth);

bool ConvertNumber(lua_State* L, int idx, WireValue& out) {
    double d = lua_tonumber(L, idx);
    if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
        out = WireValue::Int(static_cast<std::int64_t>(d));
    else
        out = WireValue::Double(d);
    return true;
}

bool ConvertTable(Walk& w, int idx, WireValue& out, int depth) {
    lua_State* L = w.L;
    // The outermost value has depth 0, so tables at depths 0 to kMaxDepth - 1 pass.
    if (depth >= WireCodec::kMaxDepth) {
        w.error = "table nested too deep";
        return false;
    }
    const void* self = lua_topointer(L, idx);
    if (!w.path.insert(self).second) {
        w.error = "table contains itself";
        return false;
    }
    if (!lua_checkstack(L, 4)) {
        w.error = "Lua stack exhausted";
        return false;
    }
    // Is it a sequence 1..n with no other keys?
    int n = static_cast<int>(lua_objlen(L, idx));
    // The first pass only counts entries and judges the keys. Keys are read with lua_tonumber only
    // when they already are numbers, since converting a key in place would confuse lua_next.
    int count = 0;
    bool sequence = true;
    lua_pushnil(L);
    while (lua_next(L, idx) != 0) {
        ++count;
        if (lua_type(L, -2) != LUA_TNUMBER) {
            sequence = false;
        } else {
            double k = lua_tonumber(L, -2);
            if (!(k >= 1 && k <= n && std::trunc(k) == k)) sequence = false;
        }
        lua_pop(L, 1);
    }
    // Keys are distinct, so n of them inside 1..n leave no gap. If lua_objlen answers 4 for a
    // table with keys 1, 2 and 4, the count is 3 and the table becomes a Map.
    if (count != n) sequence = false;
    w.entries += count;
    if (w.entries > LuaWire::kMaxEntries) {
        w.error = "too many table entries";
        return false;
    }
    if (sequence) {
        WireValue list = WireValue::List();
        list.list.reserve(static_cast<std::size_t>(n));
        for (int k = 1; k <= n; ++k) {
            lua_rawgeti(L, idx, k);
            WireValue e;
            // The element is passed by absolute index, because a relative one would shift as the
            // nested walk pushes values.
            bool ok = Convert(w, lua_gettop(L), e, depth + 1);
            lua_pop(L, 1);
            if (!ok) return false;
            list.list.push_back(std::move(e));
        }
        out = std::move(list);
    } else {
        WireValue map = WireValue::Map();
        lua_pushnil(L);
        while (lua_next(L, idx) != 0) {
            int keyType = lua_type(L, -2);
            if (keyType != LUA_TSTRING && keyType != LUA_TNUMBER) {
                lua_pop(L, 2);
                w.error = "table key is neither a string nor a number";
                return false;
            }
            WireValue key;
            if (keyType == LUA_TSTRING) {
                std::size_t len = 0;
                const char* s = lua_tolstring(L, -2, &len);  // a string key: no conversion in place
                key = WireValue::String(std::string(s, len));
            } else {
                ConvertNumber(L, lua_gettop(L) - 1, key);
            }
            WireValue value;
            bool ok = Convert(w, lua_gettop(L), value, depth + 1);
            lua_pop(L, 1);
            if (!ok) {
                // The key is still on the stack for the next lua_next; leaving the loop early
                // means removing it here.
                lua_pop(L, 1);
                return false;
            }
            map.map.emplace_back(std::move(key), std::move(value));
        }
        out = std::move(map);
    }
    w.path.erase(self);
    return true;
}

bool Convert(Walk& w, int idx, WireValue& out, int depth) {
    lua_State* L = w.L;
    switch (lua_type(L, idx)) {
        case LUA_TNIL: out = WireValue::Nil(); return true;
        case LUA_TBOOLEAN: out = WireValue::Bool(lua_toboolean(L, idx) != 0); return true;
        case LUA_TNUMBER: return ConvertNumber(L, idx, out);
        case LUA_TSTRING: {
            std::size_t len = 0;
            const char* s = lua_tolstring(L, idx, &len);
            out = WireValue::String(std::string(s, len));
            return true;
        }
        case LUA_TTABLE: return ConvertTable(w, idx, out, depth);
        default:
            w.error = std::string("cannot send a ") + lua_typename(L, lua_type(L, idx));
            return false;
    }
}

}  // namespace

bool LuaWire::FromLua(lua_State* L, int idx, WireValue& out, std::string& error) {
    // Relative indexes are made absolute before anything is pushed: with 3 values on the stack, -1
    // becomes 3. Pseudo-indexes such as the registry stay as they are.
    if (idx < 0 && idx > LUA_REGISTRYINDEX) idx = lua_gettop(L) + idx + 1;
    int top = lua_gettop(L);
    Walk w{L, {}, 0, {}};
    bool ok = Convert(w, idx, out, 0);
    lua_settop(L, top);
    if (!ok) error = w.error;
    return ok;
}

void LuaWire::Push(lua_State* L, const WireValue& v) {
    lua_checkstack(L, 3);
    switch (v.kind) {
        case WireValue::Kind::Nil: lua_pushnil(L); return;
        case WireValue::Kind::Bool: lua_pushboolean(L, v.b ? 1 : 0); return;
        case WireValue::Kind::Int: PushInt64(L, v.i); return;
        case WireValue::Kind::Double: lua_pushnumber(L, v.d); return;
        case WireValue::Kind::String: lua_pushlstring(L, v.s.data(), v.s.size()); return;
        case WireValue::Kind::List: {
            lua_createtable(L, static_cast<int>(v.list.size()), 0);
            int k = 0;
            for (const auto& e : v.list) {
                Push(L, e);
                // A Nil element still uses up its index, so Nil followed by 5 puts the 5 at index
                // 2.
                lua_rawseti(L, -2, ++k);
            }
            return;
        }
        case WireValue::Kind::Map: {
            lua_createtable(L, 0, static_cast<int>(v.map.size()));
            for (const auto& [key, e] : v.map) {
                if (key.kind == WireValue::Kind::Nil) continue;  // not a valid Lua key
                // lua_rawset raises an error on a NaN key just as on a nil one, so the pair is
                // left out.
                if (key.kind == WireValue::Kind::Double && std::isnan(key.d)) continue;
                Push(L, key);
                Push(L, e);
                lua_rawset(L, -3);
            }
            return;
        }
    }
    // Reached only for a kind outside the enum; it keeps the rule that a call leaves one new value
    // on the stack.
    lua_pushnil(L);
}

}  // namespace native
