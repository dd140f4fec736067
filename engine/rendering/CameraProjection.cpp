/*
 * Brings a world point into the camera's own axes, then scales it to the viewport by orthographic
 * size or by depth and field of view.
 */
#include "engine/rendering/CameraProjection.h"

#include <cmath>

#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Screen.h"

namespace engine {

Vector3 WorldToViewportPoint(const Camera& camera, const Vector3& world) {
    const Transform* t = camera.transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float height = static_cast<float>(Screen::height());
    const float aspect = height > 0.0f ? static_cast<float>(Screen::width()) / height : 1.0f;
    if (camera.orthographic) {
        const float size = camera.orthographicSize;
        if (size <= 0.0f) return Vector3(0.5f, 0.5f, local.z);
        return Vector3(0.5f + 0.5f * local.x / (size * aspect), 0.5f + 0.5f * local.y / size, local.z);
    }
    const float halfTan = std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    // A point level with the camera would divide by zero, so it takes the centre.
    if (std::fabs(local.z) < 1e-6f || halfTan <= 0.0f) return Vector3(0.5f, 0.5f, local.z);
    const float x = local.x / (local.z * halfTan * aspect);
    // At 60 degrees halfTan is about 0.577: 10 ahead and 5.77 up gives y = 1, the top edge.
    const float y = local.y / (local.z * halfTan);
    return Vector3(0.5f + 0.5f * x, 0.5f + 0.5f * y, local.z);
}

}  // namespace engine
