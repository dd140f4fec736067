#pragma once
// A Lua state with the standard libraries for native tests, closed at the end.
#include <lua.hpp>

#include <string>

namespace tztest {

class LuaTestState {
public:
    LuaTestState() : m_L(luaL_newstate()) { luaL_openlibs(m_L); }
    ~LuaTestState() { Close(); }
    LuaTestState(const LuaTestState&) = delete;
    LuaTestState& operator=(const LuaTestState&) = delete;

    lua_State* L() const { return m_L; }
    void Close() {
        if (m_L) lua_close(m_L);
        m_L = nullptr;
    }

    // Runs a chunk; returns the empty text on success, else the error.
    std::string Run(const std::string& code) {
        if (luaL_loadbuffer(m_L, code.data(), code.size(), "=test") != 0 || lua_pcall(m_L, 0, 0, 0) != 0) {
            std::string err = lua_tostring(m_L, -1) ? lua_tostring(m_L, -1) : "?";
            lua_pop(m_L, 1);
            return err.empty() ? "?" : err;
        }
        return std::string();
    }

    // The global `name` read as text (numbers in Lua's own format).
    std::string Global(const char* name) {
        lua_getglobal(m_L, name);
        std::string v = lua_isstring(m_L, -1) ? lua_tostring(m_L, -1)
                        : lua_isboolean(m_L, -1) ? (lua_toboolean(m_L, -1) ? "true" : "false")
                                                 : lua_typename(m_L, lua_type(m_L, -1));
        lua_pop(m_L, 1);
        return v;
    }

private:
    lua_State* m_L;
};

}  // namespace tztest
