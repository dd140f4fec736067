// The event bus against calling the same handlers directly.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/EventNote.h"
#include "engine/App.h"

namespace {

struct Listener {
    int hits = 0;
    int sum = 0;
    void OnNote() { ++hits; }
    void OnValue(int v) { sum += v; }
};

constexpr std::string_view kKey = "BENCH_KEY";

void BM_EventNoteInvoke(benchmark::State& state) {
    engine::App::ResetWorld();
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (Listener& l : listeners) EventNote::Add(kKey, EventNote::Message<>(&l, &Listener::OnNote));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventNote::Invoke(kKey));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::App::ResetWorld();
}

void BM_EventNoteInvokeInt(benchmark::State& state) {
    engine::App::ResetWorld();
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (Listener& l : listeners) EventNote::Add(kKey, EventNote::Message<int>(&l, &Listener::OnValue));
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventNote::Invoke(kKey, ++value));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::App::ResetWorld();
}

void BM_DirectCall(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (Listener& l : listeners) l.OnNote();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DirectCallInt(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (Listener& l : listeners) l.OnValue(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_EventNoteInvoke)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_DirectCall)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_EventNoteInvokeInt)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_DirectCallInt)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
