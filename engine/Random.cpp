/*
 * Draws pseudo-random integers, floats and points from one process-wide four-word state, and
 * computes repeatable 2-D noise beside it. The draws go through Next(), which steps the state held
 * in Current(), so each one shifts the results of those after it. The noise reads a separate table
 * shuffled from its own local state and leaves the shared sequence alone. Nothing here locks the
 * shared state.
 */
#include "engine/Random.h"

#include <array>
#include <cmath>

#include "engine/App.h"

namespace engine {
namespace {

// Adding 1 keeps the state from being all zero: seed 0 gives s0 = 0 but s1 = 1.
Random::State SeedState(int32_t seed) {
    Random::State s;
    s.s0 = static_cast<uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    static Random::State state = [] {
        // Registered once, on first use. The callback calls Current() again, so it must not run
        // until this initializer has finished.
        App::RegisterReset([] { Random::InitState(Random::kDefaultSeed); });
        return SeedState(Random::kDefaultSeed);
    }();
    return state;
}

// Shifts the words down and mixes the oldest into the newest. An all-zero state would yield 0
// forever.
uint32_t NextIn(Random::State& s) {
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

uint32_t Next() { return NextIn(Current()); }

// ---- gradient noise ----

// A fixed permutation of 0..255, doubled; built once from its own generator.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> perm = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        Random::State s = SeedState(0x5EED);
        // Fisher-Yates shuffle; changing the seed or the draw order changes the whole noise
        // pattern.
        for (int i = 255; i > 0; --i) {
            const uint32_t j = NextIn(s) % static_cast<uint32_t>(i + 1);
            std::swap(p[static_cast<size_t>(i)], p[j]);
        }
        std::array<uint8_t, 512> doubled{};
        // PerlinNoise indexes up to 255 + 255 + 1 = 511, so the second copy saves wrapping each
        // sum.
        for (size_t i = 0; i < 512; ++i) doubled[i] = p[i & 255];
        return doubled;
    }();
    return perm;
}

// The slope is zero at 0 and 1, so neighbouring cells join smoothly.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float Lerp(float a, float b, float t) { return a + t * (b - a); }

float Grad(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

// Integer cell of a coordinate (wrapped to the 256-cell period) and the offset in it.
void Cell(float v, int& cell, float& offset) {
    // The negated test also catches NaN, which would otherwise reach the integer cast.
    if (!(std::fabs(v) < 1e9f)) {
        cell = 0;
        offset = 0.0f;
        return;
    }
    const double f = std::floor(static_cast<double>(v));
    // The mask wraps negatives too: -0.25 floors to -1, giving cell 255 and offset 0.75.
    cell = static_cast<int>(static_cast<int64_t>(f) & 255);
    offset = static_cast<float>(static_cast<double>(v) - f);
}

}  // namespace

void Random::InitState(int32_t seed) { Current() = SeedState(seed); }

Random::State Random::GetState() { return Current(); }

void Random::SetState(const State& state) {
    if (state == State{}) {
        Current() = SeedState(kDefaultSeed);
        return;
    }
    Current() = state;
}

int32_t Random::Range(int32_t min, int32_t max) {
    // An empty range consumes no draw.
    if (min >= max) return min;
    // 64-bit because the span can exceed int32_t. Range(-2, 3) has span 5; a draw of 13 gives
    // offset 3, hence 1.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    const uint64_t offset = static_cast<uint64_t>(Next()) % span;
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::value() {
    // The 23 bits kept fit a float exactly, and dividing by the largest makes 1 reachable.
    constexpr uint32_t kMax = (1u << 23) - 1;
    return static_cast<float>(Next() >> 9) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) {
    if (min == max) return min;
    const float v = min + (max - min) * value();
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    // Rounding may step past a bound; lo and hi also allow reversed bounds.
    return v < lo ? lo : (v > hi ? hi : v);
}

Vector2 Random::insideUnitCircle() {
    // Rejection keeps the points uniform, but the number of draws used varies.
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 Random::onUnitSphere() {
    while (true) {
        const Vector3 p = insideUnitSphere();
        const float sq = p.x * p.x + p.y * p.y + p.z * p.z;
        // Too close to the centre to divide by the length reliably.
        if (sq < 1e-6f) continue;
        const float len = std::sqrt(sq);
        return {p.x / len, p.y / len, p.z / len};
    }
}

float Random::PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    int xi = 0;
    int yi = 0;
    float xf = 0.0f;
    float yf = 0.0f;
    Cell(x, xi, xf);
    Cell(y, yi, yf);
    const float u = Fade(xf);
    const float v = Fade(yf);
    const auto at = [&](int i) { return p[static_cast<size_t>(i)]; };
    const uint8_t aa = at(at(xi) + yi);
    const uint8_t ab = at(at(xi) + yi + 1);
    const uint8_t ba = at(at(xi + 1) + yi);
    const uint8_t bb = at(at(xi + 1) + yi + 1);
    const float n = Lerp(Lerp(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u),
                         Lerp(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u), v);
    // Maps about [-1, 1] to [0, 1]. At whole coordinates the offsets are 0, so n = 0 and the
    // result is 0.5.
    const float r = (n + 1.0f) * 0.5f;
    return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
}

}  // namespace engine
