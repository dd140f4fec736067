#pragma once
// Small float helpers shared by the engine's math types.
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // True when a and b are equal up to a small relative tolerance
    // (1e-6 of the larger magnitude, at least 8 times the smallest float).
    static bool Approximately(float a, float b) {
        float tol = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
        return std::fabs(b - a) < tol;
    }
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Fraction of the way v lies from a to b, clamped to 0..1 (0 when a == b).
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Angle in degrees brought into [0, 360).
    static float Repeat360(float degrees) {
        float r = std::fmod(degrees, 360.0f);
        if (r < 0.0f) r += 360.0f;
        if (r >= 360.0f) r -= 360.0f;
        return r;
    }
};

}  // namespace engine
