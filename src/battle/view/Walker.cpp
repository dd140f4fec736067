/*
 * Drives one node frame by frame from progress values that run from 0 to 1 along a path. Update
 * picks the step by mode, and within the follow mode a running push takes precedence over the
 * rotation follow. CalculateTargetProgress must prepare a push, since PushProgress relies on the
 * start pose, target pose and segment stored there. When the push ends, the mode stays eWM_Follow,
 * so the next Update continues on the rotation path, which has been moved to the place the push
 * reached.
 */
#include "battle/view/Walker.h"

#include <cmath>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "presentation/paths/Points.h"

namespace TzTurnBattle {

// The trail gap is added after the matrix has been applied, so the path's scale does not stretch
// it.
engine::Vector3 Walker::PathPosition(Points& path, float t) {
    return path.transform()->localToWorldMatrix().MultiplyPoint3x4(path.GetPointPos(t)) +
           path.GetDirection(t) * path.m_trailGap;
}

// Adds the angles axis by axis instead of multiplying quaternions: a look of (0, 30, 0) on a path
// turned by (0, 60, 0) gives (0, 90, 0).
engine::Quaternion Walker::PathRotation(Points& path, float t) {
    return engine::Quaternion::Euler(path.GetPointLook(t).eulerAngles() + path.transform()->eulerAngles());
}

void Walker::Update(engine::Transform* node) {
    if (!m_onOff) return;
    switch (m_walkMode) {
        case eWM_AutoMove: AutoMoveThroughPath(node); break;
        case eWM_Follow:
            if (m_pushProgressFlag) PushProgress(node);
            else FollowStep(node);
            break;
        default: break;
    }
}

void Walker::FollowStep(engine::Transform* node) {
    const float d = m_rotCurrentProgress < m_rotTargetProgress ? 1.0f : -1.0f;
    m_rotCurrentProgress += engine::Time::deltaTime() * d * ROT_SPEED;
    // Stops an overshoot at the target: from 0.9 toward 1.0, a frame of 0.1 s would reach 1.2 and
    // is set back to 1.0. When both are already equal, d is -1 and the same check undoes the step,
    // so the value holds still.
    if ((d > 0.0f && m_rotCurrentProgress > m_rotTargetProgress) ||
        (d < 0.0f && m_rotCurrentProgress < m_rotTargetProgress))
        m_rotCurrentProgress = m_rotTargetProgress;
    RotateProgress(node);
}

void Walker::RotateProgress(engine::Transform* node) {
    Points* path = m_rotPath.get();
    if (path == nullptr || node == nullptr) return;
    // The limited value is stored back, so a target of 1.5 leaves the progress resting at 1.
    m_rotCurrentProgress = engine::Mathf::Clamp01(m_rotCurrentProgress);
    node->SetPositionAndRotation(PathPosition(*path, m_rotCurrentProgress), PathRotation(*path, m_rotCurrentProgress));
    if (UpdatePosRot) UpdatePosRot(node->position(), node->rotation());
}

void Walker::CalculateTargetProgress(engine::Transform* source, const engine::Vector3& reference) {
    Points* path = m_path.get();
    if (path == nullptr || source == nullptr) return;
    m_walkMode = eWM_Follow;
    m_sourcePos = source->position();
    m_sourceRotation = source->rotation();
    m_targetProgress = path->GetNearestPoint(reference, 3);
    // The distance still to go. Zero or less makes PushProgress jump to the target pose on its
    // first call.
    m_progressSegment = m_targetProgress - m_currentProgress;
    m_targetPos = PathPosition(*path, m_targetProgress);
    m_targetRotation = PathRotation(*path, m_targetProgress);
    m_pushProgressFlag = true;
    m_pushLength = 0.0f;
    // Written directly, because the setter ignores values once the push flag is set.
    m_rotCurrentProgress = 0.0f;
}

void Walker::PushProgress(engine::Transform* node) {
    if (node == nullptr) return;
    // The last step places the node exactly on the stored target, so rounding in the summed steps
    // leaves no remainder.
    if (m_currentProgress > m_targetProgress || m_progressSegment <= 0.0f) {
        m_pushProgressFlag = false;
        node->SetPositionAndRotation(m_targetPos, m_targetRotation);
        EventNote::Invoke(EventKeys::EVENT_SET_SOURCE_ROT, node->rotation());
        if (Points* rotPath = m_rotPath.get()) rotPath->transform()->SetPosition(m_targetPos);
        return;
    }
    // The share of the push already done. With progress 0.2, target 0.7 and a duration of 1 s, the
    // segment is 0.5; a frame of 0.1 s adds 0.05, so k grows by 0.1.
    const float k = m_pushLength / m_progressSegment;
    node->SetPositionAndRotation(engine::Vector3::Slerp(m_sourcePos, m_targetPos, k),
                                 engine::Quaternion::Slerp(m_sourceRotation, m_targetRotation, k));
    const float step = m_progressSegment * engine::Time::deltaTime() / m_duration;
    m_pushLength += step;
    m_currentProgress += step;
}

void Walker::StartAutoMove(engine::Transform* node) {
    m_walkMode = eWM_AutoMove;
    m_currentProgress = 0.0f;
    // Remembers the pose that Resume puts back; without a node the pose saved earlier stays.
    if (node != nullptr) {
        m_oriPos = node->position();
        m_oriRot = node->rotation();
    }
}

void Walker::AutoMoveThroughPath(engine::Transform* node) {
    Points* path = m_path.get();
    // A missing path ends the move as well, so the mode does not stay on eWM_AutoMove.
    if (path == nullptr || m_currentProgress >= 1.0f) {
        Resume(node);
        return;
    }
    if (node != nullptr)
        node->SetPositionAndRotation(PathPosition(*path, m_targetProgress), PathRotation(*path, m_targetProgress));
    m_currentProgress += engine::Time::deltaTime();
}

void Walker::Resume(engine::Transform* node) {
    m_walkMode = eWM_None;
    if (node != nullptr) node->SetPositionAndRotation(m_oriPos, m_oriRot);
}

}  // namespace TzTurnBattle
