// One pump of the network core (CsUpdateEventQueue) taking what a peer sent
// over loopback TCP: 1,000 small frames, or one frame of 1 MiB, read,
// decoded, pushed into Lua and handed to an empty handler. Counters give the
// pump's time per byte beside that of a plain copy of the same bytes, timed
// in the same iterations, and their ratio ("x_copy"); with the peak memory
// a pump needs (C++ heap and Lua state together) against the bytes it took
// ("peak_per_frame_byte").
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/App.h"
#include "native/scripthost/NetworkCore.h"
#include "native/scripthost/ScriptHost.h"
#include "native/scripthost/WireCodec.h"

namespace {

// ---- heap accounting: every C++ allocation and the Lua state's ----
std::atomic<std::size_t> g_heapNow{0};
std::atomic<std::size_t> g_heapPeak{0};

void Grow(std::size_t n) {
    std::size_t now = g_heapNow.fetch_add(n) + n;
    std::size_t peak = g_heapPeak.load();
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
    }
}
void Shrink(std::size_t n) { g_heapNow.fetch_sub(n); }

void* LuaAlloc(void*, void* ptr, std::size_t osize, std::size_t nsize) {
    if (nsize == 0) {
        if (ptr != nullptr) Shrink(osize);
        std::free(ptr);
        return nullptr;
    }
    void* p = std::realloc(ptr, nsize);
    if (p != nullptr) {
        if (ptr != nullptr) Shrink(osize);
        Grow(nsize);
    }
    return p;
}

}  // namespace

// Each block carries its size in front, so that delete can account for it.
void* operator new(std::size_t n) {
    auto* p = static_cast<std::size_t*>(std::malloc(n + sizeof(std::max_align_t)));
    if (p == nullptr) throw std::bad_alloc();
    *p = n;
    Grow(n);
    return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* ptr) noexcept {
    if (ptr == nullptr) return;
    auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(ptr) - sizeof(std::max_align_t));
    Shrink(*p);
    std::free(p);
}
void operator delete(void* ptr, std::size_t) noexcept { operator delete(ptr); }

namespace {

// The client end bound to a fresh Lua state, the server end accepted.
class Link {
public:
    Link() {
        engine::App::ResetWorld();
        L = lua_newstate(LuaAlloc, nullptr);
        native::GuardScriptState(L);
        luaL_openlibs(L);
        native::CsInitNetworkCore(L, "/tmp/");
        luaL_dostring(L, "count = 0 netcore.sethandler(function(st, ev) if ev == 'message' then count = count + 1 end end)");

        int listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listenFd, 1);
        socklen_t len = sizeof a;
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        native::NetworkCore::Instance().Connect(native::kServerTypeLogin, "127.0.0.1", ntohs(a.sin_port));
        pollfd p{listenFd, POLLIN, 0};
        ::poll(&p, 1, 3000);
        peer = ::accept(listenFd, nullptr, nullptr);
        ::close(listenFd);
        int big = 8 << 20;
        ::setsockopt(peer, SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
        while (native::NetworkCore::Instance().State(native::kServerTypeLogin) !=
               native::NetworkCore::ConnState::Connected)
            Pump();
        Pump();  // the "connected" event
    }
    ~Link() {
        ::close(peer);
        engine::App::ResetWorld();
        lua_close(L);
    }

    void Pump() {
        seconds += 0.01f;
        native::CsUpdateEventQueue(seconds);
    }
    long Count() {
        lua_getglobal(L, "count");
        long n = static_cast<long>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return n;
    }
    void Send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(peer, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) std::abort();
            done += static_cast<std::size_t>(n);
        }
    }

    lua_State* L = nullptr;
    int peer = -1;
    float seconds = 0.0f;
};

std::string SmallFrames(int n) {
    std::string stream;
    for (int k = 0; k < n; ++k) {
        native::WireMessage m;
        m.id = 104;
        m.values = {native::WireValue::Int(k), native::WireValue::String("Sampler"), native::WireValue::Bool(true)};
        native::WireCodec::EncodeFrame(m, stream);
    }
    return stream;
}

// One frame of (close to) 1 MiB: a list of `entries` equal strings, or one
// string when `entries` is 1.
std::string BigFrame(std::size_t entries) {
    const std::size_t budget = native::WireCodec::kMaxBodyBytes - 2 - 5 - 2;
    native::WireMessage m;
    m.id = 3;
    if (entries == 1) {
        m.values.push_back(native::WireValue::String(std::string(budget - 5, 'x')));
    } else {
        const std::size_t each = budget / entries - 5;  // tag and length, then the text
        native::WireValue list = native::WireValue::List();
        list.list.assign(entries, native::WireValue::String(std::string(each, 'x')));
        m.values.push_back(std::move(list));
    }
    std::string frame;
    if (!native::WireCodec::EncodeFrame(m, frame)) std::abort();
    return frame;
}

void RunPump(benchmark::State& state, const std::string& bytes, long frames) {
    using Clock = std::chrono::steady_clock;
    // The copy is short beside the pump: repeated for a time that the clock can tell.
    constexpr int kCopies = 16;
    Link link;
    std::vector<char> to(bytes.size());
    long pumps = 0;
    std::size_t peakOverSize = 0;
    Clock::duration pumpTime{}, copyTime{};
    for (auto _ : state) {
        state.PauseTiming();
        link.Send(bytes);
        const long target = link.Count() + frames;
        lua_gc(link.L, LUA_GCCOLLECT, 0);
        const std::size_t base = g_heapNow.load();
        g_heapPeak.store(base);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        // Normally one pump; more only while the bytes are still on their way.
        do {
            link.Pump();
            ++pumps;
        } while (link.Count() < target);
        const auto t1 = Clock::now();
        state.PauseTiming();
        peakOverSize = std::max(peakOverSize, g_heapPeak.load() - base);
        const auto c0 = Clock::now();
        for (int k = 0; k < kCopies; ++k) {
            std::memcpy(to.data(), bytes.data(), bytes.size());
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        const auto c1 = Clock::now();
        pumpTime += t1 - t0;
        copyTime += (c1 - c0) / kCopies;
        state.ResumeTiming();
    }
    const double taken = static_cast<double>(state.iterations()) * static_cast<double>(bytes.size());
    const double pumpNs = std::chrono::duration<double, std::nano>(pumpTime).count() / taken;
    const double copyNs = std::chrono::duration<double, std::nano>(copyTime).count() / taken;
    state.SetBytesProcessed(static_cast<int64_t>(taken));
    state.counters["frame_bytes"] = static_cast<double>(bytes.size());
    state.counters["ns_per_byte"] = pumpNs;
    state.counters["copy_ns_per_byte"] = copyNs;
    state.counters["x_copy"] = copyNs > 0 ? pumpNs / copyNs : 0;
    state.counters["pumps_per_iteration"] = static_cast<double>(pumps) / static_cast<double>(state.iterations());
    state.counters["peak_heap_bytes"] = static_cast<double>(peakOverSize);
    state.counters["peak_per_frame_byte"] = static_cast<double>(peakOverSize) / static_cast<double>(bytes.size());
}

void BM_Pump1000SmallFrames(benchmark::State& state) { RunPump(state, SmallFrames(1000), 1000); }
void BM_PumpOne1MiBFrameOfShortTexts(benchmark::State& state) {
    RunPump(state, BigFrame(native::WireCodec::kMaxFrameEntries), 1);
}
void BM_PumpOne1MiBFrameOfOneText(benchmark::State& state) { RunPump(state, BigFrame(1), 1); }

}  // namespace

BENCHMARK(BM_Pump1000SmallFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PumpOne1MiBFrameOfShortTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PumpOne1MiBFrameOfOneText)->Unit(benchmark::kMicrosecond);
