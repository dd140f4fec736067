#pragma once
// The most heap a piece of code holds at once, for tests of what reading a
// hostile file costs. Include it in ONE source file of a test program: it
// replaces the program's operator new and delete with ones that count, on
// the measuring thread only, the bytes they hand out (over-aligned
// allocations are left to the library and not counted).
//
//   const std::size_t peak = tztest::HeapPeakOf([&] { Parse(bytes); });
//   EXPECT_LE(peak, 4 * bytes.size());
#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace tztest {

struct HeapMeter {
    bool on = false;
    long long now = 0;
    long long peak = 0;
};
inline thread_local HeapMeter t_heapMeter;

// Bytes above what was held when f began, at the most.
template <class F>
std::size_t HeapPeakOf(F&& f) {
    HeapMeter& m = t_heapMeter;
    m = HeapMeter{true, 0, 0};
    f();
    m.on = false;
    return static_cast<std::size_t>(m.peak);
}

}  // namespace tztest

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    tztest::HeapMeter& m = tztest::t_heapMeter;
    if (m.on) {
        m.now += static_cast<long long>(malloc_usable_size(p));
        if (m.now > m.peak) m.peak = m.now;
    }
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* p) noexcept {
    if (!p) return;
    tztest::HeapMeter& m = tztest::t_heapMeter;
    if (m.on) m.now -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
