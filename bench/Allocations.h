#pragma once
// Counts the heap allocations of the benchmark program: include it in the
// one source file of a program, then
//   state.counters["allocs"] = tzbench::AllocationsPerCall([&] { Path(); });
#include <cstddef>
#include <cstdlib>
#include <new>

namespace tzbench {
inline long long g_allocations = 0;

template <class F>
double AllocationsPerCall(F&& f, int calls = 1000) {
    const long long before = g_allocations;
    for (int i = 0; i < calls; ++i) f();
    return static_cast<double>(g_allocations - before) / calls;
}
}  // namespace tzbench

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    ++tzbench::g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
