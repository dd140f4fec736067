/*
 * A plain value type whose operators return new vectors and whose compound forms change the object
 * in place. Length-based helpers build on Magnitude or SqrMagnitude, and interpolation comes in
 * clamped and unclamped forms.
 */
#pragma once
// Two-component float vector.
#include <cmath>

#include "engine/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: s must be non-zero for a finite result.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Exact component equality (use Approximately for tolerant checks).
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, so it suits comparisons against a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; zero for a (near) zero vector.
    Vector2 Normalized() const {
        // The length limit keeps the division away from zero and from tiny lengths with unreliable
        // directions.
        float m = Magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    // t is held to 0..1, so the result never runs past an end: t = 2 gives the result for t = 1.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // t outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Multiplies per component; use Dot for the scalar product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Compares squared distance with squared tolerance to avoid a root. The test is strict, so a
    // tolerance of 0 fails even for equal vectors.
    static bool Approximately(const Vector2& a, const Vector2& b, float tolerance = 1e-5f) {
        return (a - b).SqrMagnitude() < tolerance * tolerance;
    }
};

// Allows the scalar on the left, as in 2.0f * v.
constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

}  // namespace engine
