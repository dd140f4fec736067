#pragma once
// One function the bridge hands to the scripts or to native code, held in
// NativeBridge::LuaCallbackTable for as long as either may call it.
#include <lua.hpp>

#include <any>
#include <string>

// A script-callable function: reads its arguments from the stack, returns
// the number of results it pushed (the module loaders return a status).
using Lua_CallBackFunc = int (*)(lua_State*);

class CRegCallbackInfo {
public:
    // How calls from the scripts reach the handler.
    enum class Protocol {
        Plain,   // its result is a count of results; a negative one counts as 0
        Status,  // its result is a status: 0 or more is success with that many
                 // results, a negative status reaches the script as nil and the
                 // status (and a message the handler left on top)
    };

    // Registers `luafunc` as the Lua global `name` and keeps the entry in the
    // bridge's table. Scripts reach it through a guard: an exception thrown by
    // the handler is logged as an exception on the engine log and the script
    // gets no results; nothing unwinds into Lua.
    static void Register(lua_State* L, const char* name, Lua_CallBackFunc luafunc,
                                      Protocol protocol = Protocol::Plain);
    // Keeps a native callback (one handed to the script host) in the table.
    static void Hold(std::string name, std::any cppfunc);

    CRegCallbackInfo(std::string name, Lua_CallBackFunc luafunc, std::any cppfunc);

    void Release();

    std::string name;
    Lua_CallBackFunc luafunc = nullptr;
    std::any cppfunc;
};
