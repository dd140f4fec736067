#pragma once
// Cubic Hermite curves: a segment from p0 to p1 with tangents m0 and m1.
#include "engine/Mathf.h"
#include "engine/Vector3.h"

struct Hermite {
    // The point at t (limited to 0..1).
    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& m0,
                                    const engine::Vector3& m1, float t) {
        t = engine::Mathf::Clamp01(t);
        const float t2 = t * t, t3 = t2 * t;
        return (2.0f * t3 - 3.0f * t2 + 1.0f) * p0 + (3.0f * t2 - 2.0f * t3) * p1 + (t3 - 2.0f * t2 + t) * m0 +
               (t3 - t2) * m1;
    }
    // The derivative at t (limited to 0..1).
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& m0, const engine::Vector3& m1, float t) {
        t = engine::Mathf::Clamp01(t);
        const float t2 = t * t;
        return (6.0f * t2 - 6.0f * t) * p0 + (6.0f * t - 6.0f * t2) * p1 + (3.0f * t2 - 4.0f * t + 1.0f) * m0 +
               (3.0f * t2 - 2.0f * t) * m1;
    }
};
