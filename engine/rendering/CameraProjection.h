#pragma once
// Where a world point falls in a camera's picture: viewport coordinates, (0, 0)
// at the bottom-left and (1, 1) at the top-right of the picture, z the distance
// in front of the camera along its view axis (negative behind it). The camera
// looks along its object's forward axis with its vertical field of view, over
// the screen's aspect ratio; an orthographic camera sees its size above and
// below the centre at every distance.
#include "engine/Vector3.h"

namespace engine {

class Camera;

Vector3 WorldToViewportPoint(const Camera& camera, const Vector3& world);

}  // namespace engine
