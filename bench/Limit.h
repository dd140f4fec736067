#pragma once
// A path's cost as a multiple of its limit, both measured in the same run.
//
// ReportLimit times the path and the limit in alternating rounds and keeps
// the best round of each, so a busy machine slows both alike and the figure
// that remains is the ratio: the counter "x_limit" (path / limit), beside
// "path_ns" and "limit_ns" (best time of one call of each).
//
//   for (auto _ : state) Path();
//   tzbench::ReportLimit(state, [&] { Path(); }, [&] { Limit(); });
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace tzbench {

template <class F>
double NsPerCall(F& f, std::int64_t calls) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    for (std::int64_t i = 0; i < calls; ++i) f();
    const auto end = clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(calls);
}

// Calls of f that take about `roundNs` together.
template <class F>
std::int64_t CallsPerRound(F& f, double roundNs) {
    std::int64_t calls = 1;
    for (;;) {
        const double ns = NsPerCall(f, calls) * static_cast<double>(calls);
        if (ns >= roundNs / 4 || calls >= (std::int64_t{1} << 30)) {
            const double each = ns / static_cast<double>(calls);
            return std::max<std::int64_t>(1, static_cast<std::int64_t>(roundNs / std::max(each, 1e-3)));
        }
        calls *= 4;
    }
}

template <class P, class L>
void ReportLimit(benchmark::State& state, P&& path, L&& limit, int rounds = 41, double roundNs = 3e5) {
    const std::int64_t pathCalls = CallsPerRound(path, roundNs);
    const std::int64_t limitCalls = CallsPerRound(limit, roundNs);
    double bestPath = 1e300;
    double bestLimit = 1e300;
    for (int r = 0; r < rounds; ++r) {
        bestPath = std::min(bestPath, NsPerCall(path, pathCalls));
        bestLimit = std::min(bestLimit, NsPerCall(limit, limitCalls));
    }
    state.counters["path_ns"] = bestPath;
    state.counters["limit_ns"] = bestLimit;
    state.counters["x_limit"] = bestLimit > 0 ? bestPath / bestLimit : 0.0;
}

// As ReportLimit, for a path that times itself: each call of `path` gives
// the nanoseconds of its timed part, so what it does after that part (such
// as freeing what it made) is left out of its figure.
template <class P, class L>
void ReportLimitTimed(benchmark::State& state, P&& path, L&& limit, int rounds = 41, double roundNs = 3e5) {
    const double first = path();
    const std::int64_t pathCalls =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(roundNs / std::max(first, 1e-3)));
    const std::int64_t limitCalls = CallsPerRound(limit, roundNs);
    double bestPath = 1e300;
    double bestLimit = 1e300;
    for (int r = 0; r < rounds; ++r) {
        double sum = 0;
        for (std::int64_t i = 0; i < pathCalls; ++i) sum += path();
        bestPath = std::min(bestPath, sum / static_cast<double>(pathCalls));
        bestLimit = std::min(bestLimit, NsPerCall(limit, limitCalls));
    }
    state.counters["path_ns"] = bestPath;
    state.counters["limit_ns"] = bestLimit;
    state.counters["x_limit"] = bestLimit > 0 ? bestPath / bestLimit : 0.0;
}

}  // namespace tzbench
