#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "LuaTestState.h"
#include "engine/App.h"
#include "native/scripthost/NetworkCore.h"
#include "native/scripthost/ScriptHost.h"

using tztest::LuaTestState;

namespace {

int g_loaderCalls = 0;
std::vector<std::string> g_requested;

// A module loader in the shape the client registers: the module name as
// its argument; the module's values, or nil and a negative status.
int TestLoader(lua_State* L) {
    ++g_loaderCalls;
    std::string name = lua_tostring(L, 1);
    g_requested.push_back(name);
    if (name == "greeting" || name == "greeting2") {
        const char* code = "return { text = 'hi' }";
        luaL_loadbuffer(L, code, std::strlen(code), name.c_str());
        lua_call(L, 0, 1);
        return 1;
    }
    if (name == "silent") return 0;
    if (name == "socket.core") return native::luaopen_socket_core(L);
    lua_pushnil(L);
    if (name == "broken") {
        lua_pushnumber(L, -1);
        lua_pushliteral(L, "boom in broken");
        return 3;
    }
    if (name == "raising") return luaL_error(L, "raised while loading");
    lua_pushnumber(L, -3);
    return 2;
}

class ModuleLoader : public ::testing::Test {
protected:
    void SetUp() override {
        g_loaderCalls = 0;
        g_requested.clear();
        lua_register(s.L(), "lua_LoadModule", TestLoader);
        native::luaActiveCustomLoadModule(s.L());
    }
    LuaTestState s;
};

std::vector<std::pair<int, std::string>> g_logLines;
void CaptureLog(const char* text, int len, int type) { g_logLines.emplace_back(type, std::string(text, len)); }

std::vector<int> g_states;
void CaptureState(int state) { g_states.push_back(state); }

}  // namespace

TEST_F(ModuleLoader, RequireReachesTheRegisteredLoaderOnce) {
    ASSERT_EQ(s.Run("local a = require('greeting') local b = require('greeting') "
                    "text = a.text same = (a == b) silent = require('silent')"),
              "");
    EXPECT_EQ(s.Global("text"), "hi");
    EXPECT_EQ(s.Global("same"), "true");
    EXPECT_EQ(s.Global("silent"), "true");
    EXPECT_EQ(g_requested, (std::vector<std::string>{"greeting", "silent"}));
}

TEST_F(ModuleLoader, MissingAndFailingModulesFailTheRequire) {
    ASSERT_EQ(s.Run("ok1, err1 = pcall(require, 'missing') ok2, err2 = pcall(require, 'broken') "
                    "ok3, err3 = pcall(require, 'raising')"),
              "");
    EXPECT_EQ(s.Global("ok1"), "false");
    EXPECT_NE(s.Global("err1").find("no script 'missing' in the script bundle"), std::string::npos);
    EXPECT_EQ(s.Global("ok2"), "false");
    EXPECT_NE(s.Global("err2").find("error loading module 'broken': boom in broken"), std::string::npos);
    EXPECT_EQ(s.Global("ok3"), "false");
    EXPECT_NE(s.Global("err3").find("error loading module 'raising': "), std::string::npos);
    EXPECT_NE(s.Global("err3").find("raised while loading"), std::string::npos);
}

TEST_F(ModuleLoader, NothingIsLoadedFromFilesOrNativeLibraries) {
    auto dir = std::filesystem::temp_directory_path() / ("tz_modtest_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "filemod.lua") << "return 1\n";
    ASSERT_EQ(s.Run("package.path = '" + dir.string() + "/?.lua' ok = pcall(require, 'filemod') "
                    "loadlib = type(package.loadlib) count = #package.loaders"),
              "");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(s.Global("ok"), "false");
    EXPECT_EQ(s.Global("loadlib"), "nil");
    EXPECT_EQ(s.Global("count"), "2");
    EXPECT_EQ(g_requested, (std::vector<std::string>{"filemod"}));
}

TEST_F(ModuleLoader, TheLoaderIsTheOneRegisteredWhenActivated) {
    ASSERT_EQ(s.Run("lua_LoadModule = function() error('replaced') end local g = require('greeting2') text = g.text"),
              "");
    EXPECT_EQ(s.Global("text"), "hi");
}

TEST_F(ModuleLoader, PreloadedModulesStillWork) {
    ASSERT_EQ(s.Run("package.preload.pre = function() return 'pre!' end v = require('pre')"), "");
    EXPECT_EQ(s.Global("v"), "pre!");
    EXPECT_EQ(g_loaderCalls, 0);
}

TEST_F(ModuleLoader, SocketCoreKeepsTheNetworkClock) {
    lua_State* L = s.L();
    native::CsUpdateEventQueue(12.5f);
    ASSERT_EQ(s.Run("local socket = require('socket.core') t = socket.gettime() v = socket._VERSION"), "");
    EXPECT_EQ(s.Global("t"), "12.5");
    EXPECT_NE(s.Global("v").find("socket.core"), std::string::npos);
    (void)L;
}

TEST(ScriptHost, TracebackNamesTheFailingFunctions) {
    LuaTestState s;
    ASSERT_EQ(s.Run("function inner() error('boom') end function outer() inner() end "
                    "function top() outer() end"), "");
    lua_State* L = s.L();
    lua_pushcfunction(L, native::TracebackHandler);
    lua_getglobal(L, "top");
    ASSERT_NE(lua_pcall(L, 0, 0, 1), 0);
    std::string text = lua_tostring(L, -1);
    EXPECT_NE(text.find("boom"), std::string::npos) << text;
    EXPECT_NE(text.find("\nstack traceback:\n\t"), std::string::npos) << text;
    EXPECT_NE(text.find("in function 'inner'"), std::string::npos) << text;
    EXPECT_NE(text.find("in function 'outer'"), std::string::npos) << text;

    lua_settop(L, 0);
    lua_pushcfunction(L, native::TracebackHandler);
    ASSERT_EQ(s.Run("function table_error() error({}) end"), "");
    lua_getglobal(L, "table_error");
    ASSERT_NE(lua_pcall(L, 0, 0, 1), 0);
    EXPECT_EQ(std::string(lua_tostring(L, -1)).rfind("(error object is a table value)", 0), 0u);
}

TEST(ScriptHost, TracebackOfADeepStackIsShortened) {
    LuaTestState s;
    ASSERT_EQ(s.Run("function deep(n) if n == 0 then error('bottom') end deep(n - 1) end"), "");
    lua_State* L = s.L();
    lua_pushcfunction(L, native::TracebackHandler);
    lua_getglobal(L, "deep");
    lua_pushnumber(L, 100);
    ASSERT_NE(lua_pcall(L, 1, 0, 1), 0);
    std::string text = lua_tostring(L, -1);
    EXPECT_NE(text.find("\n\t..."), std::string::npos);
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_LT(lines, 30);
}

TEST(ScriptHost, CallbacksReceiveLinesAndStatesUntilTheWorldIsReset) {
    g_logLines.clear();
    g_states.clear();
    native::set_cpp_log_callback(CaptureLog);
    native::set_native_netprocessing(CaptureState);
    native::HostLog(native::kHostLogLine, "hello");
    native::ReportNetProcessing(native::kHandshakeBusy);
    engine::App::ResetWorld();
    native::HostLog(native::kHostLogLine, "after reset");
    native::ReportNetProcessing(native::kHandshakeIdle);
    ASSERT_EQ(g_logLines.size(), 1u);
    EXPECT_EQ(g_logLines[0], (std::pair<int, std::string>{native::kHostLogLine, "hello"}));
    EXPECT_EQ(g_states, (std::vector<int>{native::kHandshakeBusy}));
}

namespace {

// A state with the host's guards and the standard libraries, closed at the end.
class GuardedState : public ::testing::Test {
protected:
    void SetUp() override {
        g_logLines.clear();
        native::set_cpp_log_callback(CaptureLog);
        L = native::NewScriptState();
        ASSERT_NE(L, nullptr);
        luaL_openlibs(L);
    }
    void TearDown() override { native::CloseScriptState(L); }

    // Loads `code` and calls the global `function` as one run of the scripts;
    // the empty text when it returned, else its error.
    std::string Call(const std::string& code, const char* function) {
        if (!code.empty()) {
            EXPECT_EQ(luaL_loadbuffer(L, code.data(), code.size(), "=guarded"), 0);
            EXPECT_EQ(native::ProtectedCall(L, 0, 0, 0), 0);
        }
        lua_getglobal(L, function);
        if (native::ProtectedCall(L, 0, 0, 0) == 0) return std::string();
        std::string err = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
        lua_pop(L, 1);
        return err;
    }

    lua_State* L = nullptr;
};

}  // namespace

TEST_F(GuardedState, AnErrorOutsideAProtectedCallIsLoggedAndRaisedAndTheStateGoesOn) {
    lua_pushnil(L);
    EXPECT_THROW(lua_getfield(L, -1, "field"), native::LuaPanicError);
    ASSERT_EQ(g_logLines.size(), 1u);
    EXPECT_EQ(g_logLines[0].first, native::kHostLogError);
    EXPECT_NE(g_logLines[0].second.find("Lua error outside a protected call: attempt to index a nil value"),
              std::string::npos);
    EXPECT_EQ(lua_gettop(L), 0);
    EXPECT_EQ(Call("function ok() answer = 42 end", "ok"), "");
    lua_getglobal(L, "answer");
    EXPECT_EQ(lua_tonumber(L, -1), 42);
}

TEST_F(GuardedState, AScriptThatNeverEndsIsStoppedWithItsFunctionNamed) {
    native::SetScriptInstructionLimit(200000);
    struct Case {
        const char* what;
        const char* code;
        const char* function;
        const char* named;  // the function the error names
    };
    const Case cases[] = {
        {"a plain loop", "function spin()\n  while true do end\nend", "spin", "in function 'spin' (guarded:1)"},
        {"a loop that catches the error", "function stubborn()\n  while true do pcall(function() while true do end end) end\nend",
         "stubborn", "in function 'stubborn' (guarded:1)"},
        {"a loop inside a coroutine", "function spinco()\n  coroutine.wrap(function() while true do end end)()\nend",
         "spinco", "in function <guarded:2>"},
        {"a loop in a function called from C", "function cloop()\n  table.sort({3, 2, 1}, function(a, b) while true do end end)\nend",
         "cloop", "in function <guarded:2>"},
    };
    for (const Case& c : cases) {
        std::string err = Call(c.code, c.function);
        EXPECT_NE(err.find("script stopped after 200000 instructions in function "), std::string::npos)
            << c.what << ": " << err;
        EXPECT_NE(err.find(c.named), std::string::npos) << c.what << ": " << err;
        // The state goes on, with a fresh count for the next run.
        EXPECT_EQ(Call("function fine() local n = 0 for i = 1, 1000 do n = n + i end end", "fine"), "") << c.what;
    }
}

TEST_F(GuardedState, EachRunHasItsOwnCount) {
    native::SetScriptInstructionLimit(300000);
    // About 200,000 instructions: under the limit once, over it twice.
    const std::string work = "function work() local n = 0 for i = 1, 100000 do n = n + i end end";
    EXPECT_EQ(Call(work, "work"), "");
    EXPECT_EQ(Call("", "work"), "");
    EXPECT_NE(Call("function twice() work() work() end", "twice").find("script stopped"), std::string::npos);
    // Calls back into Lua from C count towards the outermost run.
    lua_pushcfunction(L, [](lua_State* S) {
        lua_getglobal(S, "work");
        if (native::ProtectedCall(S, 0, 0, 0) != 0) return lua_error(S);
        return 0;
    });
    lua_setglobal(L, "nested");
    EXPECT_NE(Call("function outer() work() nested() end", "outer").find("script stopped"), std::string::npos);
    EXPECT_EQ(Call("", "work"), "");
}

TEST_F(GuardedState, AStateHoldsNoMoreThanItsMemoryLimit) {
    EXPECT_EQ(native::ScriptMemoryLimit(), native::kDefaultScriptMemoryLimit);
    EXPECT_EQ(native::kDefaultScriptMemoryLimit, std::size_t{256} << 20);
    native::SetScriptMemoryLimit(std::size_t{8} << 20);
    lua_State* small = native::NewScriptState();
    ASSERT_NE(small, nullptr);
    luaL_openlibs(small);
    const std::string code = "function grow() big = string.rep('x', 64 * 1024 * 1024) end "
                             "function fine() small = string.rep('y', 1000) end";
    ASSERT_EQ(luaL_loadbuffer(small, code.data(), code.size(), "=bounded"), 0);
    ASSERT_EQ(native::ProtectedCall(small, 0, 0, 0), 0);
    for (int round = 0; round < 2; ++round) {
        lua_getglobal(small, "grow");
        ASSERT_EQ(native::ProtectedCall(small, 0, 0, 0), LUA_ERRMEM) << round;
        EXPECT_STREQ(lua_tostring(small, -1), "not enough memory");
        lua_pop(small, 1);
        // The state goes on once the refused block is gone.
        lua_getglobal(small, "fine");
        EXPECT_EQ(native::ProtectedCall(small, 0, 0, 0), 0) << round;
        lua_getglobal(small, "small");
        EXPECT_EQ(lua_objlen(small, -1), 1000u);
        lua_pop(small, 1);
    }
    native::CloseScriptState(small);
    int refusals = 0;
    for (const auto& [type, text] : g_logLines)
        if (type == native::kHostLogError && text.find("script memory limit of 8388608 bytes reached") == 0) ++refusals;
    EXPECT_GE(refusals, 1);
    // The state made before the change keeps its own limit.
    EXPECT_EQ(Call("function medium() m = string.rep('z', 16 * 1024 * 1024) end", "medium"), "");
}
