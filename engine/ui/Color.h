/*
 * A small constexpr value type, so colours can be compile-time constants. Channels are stored as
 * given, with no clamping to the range.
 */
#pragma once
// RGBA colour with float channels in 0..1.
#include "engine/Mathf.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Alpha starts at 1, so a default colour is opaque black, unlike clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The green and blue channels are 235/255 and 4/255.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    // From 0..255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // The float divisor keeps the fraction: 51 gives 0.2, where integer division would give 0.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Exact float comparison, so colours that differ by rounding are unequal.
    constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }
};

}  // namespace engine
