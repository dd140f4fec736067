// The shared composite formatter against snprintf on the game's common forms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/text/Format.h"

namespace {

void BM_Format_CountOfMax(benchmark::State& state) {
    int a = 0;
    for (auto _ : state) {
        std::string s = engine::Format("{0}/{1:D2}", a & 1023, a & 63);
        benchmark::DoNotOptimize(s);
        ++a;
    }
}
BENCHMARK(BM_Format_CountOfMax);

void BM_Snprintf_CountOfMax(benchmark::State& state) {
    int a = 0;
    char buf[64];
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%d/%02d", a & 1023, a & 63);
        std::string s(buf, static_cast<size_t>(n));
        benchmark::DoNotOptimize(s);
        ++a;
    }
}
BENCHMARK(BM_Snprintf_CountOfMax);

void BM_Format_Grouped(benchmark::State& state) {
    int a = 1234567;
    for (auto _ : state) {
        std::string s = engine::Format("{0:N0}", a);
        benchmark::DoNotOptimize(s);
        a += 7919;
    }
}
BENCHMARK(BM_Format_Grouped);

void BM_Snprintf_Grouped(benchmark::State& state) {
    // snprintf has no invariant grouping; group by hand as a caller would.
    int a = 1234567;
    char buf[32];
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%d", a);
        std::string s;
        s.reserve(static_cast<size_t>(n) + 4);
        const int start = buf[0] == '-' ? 1 : 0;
        if (start) s.push_back('-');
        for (int i = start; i < n; ++i) {
            if (i > start && (n - i) % 3 == 0) s.push_back(',');
            s.push_back(buf[i]);
        }
        benchmark::DoNotOptimize(s);
        a += 7919;
    }
}
BENCHMARK(BM_Snprintf_Grouped);

void BM_Format_Float(benchmark::State& state) {
    float f = 0.1f;
    for (auto _ : state) {
        std::string s = engine::Format("{0}", f);
        benchmark::DoNotOptimize(s);
        f += 0.37f;
    }
}
BENCHMARK(BM_Format_Float);

void BM_Snprintf_Float(benchmark::State& state) {
    float f = 0.1f;
    char buf[48];
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
        std::string s(buf, static_cast<size_t>(n));
        benchmark::DoNotOptimize(s);
        f += 0.37f;
    }
}
BENCHMARK(BM_Snprintf_Float);

}  // namespace
