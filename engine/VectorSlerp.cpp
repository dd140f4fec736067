/*
 * Interpolates direction and length separately, then multiplies them; Slerp only clamps t first.
 * Halfway from (2, 0, 0) to (0, 4, 0) the length is 3 and the angle 45 degrees, about (2.12, 2.12,
 * 0).
 */
#include "engine/VectorSlerp.h"

#include <cmath>

#include "engine/Mathf.h"

namespace engine {

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float ma = a.Magnitude(), mb = b.Magnitude();
    // A near zero vector has no usable direction.
    if (ma < 1e-5f || mb < 1e-5f) return Vector3::LerpUnclamped(a, b, t);
    const Vector3 da = a / ma, db = b / mb;
    const float dot = Mathf::Clamp(Vector3::Dot(da, db), -1.0f, 1.0f);
    const float length = ma + (mb - ma) * t;
    // For nearly parallel directions `across` would be almost zero, so a normalized straight blend
    // replaces the arc.
    if (dot > 0.9995f) return Vector3::LerpUnclamped(da, db, t).Normalized() * length;
    Vector3 across = db - da * dot;
    // Opposite directions: any axis perpendicular to a will do.
    if (across.SqrMagnitude() < 1e-10f) across = Vector3::Cross(da, std::fabs(da.x) < 0.9f ? Vector3::right() : Vector3::up());
    across = across.Normalized();
    const float angle = std::acos(dot) * t;
    return (da * std::cos(angle) + across * std::sin(angle)) * length;
}

}  // namespace engine
