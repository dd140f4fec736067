/*
 * Places the field camera over its target and records the avatar's movement and the path progress
 * before it.
 */
#include "world/field/SceneCamera.h"

#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"

void SceneCamera::Init() {
    m_prevPath = DEFAULT_PATH;
    m_prevProgress = 0.0f;
    LocateToTarget();
}

void SceneCamera::LocateToTarget() {
    // Both references must be set before Init, or the camera keeps its old placement. A target at
    // (2, 0, 3) puts the camera at (2, 10, -2).
    if (!m_target || !m_camera) return;
    m_lookTarget = false;
    m_currentPosition = m_target->transform()->position() + engine::Vector3(0.0f, 10.0f, -5.0f);
    m_currentRotation = engine::Vector3(60.0f, 0.0f, 0.0f);
    engine::Transform* cam = m_camera->transform();
    cam->SetLocalPosition(m_currentPosition);
    cam->SetLocalRotation(engine::Quaternion::Euler(m_currentRotation));
    m_currentFOV = 60.0f;
}

void SceneCamera::MoveSignal(const engine::Vector3& movement) {
    m_prevProgress = m_currentProgress;
    m_targetVelocity = movement;
    m_progressCounter = 0;
}
