/*
 * Returns vectors with one coordinate replaced, leaving the caller's vector as it was because it
 * is passed by value, and measures distances from x and z.
 */
#pragma once
// Shortcuts on 3D vectors.
#include <cmath>

#include "engine/Vector3.h"

struct Vector3Extension {
    static engine::Vector3 ChangeX(engine::Vector3 v, float x) {
        v.x = x;
        return v;
    }
    static engine::Vector3 ChangeY(engine::Vector3 v, float y) {
        v.y = y;
        return v;
    }
    static engine::Vector3 ChangeZ(engine::Vector3 v, float z) {
        v.z = z;
        return v;
    }
    // Distance on the ground plane; height ignored.
    static float DistanceXZ(const engine::Vector3& a, const engine::Vector3& b) {
        // Points (0, 9, 0) and (3, 0, 4) are 5 apart.
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }
};
