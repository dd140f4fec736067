/*
 * Composes transforms into matrices, applies them to points and directions, and inverts them. TRS
 * is the one place where rotation, position and scale become elements; Translate, Rotate and Scale
 * call it with neutral values for the other parts. Nearly all element access goes through the
 * (row, column) operators, which hide the column order of the storage. Determinant and inverse
 * share the same set of 2x2 minors, computed in double and narrowed to float only in the results.
 */
#pragma once
// engine::Matrix4x4: a 4x4 float matrix for points and directions written as
// column vectors (v' = M * v), as transforms, bind poses and mesh combining
// use them. Element mRC is row R, column C; the storage is column by column.
#include <cmath>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // Column-major: m[c * 4 + r].
    float m[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    constexpr Matrix4x4() = default;
    // Four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    // For example, (1, 3), the y translation, is m[3 * 4 + 1] = m[13].
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        // Each inner brace becomes a Vector4 column, not a row; the difference matters as soon as
        // a matrix written this way is not symmetric.
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    }
    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        // The element formulas below hold only for a unit quaternion; any other length would leak
        // into the result as extra scale and skew.
        const Quaternion q = rotation.Normalized();
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Matrix4x4 r;
        // Scaling comes first, so each scale component multiplies a whole column of the rotation.
        // A quarter turn about z has zz = wz = 0.5, so with scale.x = 2 column 0 becomes (0, 2,
        // 0): the x axis turned onto y and doubled.
        r(0, 0) = (1.0f - 2.0f * (yy + zz)) * scale.x;
        r(1, 0) = (2.0f * (xy + wz)) * scale.x;
        r(2, 0) = (2.0f * (xz - wy)) * scale.x;
        r(0, 1) = (2.0f * (xy - wz)) * scale.y;
        r(1, 1) = (1.0f - 2.0f * (xx + zz)) * scale.y;
        r(2, 1) = (2.0f * (yz + wx)) * scale.y;
        r(0, 2) = (2.0f * (xz + wy)) * scale.z;
        r(1, 2) = (2.0f * (yz - wx)) * scale.z;
        r(2, 2) = (1.0f - 2.0f * (xx + yy)) * scale.z;
        r(0, 3) = position.x;
        r(1, 3) = position.y;
        r(2, 3) = position.z;
        // With the bottom row at (0, 0, 0, 1), w stays 1 for points, so MultiplyPoint and
        // MultiplyPoint3x4 agree on such a matrix.
        r(3, 3) = 1.0f;
        return r;
    }
    static Matrix4x4 Translate(const Vector3& v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }
    static Matrix4x4 Scale(const Vector3& s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }

    // The right-hand matrix acts first: (a * b) * v equals a * (b * v) up to rounding, so a
    // parent's matrix goes on the left of its child's. The sums go to a separate matrix because
    // each one still needs the unchanged elements of both operands.
    constexpr Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0.0f;
                for (int k = 0; k < 4; ++k) s += (*this)(row, k) * b(k, c);
                r(row, c) = s;
            }
        return r;
    }
    constexpr Vector4 operator*(const Vector4& v) const {
        return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z + (*this)(0, 3) * v.w,
                (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z + (*this)(1, 3) * v.w,
                (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z + (*this)(2, 3) * v.w,
                (*this)(3, 0) * v.x + (*this)(3, 1) * v.y + (*this)(3, 2) * v.z + (*this)(3, 3) * v.w};
    }
    // Exact comparison: 0 equals -0, and a matrix holding a NaN is not even equal to itself. Use
    // Approximately for computed matrices.
    constexpr bool operator==(const Matrix4x4& o) const {
        for (int i = 0; i < 16; ++i)
            if (m[i] != o.m[i]) return false;
        return true;
    }
    constexpr bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

    // A column is four neighbouring floats, while a row has to be gathered in steps of four.
    constexpr Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    constexpr Vector4 GetRow(int r) const { return {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)}; }

    // The point (w = 1) times the matrix, divided by the result's w.
    Vector3 MultiplyPoint(const Vector3& p) const {
        Vector4 v = *this * Vector4(p.x, p.y, p.z, 1.0f);
        // The result's w must not be zero. It is 1 for matrices from TRS and differs only when the
        // bottom row does, as in a perspective projection.
        const float w = 1.0f / v.w;
        return {v.x * w, v.y * w, v.z * w};
    }
    // The point times the upper 3x4 part (no projective division).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {(*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3),
                (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3),
                (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3)};
    }
    // The direction times the upper-left 3x3 part (no translation).
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z,
                (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z,
                (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z};
    }

    constexpr Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 4; ++c) r(c, row) = (*this)(row, c);
        return r;
    }
    // The inverse; the zero matrix when the matrix cannot be inverted.
    Matrix4x4 inverse() const { return Inverse(*this); }
    static Matrix4x4 Inverse(const Matrix4x4& a);
    float determinant() const;

    // Every element within the tolerance of the other's.
    static bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
        // The tolerance is absolute, not relative. Floats near 1000 lie about 6e-5 apart, so at
        // that size the default accepts only equal elements.
        for (int i = 0; i < 16; ++i)
            if (std::fabs(a.m[i] - b.m[i]) > tolerance) return false;
        return true;
    }
};

// Cofactor expansion in double precision (bind poses and normal matrices are
// built from it, so it should not lose much on near-singular scales): the 2x2
// minors of the upper two rows (s) and of the lower two rows (c).
namespace detail {
// The digits 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in both the s and the c
// group. A product of two floats fits a double exactly, so each minor is rounded only in its
// subtraction.
struct Minors {
    double s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
    explicit Minors(const Matrix4x4& a)
        : s0(double(a(0, 0)) * a(1, 1) - double(a(1, 0)) * a(0, 1)),
          s1(double(a(0, 0)) * a(1, 2) - double(a(1, 0)) * a(0, 2)),
          s2(double(a(0, 0)) * a(1, 3) - double(a(1, 0)) * a(0, 3)),
          s3(double(a(0, 1)) * a(1, 2) - double(a(1, 1)) * a(0, 2)),
          s4(double(a(0, 1)) * a(1, 3) - double(a(1, 1)) * a(0, 3)),
          s5(double(a(0, 2)) * a(1, 3) - double(a(1, 2)) * a(0, 3)),
          c0(double(a(2, 0)) * a(3, 1) - double(a(3, 0)) * a(2, 1)),
          c1(double(a(2, 0)) * a(3, 2) - double(a(3, 0)) * a(2, 2)),
          c2(double(a(2, 0)) * a(3, 3) - double(a(3, 0)) * a(2, 3)),
          c3(double(a(2, 1)) * a(3, 2) - double(a(3, 1)) * a(2, 2)),
          c4(double(a(2, 1)) * a(3, 3) - double(a(3, 1)) * a(2, 3)),
          c5(double(a(2, 2)) * a(3, 3) - double(a(3, 2)) * a(2, 3)) {}
    // Every upper minor is paired with the lower minor of the two remaining columns, such as s0
    // (columns 0 and 1) with c5 (columns 2 and 3). For the diagonal 2, 3, 4, 1 only s0 = 6 and c5
    // = 4 are nonzero, which gives 24.
    double determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};
}  // namespace detail

// The narrowing can turn a tiny value into 0: a uniform scale of 1e-16 has the determinant 1e-48,
// below the float range, yet Inverse still works on it. Do not use a zero here as the test for
// invertibility.
inline float Matrix4x4::determinant() const { return static_cast<float>(detail::Minors(*this).determinant()); }

inline Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& a) {
    const detail::Minors m(a);
    const double s0 = m.s0, s1 = m.s1, s2 = m.s2, s3 = m.s3, s4 = m.s4, s5 = m.s5;
    const double c0 = m.c0, c1 = m.c1, c2 = m.c2, c3 = m.c3, c4 = m.c4, c5 = m.c5;
    const double det = m.determinant();
    // Only an exact zero counts as singular, so small scales still invert: 0.001 on each axis
    // gives a determinant near 1e-9. The second test catches infinite or NaN elements.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    const double k = 1.0 / det;
    Matrix4x4 r;
    // Each element is the cofactor of the mirrored position divided by the determinant. Result
    // columns 0 and 1 use the c minors, columns 2 and 3 the s minors. For the diagonal 2, 3, 4, 1
    // this first element is 3 * 4 / 24 = 0.5.
    r(0, 0) = static_cast<float>((a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k);
    r(0, 1) = static_cast<float>((-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k);
    r(0, 2) = static_cast<float>((a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k);
    r(0, 3) = static_cast<float>((-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k);
    r(1, 0) = static_cast<float>((-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k);
    r(1, 1) = static_cast<float>((a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k);
    r(1, 2) = static_cast<float>((-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k);
    r(1, 3) = static_cast<float>((a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k);
    r(2, 0) = static_cast<float>((a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k);
    r(2, 1) = static_cast<float>((-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k);
    r(2, 2) = static_cast<float>((a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k);
    r(2, 3) = static_cast<float>((-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k);
    r(3, 0) = static_cast<float>((-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k);
    r(3, 1) = static_cast<float>((a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k);
    r(3, 2) = static_cast<float>((-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k);
    r(3, 3) = static_cast<float>((a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k);
    return r;
}

}  // namespace engine
