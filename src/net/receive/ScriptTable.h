#pragma once
// Reading what the scripts hand the receivers in Lua tables: a global table,
// its fields, its list entries and its pairs.
//
// A ScriptTable refers to a table it pushed onto the Lua stack; the caller
// opens a LuaStackScope first, which puts the stack back as it was however
// the receiver ends. No read raises a Lua error. A value of the wrong kind
// reads as absent (0, no text, an invalid table) and logs one error naming
// where it was expected ("NodeMgr.kNodeInfoList.Detail[2].MonsterTeam"); a
// missing number reads 0 without a word, as the scripts' own integer
// conversion gives it, and a missing table is logged only where the caller
// requires it.
#include <lua.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Puts the Lua stack top back where it was when the scope began.
class LuaStackScope {
public:
    explicit LuaStackScope(lua_State* L) : m_L(L), m_top(L != nullptr ? lua_gettop(L) : 0) {}
    ~LuaStackScope() {
        if (m_L != nullptr) lua_settop(m_L, m_top);
    }
    LuaStackScope(const LuaStackScope&) = delete;
    LuaStackScope& operator=(const LuaStackScope&) = delete;

private:
    lua_State* m_L;
    int m_top;
};

// Values of the event on the Lua stack (position 1 holds the code): a
// number (or numeric text) cut to 32 bits as LuaRead::Int reads it, a text.
// A missing value reads 0 (no text) without a word; a value of another kind
// reads the same and logs one error naming its position.
std::int32_t StackInt(lua_State* L, int idx);
std::optional<std::string> StackText(lua_State* L, int idx);

class ScriptTable {
public:
    // How a missing table is taken: logged as an error, or quietly absent.
    enum class Need { Required, Optional };

    // No table.
    ScriptTable() = default;

    // Pushes the global of that name.
    static ScriptTable Global(lua_State* L, const char* name, Need need = Need::Required);
    // Pushes the table at a stack position (an absolute or relative index);
    // `where` names it in error lines.
    static ScriptTable AtStack(lua_State* L, int idx, std::string where, Need need = Need::Required);

    bool Valid() const { return m_L != nullptr && m_idx != 0; }
    explicit operator bool() const { return Valid(); }
    lua_State* State() const { return m_L; }
    // The stack position of the table (absolute); 0 when there is none.
    int Index() const { return m_idx; }
    const std::string& Where() const { return m_where; }

    // A table-valued field or list entry, pushed.
    ScriptTable Table(const char* field, Need need = Need::Required) const;
    ScriptTable At(int index, Need need = Need::Required) const;

    // Fields: a number (or numeric text) cut to 32 bits as LuaRead::Int
    // reads it; 0 when missing.
    std::int32_t Int(const char* field) const;
    // Like Int, and tells whether the field held a number.
    bool TryInt(const char* field, std::int32_t& out) const;
    // A 64-bit integer given as a number or decimal text; 0 when missing.
    std::int64_t Int64(const char* field) const;
    // A text; absent when missing.
    std::optional<std::string> Text(const char* field) const;
    // A boolean; `fallback` when missing.
    bool Bool(const char* field, bool fallback = false) const;
    // List entries by position (1-based), read like the fields.
    std::int32_t IntAt(int index) const;

    // The length of the list part (the Lua length operator); 0 without a table.
    int Length() const;

    // Calls `visit(entry)` for every list entry 1 .. Length() that is a
    // table (one that is not is logged and skipped), each pushed for the
    // call only.
    template <class Visit>
    void ForEachEntry(Visit&& visit) const;

    // Calls `visit(keyIdx, valueIdx)` for every pair of the table in the
    // scripts' iteration order, the key and value on the stack at those
    // positions; whatever `visit` pushes is popped after each pair. Stops
    // early when `visit` returns false.
    template <class Visit>
    void Pairs(Visit&& visit) const;

    // The name of a key for error lines: "name" or "[3]".
    static std::string KeyText(lua_State* L, int keyIdx);

private:
    ScriptTable(lua_State* L, int idx, std::string where) : m_L(L), m_idx(idx), m_where(std::move(where)) {}
    // Takes the value on top of the stack as a table, or pops it and gives
    // none (logging a wrong kind, and a missing required one).
    static ScriptTable FromTop(lua_State* L, std::string where, Need need);
    // Pushes the field; true when the stack had room.
    bool PushField(const char* field) const;
    std::string FieldWhere(const char* field) const;
    // Logs a value of the wrong kind.
    static void WrongKind(lua_State* L, int idx, const std::string& where, std::string_view expected);

    lua_State* m_L = nullptr;
    int m_idx = 0;
    std::string m_where;
};

template <class Visit>
void ScriptTable::ForEachEntry(Visit&& visit) const {
    const int n = Length();
    for (int i = 1; i <= n; ++i) {
        LuaStackScope scope(m_L);
        if (ScriptTable entry = At(i)) visit(static_cast<const ScriptTable&>(entry));
    }
}

template <class Visit>
void ScriptTable::Pairs(Visit&& visit) const {
    if (!Valid() || !lua_checkstack(m_L, 4)) return;
    lua_pushnil(m_L);
    while (lua_next(m_L, m_idx) != 0) {
        const int top = lua_gettop(m_L);
        const bool more = visit(top - 1, top);
        lua_settop(m_L, top - 1);  // keep the key for the next step
        if (!more) {
            lua_pop(m_L, 1);
            return;
        }
    }
}
