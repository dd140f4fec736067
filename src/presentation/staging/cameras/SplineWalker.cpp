/*
 * Moves its object along a path by a progress value, where 0 is the start and 1 the end.
 * SetWalkerData loads the settings of one path and places the walker; from then on Update advances
 * the progress, turns the walker, moves it and adds the shake, in that order. When a walk that
 * neither loops nor turns back reaches its end, EndRoutine waits for the set delay and calls
 * endChangeState.
 */
#include "presentation/staging/cameras/SplineWalker.h"

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "presentation/staging/cameras/CameraPathInfo.h"
#include "presentation/paths/Points.h"

bool SplineWalker::SetWalkerData(float progress, const engine::Vector3& lookAt, const CameraPathInfo& info,
                                 int pathNo) {
    // The check comes before any field is written, so a refused path number leaves the walker as
    // it was.
    if (pathNo < 0 || pathNo >= static_cast<int>(info.m_path.size())) {
        engine::Log::Error(engine::Format("SplineWalker: path number {0} is outside the {1} paths of act {2}", pathNo,
                                          static_cast<int>(info.m_path.size()), static_cast<int>(info.m_actState)));
        return false;
    }
    m_progress = progress;
    m_lookTarget = lookAt;
    m_autoWalk = info.m_autoWalk;
    m_walkerMode = info.m_walkMode;
    m_duration = info.m_duration;
    m_path = info.m_path[static_cast<size_t>(pathNo)];
    m_useLookTarget = info.m_useLookTarget;
    m_changeStateDelay = info.m_changeStateDelay;
    m_movingTarget = engine::Vector3();
    m_movingTargetLook = engine::Vector3();
    m_changingState = false;
    if (info.m_nextActState != eCAS_None) m_endChangeNextState = true;
    // The position is set before the rotation, because the look direction below is measured from
    // it.
    if (m_path) transform()->SetPosition(m_path->transform()->TransformPoint(m_path->GetControlPoint(0)));
    if (m_useLookTarget) {
        transform()->SetRotation(engine::Quaternion::LookRotation(m_lookTarget - transform()->position()));
    } else if (m_path) {
        ApplyPathLook();
    }
    return true;
}

// Needs a path; both callers test m_path first. The angles are added axis by axis: a look of (10,
// 20, 0) on a path object turned by (0, 90, 0) gives (10, 110, 0).
void SplineWalker::ApplyPathLook() {
    const engine::Vector3 euler = m_path->GetPointLook(m_progress).eulerAngles() + m_path->transform()->eulerAngles();
    transform()->SetLocalRotation(engine::Quaternion::Euler(euler));
}

void SplineWalker::Update() {
    const float dt = engine::Time::deltaTime();
    // 1. Progress.
    if (m_autoWalk) {
        // A duration of 0 would divide by zero in the step, so it becomes one second.
        if (engine::Mathf::Approximately(m_duration, 0.0f)) m_duration = 1.0f;
        const float step = dt / m_duration;
        if (m_goingForward) {
            m_progress += step;
            if (m_progress > 1.0f) {
                if (m_walkerMode == eSWM_Loop) {
                    // The excess carries over: 1.03 goes on at 0.03, so a loop loses no time.
                    m_progress -= 1.0f;
                } else if (m_walkerMode == eSWM_PingPong) {
                    // The excess is mirrored: 1.03 becomes 0.97 and the walk turns back. The lower
                    // end does the same, with -0.03 becoming 0.03.
                    m_progress = 2.0f - m_progress;
                    m_goingForward = false;
                } else {
                    // The progress must be exactly 1 before the routine starts, since EndRoutine
                    // gives up below 1. Switching m_autoWalk off keeps the next frame from
                    // starting it again.
                    m_progress = 1.0f;
                    m_autoWalk = false;
                    StartRoutine(EndRoutine());
                }
            }
        } else {
            m_progress -= step;
            if (m_progress < 0.0f) {
                m_progress = -m_progress;
                m_goingForward = true;
            }
        }
    } else if (m_progress < m_targetProgress) {
        m_progress = m_duration > 0.0f ? m_progress + dt / m_duration : m_targetProgress;
    }
    // 2. Look.
    engine::Transform* t = transform();
    if (m_useLookTarget) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(m_lookTarget - t->position());
        // The progress is the weight of the turn: at 0 the walker keeps its rotation, at 1 it
        // faces the target fully.
        t->SetLocalRotation(engine::Quaternion::Slerp(t->localRotation(), look, m_progress));
    } else if (m_path) {
        if (m_changingState)
            t->SetLocalRotation(
                engine::Quaternion::Slerp(t->localRotation(), engine::Quaternion::Euler(m_movingTargetLook), m_progress));
        else
            ApplyPathLook();
    }
    // 3. Move.
    if (m_path) {
        if (m_changingState) t->SetLocalPosition(m_movingTarget);
        else t->SetLocalPosition(m_path->transform()->TransformPoint(m_path->GetPointPos(m_progress)));
    }
    // 4. Shake: the move sets the position every frame, so the jitter does not add up.
    if (m_shakeTimer > 0.0f) {
        const engine::Vector2 r = engine::Random::insideUnitCircle();
        t->SetLocalPosition(t->localPosition() + engine::Vector3(r.x * SHAKE_AMP, r.y * SHAKE_AMP, 0.0f));
        // The timer is tested before it is lowered, so 0.1 s at 0.04 s per frame shakes for three
        // frames.
        m_shakeTimer -= dt;
    }
}

engine::Routine SplineWalker::EndRoutine() {
    if (m_progress < 1.0f) co_return;
    // The callback is tested only after the wait, so it may still be set while the delay runs.
    co_await engine::WaitForSeconds(m_changeStateDelay);
    if (endChangeState) endChangeState();
}
