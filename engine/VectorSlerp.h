#pragma once
// Spherical interpolation of vectors: the direction turns from a's toward
// b's along the great circle while the length goes linearly from |a| to |b|,
// so a point moved this way keeps its distance from the origin between two
// ends at the same distance (the straight line would cut inside).
#include "engine/Vector3.h"

namespace engine {

// t clamped to 0..1. A (near) zero end interpolates linearly; opposite
// directions turn about an axis perpendicular to a.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);

}  // namespace engine
