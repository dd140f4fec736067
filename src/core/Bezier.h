#pragma once
// Cubic Bezier curves.
#include "engine/Mathf.h"
#include "engine/Vector3.h"

struct Bezier {
    // The point at t (limited to 0..1) of the curve with control points p0..p3.
    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                    const engine::Vector3& p3, float t) {
        t = engine::Mathf::Clamp01(t);
        const float u = 1.0f - t;
        return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
    }
    // The curve's derivative at t (limited to 0..1).
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, const engine::Vector3& p3, float t) {
        t = engine::Mathf::Clamp01(t);
        const float u = 1.0f - t;
        return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
    }
};
