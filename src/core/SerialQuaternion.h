#pragma once
// A rotation as it is stored inside world and tutorial data assets; the empty
// record is the identity rotation.
#include "engine/Quaternion.h"

class SerialQuaternion {
public:
    SerialQuaternion() = default;
    SerialQuaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    SerialQuaternion(const engine::Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}  // NOLINT: implicit on purpose

    operator engine::Quaternion() const { return {x, y, z, w}; }  // NOLINT: implicit on purpose

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};
