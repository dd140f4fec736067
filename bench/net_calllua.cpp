// A call into the scripts through the bridge against a raw protected call of
// the same empty Lua function: the bridge's own cost per request.
//
// BM_CallLuaScriptEmpty and BM_CallLuaScriptFourArgs report x_limit against
// a raw protected call with the traceback handler kept on the stack: the
// function looked up by name, the same arguments pushed, lua_pcall.
#include <benchmark/benchmark.h>

#include "Limit.h"

#include <string>
#include <vector>

#include "BenchBridge.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/NativeBridge.h"

namespace {

using tzbench::StopBridge;

// The limits' calls, each in a function of its own that starts a 64-byte
// line, as the bridge's call does: so neither side moves with the code linked
// before it.
[[gnu::noinline, gnu::aligned(64)]] void RawEmpty(lua_State* L, int handler) {
    lua_getglobal(L, "Empty");
    benchmark::DoNotOptimize(lua_pcall(L, 0, 0, handler));
}
[[gnu::noinline, gnu::aligned(64)]] void RawFour(lua_State* L, int handler, const std::string& text) {
    lua_getglobal(L, "Empty");
    lua_pushnumber(L, 0);
    lua_pushnumber(L, 5);
    lua_pushlstring(L, text.data(), text.size());
    lua_pushboolean(L, 1);
    benchmark::DoNotOptimize(lua_pcall(L, 4, 0, handler));
}

void StartBridge() { tzbench::StartBridge("function InitialNetwork() end function Empty() end"); }

void BM_CallLuaScriptEmpty(benchmark::State& state) {
    StartBridge();
    const std::vector<LuaArg> none;
    for (auto _ : state) benchmark::DoNotOptimize(NativeBridge::CallLuaScript("Empty", none));
    lua_State* L = NativeBridge::luaState();
    lua_pushcfunction(L, native::TracebackHandler);
    const int handler = lua_gettop(L);
    tzbench::ReportLimit(
        state, [&none] { benchmark::DoNotOptimize(NativeBridge::CallLuaScript("Empty", none)); },
        [L, handler] { RawEmpty(L, handler); });
    lua_settop(L, 0);
    StopBridge();
}

// The same call as the bridge makes it, written directly against the C API:
// the function looked up, the traceback handler below it, a protected call.
void BM_RawPcallEmpty(benchmark::State& state) {
    StartBridge();
    lua_State* L = NativeBridge::luaState();
    for (auto _ : state) {
        lua_settop(L, 0);
        lua_pushcfunction(L, native::TracebackHandler);
        lua_getglobal(L, "Empty");
        benchmark::DoNotOptimize(lua_pcall(L, 0, 0, 1));
        lua_settop(L, 0);
    }
    StopBridge();
}

void BM_CallLuaScriptFourArgs(benchmark::State& state) {
    StartBridge();
    const std::vector<LuaArg> args = {0, std::int16_t{5}, std::string("123456789012"), true};
    for (auto _ : state) benchmark::DoNotOptimize(NativeBridge::CallLuaScript("Empty", args));
    lua_State* L = NativeBridge::luaState();
    lua_pushcfunction(L, native::TracebackHandler);
    const int handler = lua_gettop(L);
    const std::string text = "123456789012";
    tzbench::ReportLimit(
        state, [&args] { benchmark::DoNotOptimize(NativeBridge::CallLuaScript("Empty", args)); },
        [L, handler, &text] { RawFour(L, handler, text); });
    lua_settop(L, 0);
    StopBridge();
}

}  // namespace

BENCHMARK(BM_CallLuaScriptEmpty);
BENCHMARK(BM_RawPcallEmpty);
BENCHMARK(BM_CallLuaScriptFourArgs);
