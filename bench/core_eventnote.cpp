// The event bus against calling the same handlers directly.
//
// BM_EventNoteInvoke and BM_EventNoteInvokeInt report x_limit: one raise of a
// key with n handlers against a loop over n std::function handlers calling
// the same member functions.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "Limit.h"

#include "core/EventNote.h"
#include "engine/App.h"

namespace {

// The handlers' targets: each call leaves a mark in a counter, so there is a memory write to
// measure. Handlers are bound to an element's address, so a vector of these must keep its size
// once they are made.
struct Listener {
    int hits = 0;
    int sum = 0;
    void OnNote() { ++hits; }
    void OnValue(int v) { sum += v; }
};

// A key as the bus's callers name theirs (an EventKeys constant).
constexpr EventKey kKey = "BENCH_KEY";

// The limits: the same handlers as a plain list of std::function.
std::vector<std::function<void()>> NoteFunctions(std::vector<Listener>& listeners) {
    std::vector<std::function<void()>> out;
    // Each function keeps a bare pointer into `listeners`, so that vector must outlive the
    // returned list and must not reallocate.
    for (Listener& l : listeners) out.emplace_back([p = &l] { p->OnNote(); });
    return out;
}
std::vector<std::function<void(int)>> ValueFunctions(std::vector<Listener>& listeners) {
    std::vector<std::function<void(int)>> out;
    for (Listener& l : listeners) out.emplace_back([p = &l](int v) { p->OnValue(v); });
    return out;
}

void BM_EventNoteInvoke(benchmark::State& state) {
    engine::App::ResetWorld();
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (Listener& l : listeners) EventNote::Add(kKey, EventNote::Message<>(&l, &Listener::OnNote));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventNote::Invoke(kKey));
        // Makes the compiler treat memory as read and written here, so the handlers' counter
        // writes cannot be merged across raises.
        benchmark::ClobberMemory();
    }
    // One raise counts as n items, so the rate is per handler call: 1,000 iterations with 100
    // handlers give 100,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Built after the timed loop and over the same listeners, so both sides of the limit update
    // the same counters.
    const auto functions = NoteFunctions(listeners);
    tzbench::ReportLimit(
        state,
        [] {
            benchmark::DoNotOptimize(EventNote::Invoke(kKey));
            benchmark::ClobberMemory();
        },
        [&functions] {
            for (const auto& f : functions) f();
            benchmark::ClobberMemory();
        });
    // Runs while `listeners` is still in scope, since the handlers added above point into it.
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
    const auto functions = ValueFunctions(listeners);
    // Both sides advance the one `value` by reference, so the argument keeps changing from call to
    // call.
    tzbench::ReportLimit(
        state,
        [&value] {
            benchmark::DoNotOptimize(EventNote::Invoke(kKey, ++value));
            benchmark::ClobberMemory();
        },
        [&functions, &value] {
            // Advanced once per pass, not per handler: all n functions get the same number, as in
            // a single raise.
            ++value;
            for (const auto& f : functions) f(value);
            benchmark::ClobberMemory();
        });
    engine::App::ResetWorld();
}

// The handlers called with neither the bus nor std::function between, so the compiler sees the
// whole loop and may inline it.
void BM_DirectCall(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (Listener& l : listeners) l.OnNote();
        benchmark::ClobberMemory();
    }
    // Hands the buffer's address out, so the final counts are treated as used.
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

// Bus and direct runs take the same handler counts, so their rows can be compared pair by pair.
BENCHMARK(BM_EventNoteInvoke)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_DirectCall)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_EventNoteInvokeInt)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_DirectCallInt)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
