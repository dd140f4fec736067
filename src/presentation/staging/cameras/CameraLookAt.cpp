/*
 * Sets the lens once per enable and turns the object in LateUpdate, after the frame's Update
 * calls.
 */
#include "presentation/staging/cameras/CameraLookAt.h"

#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"

void CameraLookAt::OnEnable() {
    engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("CameraLookAt: camera not found!");
        return;
    }
    camera->fieldOfView = FIELD_OF_VIEW;
}

void CameraLookAt::LateUpdate() {
    // Without a target the last rotation stays. A missing camera component does not stop the
    // turning.
    if (!m_CameraLookTarget) return;
    const engine::Vector3 direction = m_CameraLookTarget->position() - transform()->position();
    transform()->SetRotation(engine::Quaternion::LookRotation(direction));
}
