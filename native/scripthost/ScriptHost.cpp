#include "native/scripthost/ScriptHost.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/App.h"

namespace native {
namespace {

using detail::RunCount;

// The host's process-wide state, back to start-up with the world (the run
// count with it).
struct HostState {
    cpp_log_callback log = nullptr;
    net_processing_callback netProcessing = nullptr;
    std::size_t memoryLimit = kDefaultScriptMemoryLimit;
};

// What one state made by NewScriptState holds, kept beside the state.
struct ScriptMemory {
    std::size_t used = 0;
    std::size_t limit = kDefaultScriptMemoryLimit;
    bool told = false;  // the refusal was logged and memory has not fallen back since
};

// Instructions between two calls of the count hook.
constexpr int kHookInterval = 1000;

HostState& State() {
    struct Holder {
        HostState state;
        Holder() {
            engine::App::RegisterReset([] {
                State() = HostState();
                detail::runCount = RunCount();
            });
        }
    };
    static Holder holder;  // one guard to read per call
    return holder.state;
}

RunCount& Count() { return detail::runCount; }

int PanicHandler(lua_State* L) {
    std::size_t len = 0;
    const char* msg = lua_tolstring(L, -1, &len);
    std::string text = msg ? std::string(msg, len) : std::string("(error object is not a string)");
    lua_settop(L, 0);
    HostLog(kHostLogError, "Lua error outside a protected call: " + text);
    throw LuaPanicError(text);
}

// The name of a global holding the function at `idx` (the string stays in
// the globals table); null when none does.
const char* GlobalNameOf(lua_State* L, int idx) {
    const char* found = nullptr;
    lua_pushnil(L);
    while (found == nullptr && lua_next(L, LUA_GLOBALSINDEX) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_rawequal(L, -1, idx)) found = lua_tostring(L, -2);
        lua_pop(L, 1);
    }
    if (found != nullptr) lua_pop(L, 1);
    return found;
}

void CountHook(lua_State* L, lua_Debug* ar) {
    RunCount& run = Count();
    if (run.depth == 0 || !run.over) {
        // A thread left at the every-instruction count by an earlier run goes
        // back to the normal interval.
        if (lua_gethookcount(L) != kHookInterval) lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookInterval);
        if (run.depth == 0) return;
        run.used += kHookInterval;
        if (run.used <= run.limit) return;
        run.over = true;
    }
    // Over the limit: from now on every instruction raises the error.
    if (lua_gethookcount(L) != 1) lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
    lua_getinfo(L, "Sn", ar);
    const char* name = ar->name;
    if (name == nullptr) {
        // Called from the host: name it after the global that holds it.
        lua_getinfo(L, "f", ar);
        name = GlobalNameOf(L, lua_gettop(L));
    }
    // Plain buffers only: the error unwinds this frame without destructors.
    char text[400];
    if (name != nullptr)
        std::snprintf(text, sizeof text, "script stopped after %lld instructions in function '%s' (%s:%d)",
                      static_cast<long long>(run.limit), name, ar->short_src, ar->linedefined);
    else
        std::snprintf(text, sizeof text, "script stopped after %lld instructions in function <%s:%d>",
                      static_cast<long long>(run.limit), ar->short_src, ar->linedefined);
    lua_pushstring(L, text);
    lua_error(L);
}

// Lua's allocator contract: free when nsize is 0, never fail a shrink.
void* BoundedAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    auto* mem = static_cast<ScriptMemory*>(ud);
    if (nsize == 0) {
        std::free(ptr);
        mem->used -= osize;
        return nullptr;
    }
    if (nsize > osize && nsize - osize > mem->limit - std::min(mem->used, mem->limit)) {
        if (!mem->told) {
            mem->told = true;
            char text[160];
            std::snprintf(text, sizeof text,
                          "script memory limit of %zu bytes reached: an allocation of %zu bytes was refused",
                          mem->limit, nsize);
            HostLog(kHostLogError, text);
        }
        return nullptr;
    }
    void* block = std::realloc(ptr, nsize);
    if (block == nullptr) return nullptr;
    mem->used = mem->used - osize + nsize;
    if (mem->told && mem->used < mem->limit / 2) mem->told = false;
    return block;
}

// Returns the value held as the closure's first upvalue.
int ReturnUpvalue(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    return 1;
}

// package.loaders entry that hands every module request to the client's loader.
int HostSearcher(lua_State* L) {
    if (lua_type(L, 1) != LUA_TSTRING) {
        lua_pushliteral(L, "\n\tmodule name is not a string");
        return 1;
    }
    lua_settop(L, 1);
    if (!lua_isfunction(L, lua_upvalueindex(1))) {
        lua_pushfstring(L, "\n\tno module loader for '%s'", lua_tostring(L, 1));
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    if (ProtectedCall(L, 1, LUA_MULTRET, 0) != 0) {
        lua_pushfstring(L, "error loading module '%s': %s", lua_tostring(L, 1),
                        lua_isstring(L, -1) ? lua_tostring(L, -1) : "(no message)");
        return lua_error(L);
    }
    int results = lua_gettop(L) - 1;
    if (results >= 2 && lua_isnil(L, 2) && lua_type(L, 3) == LUA_TNUMBER) {
        int status = static_cast<int>(lua_tointeger(L, 3));
        bool hasMessage = results >= 3 && lua_type(L, 4) == LUA_TSTRING;
        if (status == -3) {
            lua_settop(L, 1);
            lua_pushfstring(L, "\n\tno script '%s' in the script bundle", lua_tostring(L, 1));
            return 1;
        }
        if (hasMessage)
            lua_pushfstring(L, "error loading module '%s': %s", lua_tostring(L, 1), lua_tostring(L, 4));
        else
            lua_pushfstring(L, "error loading module '%s' (status %d)", lua_tostring(L, 1), status);
        return lua_error(L);
    }
    if (results >= 1 && !lua_isnil(L, 2)) lua_pushvalue(L, 2);
    else lua_pushboolean(L, 1);
    lua_pushcclosure(L, ReturnUpvalue, 1);
    return 1;
}

void AppendLevel(lua_State* L, lua_Debug& ar, luaL_Buffer& b) {
    luaL_addstring(&b, "\n\t");
    luaL_addstring(&b, ar.short_src);
    if (ar.currentline > 0) {
        lua_pushfstring(L, ":%d", ar.currentline);
        luaL_addvalue(&b);
    }
    luaL_addstring(&b, ":");
    if (ar.namewhat != nullptr && *ar.namewhat != '\0') {
        lua_pushfstring(L, " in function '%s'", ar.name ? ar.name : "?");
        luaL_addvalue(&b);
    } else if (*ar.what == 'm') {
        luaL_addstring(&b, " in main chunk");
    } else if (*ar.what == 'C' || *ar.what == 't') {
        luaL_addstring(&b, " ?");
    } else {
        lua_pushfstring(L, " in function <%s:%d>", ar.short_src, ar.linedefined);
        luaL_addvalue(&b);
    }
}

}  // namespace

void set_cpp_log_callback(cpp_log_callback callback) { State().log = callback; }

void set_native_netprocessing(net_processing_callback callback) { State().netProcessing = callback; }

void HostLog(int type, std::string_view text) {
    if (auto cb = State().log) cb(text.data(), static_cast<int>(text.size()), type);
}

void ReportNetProcessing(int state) {
    if (auto cb = State().netProcessing) cb(state);
}

lua_State* NewScriptState() {
    auto* mem = static_cast<ScriptMemory*>(std::malloc(sizeof(ScriptMemory)));
    lua_State* L = nullptr;
    if (mem != nullptr) {
        new (mem) ScriptMemory();
        mem->limit = State().memoryLimit;
        L = lua_newstate(BoundedAlloc, mem);
        if (L == nullptr) std::free(mem);
    }
    if (L != nullptr) GuardScriptState(L);
    else HostLog(kHostLogError, "cannot create a Lua state: not enough memory");
    return L;
}

void CloseScriptState(lua_State* L) {
    if (L == nullptr) return;
    void* ud = nullptr;
    lua_Alloc alloc = lua_getallocf(L, &ud);
    lua_close(L);
    if (alloc == BoundedAlloc) std::free(ud);
}

void SetScriptMemoryLimit(std::size_t bytes) { State().memoryLimit = bytes < 1 ? 1 : bytes; }

std::size_t ScriptMemoryLimit() { return State().memoryLimit; }

void GuardScriptState(lua_State* L) {
    if (L == nullptr) return;
    lua_atpanic(L, PanicHandler);
    lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookInterval);
}

void SetScriptInstructionLimit(std::int64_t limit) {
    State();  // the limit goes back to the default with the world
    Count().limit = limit < 1 ? 1 : limit;
}

std::int64_t ScriptInstructionLimit() { return Count().limit; }

void luaActiveCustomLoadModule(lua_State* L) {
    if (L == nullptr) return;
    int top = lua_gettop(L);
    lua_pushliteral(L, "package");
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_istable(L, -1)) {
        lua_settop(L, top);
        HostLog(kHostLogError, "luaActiveCustomLoadModule: the package library is not open");
        return;
    }
    int package = lua_gettop(L);

    lua_newtable(L);  // the new searcher list
    int loaders = lua_gettop(L);
    lua_pushliteral(L, "loaders");
    lua_rawget(L, package);
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, 1);  // keep the preload searcher
        if (lua_isfunction(L, -1)) lua_rawseti(L, loaders, 1);
        else lua_pop(L, 1);
    }
    lua_pop(L, 1);

    lua_pushliteral(L, "lua_LoadModule");
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        lua_pushnil(L);
        HostLog(kHostLogError, "luaActiveCustomLoadModule: no function under lua_LoadModule");
    }
    lua_pushcclosure(L, HostSearcher, 1);
    lua_rawseti(L, loaders, static_cast<int>(lua_objlen(L, loaders)) + 1);

    lua_pushliteral(L, "loaders");
    lua_pushvalue(L, loaders);
    lua_rawset(L, package);
    // Nothing may be read from the file system or loaded as a native library.
    lua_pushliteral(L, "loadlib");
    lua_pushnil(L);
    lua_rawset(L, package);
    lua_pushliteral(L, "path");
    lua_pushliteral(L, "");
    lua_rawset(L, package);
    lua_pushliteral(L, "cpath");
    lua_pushliteral(L, "");
    lua_rawset(L, package);
    lua_settop(L, top);
}

int TracebackHandler(lua_State* L) {
    constexpr int kFirstLevels = 12;
    constexpr int kLastLevels = 10;
    luaL_Buffer b;
    if (lua_type(L, 1) == LUA_TSTRING || lua_type(L, 1) == LUA_TNUMBER) {
        lua_pushvalue(L, 1);
    } else {
        lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    // The message stays on the stack below the buffer while it is copied.
    std::size_t messageLen = 0;
    const char* message = lua_tolstring(L, -1, &messageLen);
    luaL_buffinit(L, &b);
    luaL_addlstring(&b, message, messageLen);
    luaL_addstring(&b, "\nstack traceback:");
    lua_Debug ar;
    int level = 1;  // level 0 is this handler
    bool skipped = false;
    while (lua_getstack(L, level, &ar)) {
        if (level > kFirstLevels && !skipped) {
            // Show only the last levels of a deep stack.
            lua_Debug probe;
            if (lua_getstack(L, level + kLastLevels, &probe)) {
                luaL_addstring(&b, "\n\t...");
                int last = level;
                while (lua_getstack(L, last + kLastLevels, &probe)) ++last;
                level = last;
                skipped = true;
                continue;
            }
        }
        lua_getinfo(L, "Snl", &ar);
        AppendLevel(L, ar, b);
        ++level;
    }
    luaL_pushresult(&b);
    return 1;
}

}  // namespace native
