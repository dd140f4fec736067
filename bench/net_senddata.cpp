// A request through the facade against a raw protected call of the same Lua
// function with the same arguments, pushed by hand: what the facade adds to
// a request (argument boxing, the debug line, the call contract, the global
// argument table). The "ratio" counter is facade time over raw time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "BenchBridge.h"
#include "data/player/EItemContainerType.h"
#include "data/player/MailData.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

namespace {

constexpr const char* kScripts = R"(
function InitialNetwork() end
function UIHandleItem(code, container, location, durability, a, b, c) end
function UIMailAction(mailType, count, action)
  local ids = MailActionIDs
  for i = 1, count do local id = ids[i] end
end
)";

const std::vector<int> kMailIDs = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110};

using tzbench::StopBridge;

void StartBridge() { tzbench::StartBridge(kScripts); }

// Selling an item: seven values, one of them 16-bit.
void FacadeSell() { SendData::luaHandleItemSell(EItemContainerType::eICT_Equip, 7, 3, 20101); }

void RawSell(lua_State* L) {
    lua_settop(L, 0);
    lua_pushcfunction(L, native::TracebackHandler);
    lua_getglobal(L, "UIHandleItem");
    for (int v : {0, 2, 7, 3, 0, 0, 0}) lua_pushnumber(L, v);
    lua_pcall(L, 7, 0, 1);
    lua_settop(L, 0);
}

// A mail action: ten ids in "MailActionIDs", then the call with the count.
void FacadeMail() { SendData::luaMailAction(eMT_SystemMail, kMailIDs, eMA_Read); }

void RawMail(lua_State* L) {
    lua_settop(L, 0);
    lua_createtable(L, static_cast<int>(kMailIDs.size()), 0);
    for (std::size_t i = 0; i < kMailIDs.size(); ++i) {
        lua_pushnumber(L, static_cast<lua_Number>(i + 1));
        lua_pushnumber(L, kMailIDs[i]);
        lua_rawset(L, -3);
    }
    lua_setglobal(L, "MailActionIDs");
    lua_pushcfunction(L, native::TracebackHandler);
    lua_getglobal(L, "UIMailAction");
    for (int v : {3, 10, 1}) lua_pushnumber(L, v);
    lua_pcall(L, 3, 0, 1);
    lua_settop(L, 0);
}

template <void (*Facade)(), void (*Raw)(lua_State*)>
void BM_Facade(benchmark::State& state) {
    StartBridge();
    for (auto _ : state) Facade();
    StopBridge();
}

template <void (*Facade)(), void (*Raw)(lua_State*)>
void BM_Raw(benchmark::State& state) {
    StartBridge();
    lua_State* L = NativeBridge::luaState();
    for (auto _ : state) Raw(L);
    StopBridge();
}

// Both in alternating batches, so that they meet the same machine state;
// counters give each one's time per request and their ratio.
template <void (*Facade)(), void (*Raw)(lua_State*)>
void BM_Ratio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBatch = 256;
    StartBridge();
    lua_State* L = NativeBridge::luaState();
    Clock::duration facade{}, raw{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int k = 0; k < kBatch; ++k) Facade();
        const auto t1 = Clock::now();
        for (int k = 0; k < kBatch; ++k) Raw(L);
        const auto t2 = Clock::now();
        facade += t1 - t0;
        raw += t2 - t1;
    }
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    const double facadeNs = std::chrono::duration<double, std::nano>(facade).count() / calls;
    const double rawNs = std::chrono::duration<double, std::nano>(raw).count() / calls;
    state.counters["facade_ns"] = facadeNs;
    state.counters["raw_ns"] = rawNs;
    state.counters["ratio"] = rawNs > 0 ? facadeNs / rawNs : 0;
    StopBridge();
}

}  // namespace

BENCHMARK(BM_Facade<FacadeSell, RawSell>)->Name("SellThroughFacade");
BENCHMARK(BM_Raw<FacadeSell, RawSell>)->Name("SellRawPcall");
BENCHMARK(BM_Ratio<FacadeSell, RawSell>)->Name("SellFacadeOverRaw");
BENCHMARK(BM_Facade<FacadeMail, RawMail>)->Name("MailActionThroughFacade");
BENCHMARK(BM_Raw<FacadeMail, RawMail>)->Name("MailActionRawPcall");
BENCHMARK(BM_Ratio<FacadeMail, RawMail>)->Name("MailActionFacadeOverRaw");
