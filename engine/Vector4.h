/*
 * Holds four floats with exact comparison and no arithmetic.
 */
#pragma once
// Four-component float vector (shader vector properties).
namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Two arguments are enough; z and w then become 0.
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}

    // Compares without tolerance, so rounding differences count, and a NaN component makes a
    // vector unequal to itself.
    constexpr bool operator==(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    constexpr bool operator!=(const Vector4& o) const { return !(*this == o); }
};

}  // namespace engine
