#pragma once
// Rotation quaternion (x, y, z, w). Euler angles are in degrees and compose
// as: first around z, then around x, then around y (left-handed, y up).
#include <cmath>
#include <limits>

#include "engine/Mathf.h"
#include "engine/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Hamilton product: (a * b) rotates by b first, then by a.
    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y,
                w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w,
                w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Quaternion& operator*=(const Quaternion& b) { return *this = *this * b; }
    // Rotates a vector.
    constexpr Vector3 operator*(const Vector3& v) const {
        // t = 2 * cross(q.xyz, v); v' = v + w * t + cross(q.xyz, t)
        Vector3 q(x, y, z);
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    // Exact component equality (use Approximately for tolerant checks).
    constexpr bool operator==(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    constexpr bool operator!=(const Quaternion& o) const { return !(*this == o); }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
    Quaternion Normalized() const {
        float m = Magnitude();
        return m > 1e-6f ? Quaternion(x / m, y / m, z / m, w / m) : identity();
    }
    void Normalize() { *this = Normalized(); }
    // The inverse rotation (conjugate divided by the squared length).
    static Quaternion Inverse(const Quaternion& q) {
        float n = Dot(q, q);
        if (n <= 0.0f) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }

    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        Vector3 a = axis.Normalized();
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    static Quaternion Euler(float ex, float ey, float ez) {
        float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f, hz = ez * Mathf::Deg2Rad * 0.5f;
        Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
        Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
        Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
        return qy * qx * qz;
    }
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const {
        Quaternion q = Normalized();
        float m12 = 2.0f * (q.y * q.z - q.w * q.x);
        float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
        float ax, ay, az;
        if (std::fabs(sx) < 0.99999f) {
            ax = std::asin(sx);
            ay = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
            az = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
        } else {
            // Looking straight up or down: the y and z turns share one axis; put it all on y.
            ax = sx > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
            float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
            float m01 = 2.0f * (q.x * q.y - q.w * q.z);
            ay = sx > 0.0f ? std::atan2(m01, m00) : std::atan2(-m01, m00);
            az = 0.0f;
        }
        return {Mathf::Repeat360(ax * Mathf::Rad2Deg), Mathf::Repeat360(ay * Mathf::Rad2Deg),
                Mathf::Repeat360(az * Mathf::Rad2Deg)};
    }

    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b) {
        float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
        return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
    }
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
        float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;  // take the short way round
        Quaternion r(a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
                     a.w + (b.w * s - a.w) * t);
        return r.Normalized();
    }
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
        Quaternion qa = a.Normalized(), qb = b.Normalized();
        float d = Dot(qa, qb);
        if (d < 0.0f) {
            qb = {-qb.x, -qb.y, -qb.z, -qb.w};
            d = -d;
        }
        if (d > 0.9995f) return LerpUnclamped(qa, qb, t);
        float th = std::acos(d);
        float s = std::sin(th);
        float wa = std::sin((1.0f - t) * th) / s, wb = std::sin(t * th) / s;
        return {qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb, qa.w * wa + qb.w * wb};
    }
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Rotation whose forward (z) axis points along `forward`, with y as close to `up` as possible.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up()) {
        if (forward.y == 0.0f && up == Vector3::up()) {
            // A level direction under the world's up (where walkers face): a
            // turn about y, halfway between z and the direction, signed as
            // the matrix form below signs it.
            const float m = std::sqrt(forward.x * forward.x + forward.z * forward.z);
            if (!(m > 1e-5f)) return identity();
            const float w = m + forward.z;
            const float n = std::sqrt(forward.x * forward.x + w * w);
            if (n > 0.0f && n < std::numeric_limits<float>::infinity()) {
                const float flip = (2.0f * forward.z + m > 0.0f || forward.x >= 0.0f) ? 1.0f : -1.0f;
                return {0.0f, flip * forward.x / n, 0.0f, flip * w / n};
            }
        }
        Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() == 0.0f) return identity();
        Vector3 r = Vector3::Cross(up, f).Normalized();
        if (r.SqrMagnitude() == 0.0f) r = Vector3::Cross(Vector3::up(), f).Normalized();
        if (r.SqrMagnitude() == 0.0f) r = Vector3::right();
        Vector3 u = Vector3::Cross(f, r);
        // Rotation matrix with columns r, u, f to quaternion.
        float m00 = r.x, m01 = u.x, m02 = f.x;
        float m10 = r.y, m11 = u.y, m12 = f.y;
        float m20 = r.z, m21 = u.z, m22 = f.z;
        float tr = m00 + m11 + m22;
        Quaternion q;
        if (tr > 0.0f) {
            float s = std::sqrt(tr + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.Normalized();
    }
    // True when both describe the same rotation up to a small tolerance.
    static bool Approximately(const Quaternion& a, const Quaternion& b, float toleranceDegrees = 1e-2f) {
        return Angle(a, b) < toleranceDegrees;
    }
};

}  // namespace engine
