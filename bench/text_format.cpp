// The shared composite formatter against snprintf on the game's common forms.
//
// The BM_Format_* runs report x_limit against std::to_chars writing the same
// figures into one string (the grouping done by hand), and "allocs": heap
// allocations per call, the result's own included (a result as short as
// these fits in the string itself, so none is needed).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "Allocations.h"
#include "Limit.h"
#include "engine/text/Format.h"

namespace {

// The limits: the figures written by std::to_chars, then one string made.
std::string CountOfMaxLimit(int a, int b) {
    char buf[32];
    // Stopping the first number at 16 keeps the other half for the rest: a slash, a padding zero
    // and at most 11 characters of int, so neither conversion can run out of room.
    char* p = std::to_chars(buf, buf + 16, a).ptr;
    *p++ = '/';
    // D2 pads to two digits: 7 becomes "07", while 10 and above already have both. The callers
    // pass b & 63, so b is never negative here.
    if (b >= 0 && b < 10) *p++ = '0';
    p = std::to_chars(p, buf + sizeof buf, b).ptr;
    return std::string(buf, p);
}

std::string GroupedLimit(int a) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, a).ptr;
    char buf[32];
    char* p = buf;
    const char* d = digits;
    // The sign goes out first so that n counts digits alone; counted in, it would turn -123456
    // into "-,123,456".
    if (*d == '-') *p++ = *d++;
    const int n = static_cast<int>(end - d);
    for (int i = 0; i < n; ++i) {
        // A comma goes wherever a multiple of three digits is left. For 1234567, n is 7 and commas
        // come before i = 1 and i = 4, giving "1,234,567"; i > 0 stops a leading comma when n is
        // 3, 6 or 9.
        if (i > 0 && (n - i) % 3 == 0) *p++ = ',';
        *p++ = d[i];
    }
    return std::string(buf, p);
}

std::string FloatLimit(float f) {
    char buf[48];
    // Seven significant digits hide the tail that widening to double exposes, so 0.1f gives "0.1".
    const char* end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f), std::chars_format::general, 7).ptr;
    // to_chars writes no terminator, so the length has to come from the end pointer.
    return std::string(buf, static_cast<size_t>(end - buf));
}

void BM_Format_CountOfMax(benchmark::State& state) {
    int a = 0;
    for (auto _ : state) {
        // The masks bound the figures to 0..1023 and 0..63 however long the loop runs: a = 70
        // gives "70/06", and the longest result has seven characters.
        std::string s = engine::Format("{0}/{1:D2}", a & 1023, a & 63);
        benchmark::DoNotOptimize(s);
        ++a;
    }
    // Both sides hold a by reference and advance it, so the figures go on from where the timed
    // loop stopped instead of being one constant.
    tzbench::ReportLimit(
        state,
        [&a] {
            std::string s = engine::Format("{0}/{1:D2}", a & 1023, a & 63);
            benchmark::DoNotOptimize(s);
            ++a;
        },
        [&a] {
            std::string s = CountOfMaxLimit(a & 1023, a & 63);
            benchmark::DoNotOptimize(s);
            ++a;
        });
    state.counters["allocs"] = tzbench::AllocationsPerCall([&a] { benchmark::DoNotOptimize(engine::Format("{0}/{1:D2}", a & 1023, a & 63)); ++a; });
}
BENCHMARK(BM_Format_CountOfMax);

void BM_Snprintf_CountOfMax(benchmark::State& state) {
    int a = 0;
    char buf[64];
    for (auto _ : state) {
        // The result is at most seven characters, so nothing is cut off and n is the exact length
        // to copy.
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
    tzbench::ReportLimit(
        state,
        [&a] {
            std::string s = engine::Format("{0:N0}", a);
            benchmark::DoNotOptimize(s);
            a += 7919;
        },
        [&a] {
            std::string s = GroupedLimit(a);
            benchmark::DoNotOptimize(s);
            a += 7919;
        });
    state.counters["allocs"] = tzbench::AllocationsPerCall([&a] { benchmark::DoNotOptimize(engine::Format("{0:N0}", a += 7919)); });
}
BENCHMARK(BM_Format_Grouped);

void BM_Snprintf_Grouped(benchmark::State& state) {
    // snprintf has no invariant grouping; group by hand as a caller would.
    int a = 1234567;
    char buf[32];
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%d", a);
        std::string s;
        // An int has at most ten digits and so three commas; n + 4 covers them and the string
        // never grows in the loop.
        s.reserve(static_cast<size_t>(n) + 4);
        const int start = buf[0] == '-' ? 1 : 0;
        if (start) s.push_back('-');
        for (int i = start; i < n; ++i) {
            // n and i both count the sign, so n - i is still the number of digits left.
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
    tzbench::ReportLimit(
        state,
        [&f] {
            std::string s = engine::Format("{0}", f);
            benchmark::DoNotOptimize(s);
            f += 0.37f;
            // Starting again past one million keeps the integer part within seven digits, so the
            // text doesn't move to exponent form.
            if (f > 1e6f) f = 0.1f;
        },
        [&f] {
            std::string s = FloatLimit(f);
            benchmark::DoNotOptimize(s);
            f += 0.37f;
            if (f > 1e6f) f = 0.1f;
        });
    state.counters["allocs"] = tzbench::AllocationsPerCall([&f] { benchmark::DoNotOptimize(engine::Format("{0}", f += 0.37f)); });
}
BENCHMARK(BM_Format_Float);

void BM_Snprintf_Float(benchmark::State& state) {
    float f = 0.1f;
    char buf[48];
    for (auto _ : state) {
        // Same precision and general form as FloatLimit.
        const int n = std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
        std::string s(buf, static_cast<size_t>(n));
        benchmark::DoNotOptimize(s);
        f += 0.37f;
    }
}
BENCHMARK(BM_Snprintf_Float);

}  // namespace
