/*
 * Places a guard closure between Lua and each registered handler, and records callbacks in the
 * bridge's table. The handler, name and protocol travel as upvalues, so a call needs no table
 * lookup. The guard stops exceptions and turns the handler's result into a valid result count.
 */
#include "net/bridge/CRegCallbackInfo.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "net/bridge/NativeBridge.h"

namespace {

// The function Lua calls: upvalue 1 the handler, 2 its name, 3 its protocol.
int GuardedCall(lua_State* L) {
    Lua_CallBackFunc handler = lua_tocfunction(L, lua_upvalueindex(1));
    const char* name = lua_tostring(L, lua_upvalueindex(2));
    bool status = lua_tointeger(L, lua_upvalueindex(3)) == static_cast<int>(CRegCallbackInfo::Protocol::Status);
    if (handler == nullptr) return 0;
    int result = 0;
    try {
        result = handler(L);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string(name ? name : "?") + ": " + e.what());
        return 0;
    } catch (...) {
        engine::Log::Exception(std::string(name ? name : "?") + ": unknown exception");
        return 0;
    }
    if (status && result < 0) {
        // Checked before the pushes below, which move the top.
        bool hasMessage = lua_gettop(L) > 0 && lua_type(L, -1) == LUA_TSTRING;
        lua_checkstack(L, 3);
        lua_pushnil(L);
        lua_pushinteger(L, result);
        if (!hasMessage) return 2;
        // The stack now ends in message, nil, status, so the message is at -3.
        lua_pushvalue(L, -3);
        return 3;
    }
    if (result < 0) return 0;
    int top = lua_gettop(L);
    // A handler claiming 3 results with 2 values on the stack returns 2.
    return result > top ? top : result;
}

}  // namespace

CRegCallbackInfo::CRegCallbackInfo(std::string name_, Lua_CallBackFunc luafunc_, std::any cppfunc_)
    : name(std::move(name_)), luafunc(luafunc_), cppfunc(std::move(cppfunc_)) {}

void CRegCallbackInfo::Register(lua_State* L, const char* name, Lua_CallBackFunc luafunc,
                                Protocol protocol) {
    if (L != nullptr && luafunc != nullptr) {
        // This first push is the key for lua_rawset; the closure consumes only the three values
        // above it.
        lua_pushstring(L, name);
        lua_pushcfunction(L, luafunc);
        lua_pushstring(L, name);
        lua_pushinteger(L, static_cast<int>(protocol));
        lua_pushcclosure(L, GuardedCall, 3);
        lua_rawset(L, LUA_GLOBALSINDEX);
    }
    NativeBridge::LuaCallbackTable().emplace_back(name, luafunc, std::any());
}

void CRegCallbackInfo::Hold(std::string name, std::any cppfunc) {
    NativeBridge::LuaCallbackTable().emplace_back(std::move(name), nullptr, std::move(cppfunc));
}

void CRegCallbackInfo::Release() {
    // The Lua closure has its own copy of the handler pointer, so clearing this one does not
    // disable the global.
    luafunc = nullptr;
    cppfunc.reset();
}
