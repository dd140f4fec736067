#pragma once
// A 3D vector as it is stored inside world and tutorial data assets.
#include "engine/Vector3.h"

class SerialVector3 {
public:
    SerialVector3() = default;
    SerialVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    SerialVector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit on purpose

    explicit operator engine::Vector3() const { return {x, y, z}; }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
