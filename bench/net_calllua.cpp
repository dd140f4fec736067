// A call into the scripts through the bridge against a raw protected call of
// the same empty Lua function: the bridge's own cost per request.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchBridge.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/NativeBridge.h"

namespace {

using tzbench::StopBridge;

void StartBridge() { tzbench::StartBridge("function InitialNetwork() end function Empty() end"); }

void BM_CallLuaScriptEmpty(benchmark::State& state) {
    StartBridge();
    const std::vector<LuaArg> none;
    for (auto _ : state) benchmark::DoNotOptimize(NativeBridge::CallLuaScript("Empty", none));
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
    StopBridge();
}

}  // namespace

BENCHMARK(BM_CallLuaScriptEmpty);
BENCHMARK(BM_RawPcallEmpty);
BENCHMARK(BM_CallLuaScriptFourArgs);
