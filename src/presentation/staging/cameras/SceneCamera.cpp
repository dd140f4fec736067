/*
 * Computes a camera pose each frame and then writes it to the camera. CameraMove picks the source
 * of the pose: the default offset, a point on the selected path, or an eased mix while a path
 * change runs. Each source only fills the m_current fields, and SetCameraTransformInfo applies
 * them, with optional smoothing of the position. That last step also stores the path and progress
 * of the frame, which ProgressSmooth compares against in the next one.
 */
#include "presentation/staging/cameras/SceneCamera.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/EventNote.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "presentation/paths/Points.h"

#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"

void SceneCamera::Init() {
    // With no previous path, ProgressSmooth takes the first progress on a path whole instead of
    // creeping towards it from 0.
    m_prevPath = DEFAULT_PATH;
    m_prevProgress = 0.0f;
    LocateToTarget();
}

void SceneCamera::LocateToTarget() {
    if (!m_target || !m_camera) return;
    m_lookTarget = false;
    m_currentPosition = m_target->transform()->position() + engine::Vector3(0.0f, 10.0f, -5.0f);
    m_currentRotation = engine::Vector3(60.0f, 0.0f, 0.0f);
    engine::Transform* cam = m_camera->transform();
    cam->SetLocalPosition(m_currentPosition);
    cam->SetLocalRotation(engine::Quaternion::Euler(m_currentRotation));
    // Only the field is set here; the camera itself gets the field of view in
    // SetCameraTransformInfo.
    m_currentFOV = 60.0f;
}

void SceneCamera::MoveSignal(const engine::Vector3& movement) {
    m_prevProgress = m_currentProgress;
    m_targetVelocity = movement;
    m_progressCounter = 0;
}

// ---------------------------------------------------------------- the follow

void SceneCamera::Start() {
    m_usePath = false;
    // The flag keeps a repeated Start from adding the handler twice, and OnDestroy from removing
    // one that was not added.
    if (!m_subscribed) {
        EventNote::Add(CHANGE_PATH, EventNote::Message<int>(this, &SceneCamera::ReceivePathChangeSignal));
        m_subscribed = true;
    }
}

void SceneCamera::OnDestroy() {
    if (m_subscribed) EventNote::Remove(CHANGE_PATH, EventNote::Message<int>(this, &SceneCamera::ReceivePathChangeSignal));
    m_subscribed = false;
}

void SceneCamera::LateUpdate() {
    if (m_startFollow) CameraMove();
}

void SceneCamera::ReceivePathChangeSignal(int pathNo) {
    // The signal toggles, so pathNo counts only when path use is switched on. A first signal with
    // 2 rides path 2; a second one, whatever its number, leads back to the default view, because
    // CameraMove then resets the selection.
    m_usePath = !m_usePath;
    m_pathChange = true;
    m_changePathTimer = 1.0f;
    m_selectedPath = pathNo;
}

void SceneCamera::SelectNearestPath() {
    // GetNearestPath also sets m_currentProgress when it finds a path, so selection and progress
    // change together.
    if (m_target) m_selectedPath = GetNearestPath(m_target->transform()->position());
}

namespace {
Points* PathAt(const std::vector<engine::Ref<Points>>& paths, int index) {
    // DEFAULT_PATH is -1 and so gives null here, which callers take as the default view.
    if (index < 0 || index >= static_cast<int>(paths.size())) return nullptr;
    return paths[static_cast<size_t>(index)].get();
}
}  // namespace

void SceneCamera::CameraMove() {
    if (!m_target || !m_camera) return;
    if (m_paths.empty()) {
        m_usePath = false;
        m_selectedPath = DEFAULT_PATH;
    } else if (m_usePath) {
        // The raw progress comes first, since ProgressSmooth then limits how far it may jump from
        // the last frame.
        CalculateNearestPathProgress();
        ProgressSmooth();
    } else {
        m_selectedPath = DEFAULT_PATH;
    }
    Points* path = PathAt(m_paths, m_selectedPath);
    if (m_pathChange) {
        EasePathChange();
    } else if (m_selectedPath == DEFAULT_PATH || path == nullptr) {
        SetDefault();
    } else {
        const float p = m_currentProgress;
        m_lookTarget = path->m_lookTarget;
        m_currentPosition = path->transform()->TransformPoint(path->GetPointPos(p) + path->GetDirection(p) * path->m_trailGap);
        m_currentRotation = path->GetPointLook(p).eulerAngles() + path->transform()->eulerAngles();
        m_currentFOV = path->m_FOV;
    }
    SetCameraTransformInfo();
}

void SceneCamera::SetDefault() {
    if (!m_target) return;
    m_lookTarget = false;
    m_currentPosition = m_target->transform()->position() + engine::Vector3(0.0f, 8.0f, -6.0f);
    m_currentRotation = engine::Vector3(50.0f, 0.0f, 0.0f);
    m_currentFOV = 60.0f;
}

void SceneCamera::CalculateNearestPathProgress() {
    if (!m_target) {
        engine::Log::Error("Camera move failed! Target is null!!");
        return;
    }
    Points* path = PathAt(m_paths, m_selectedPath);
    if (path == nullptr) return;
    // The target is brought into the path's own space, in which the nearest point is searched.
    const engine::Vector3 local = path->transform()->InverseTransformPoint(m_target->transform()->position());
    m_currentProgress = path->GetNearestPoint(local, 3);
}

// A jump of the progress beyond the bound is taken gradually; the smoothing
// goes on after its first 20 steps too, so the camera keeps moving along the
// path while the avatar stands (it never freezes short of its place).
void SceneCamera::ProgressSmooth() {
    if (m_prevPath == DEFAULT_PATH) return;
    const float diff = m_currentProgress - m_prevProgress;
    if (std::fabs(diff) <= PROGRESS_DIFF_BOUND) return;
    // With a progress of 0.3, a new one of 0.5 and a frame of 0.02 s, the step is 0.2 * 0.5 * 0.02
    // = 0.002, so the camera goes to 0.302. A difference of up to 0.03 was taken whole above.
    const float step = std::fabs(diff) * 0.5f * engine::Time::deltaTime();
    m_currentProgress = m_prevProgress + (diff > 0.0f ? step : -step);
    ++m_progressCounter;
}

void SceneCamera::EasePathChange() {
    if (!m_target || !m_camera) return;
    const float speed = m_changeSpeed * 3.5f * engine::Time::deltaTime();
    const float c = m_changePathTimer;
    m_changePathTimer += 1.0f;
    // The timer counts frames, not seconds, so the factor grows from frame to frame. At 0.02 s per
    // frame and m_changeSpeed 1, speed is 0.07: frame 1 gives about 0.0007, frame 100 about 0.073,
    // and the factor reaches 1 after about 990 frames.
    const float factor = engine::Mathf::Clamp01(std::exp(c * speed / 100.0f) - 1.0f);
    engine::Vector3 goalPos;
    engine::Quaternion goalRot;
    float goalFov = 60.0f;
    Points* path = PathAt(m_paths, m_selectedPath);
    if (path == nullptr) {
        goalPos = m_target->transform()->position() + engine::Vector3(0.0f, 10.0f, -5.0f);
        goalRot = engine::Quaternion::Euler(60.0f, 0.0f, 0.0f);
        m_lookTarget = false;
    } else {
        const float p = m_currentProgress;
        goalPos = path->transform()->TransformPoint(path->GetPointPos(p)) + path->GetDirection(p) * path->m_trailGap;
        goalRot = engine::Quaternion::Euler(path->GetPointLook(p).eulerAngles() + path->transform()->eulerAngles());
        goalFov = path->m_FOV;
        m_lookTarget = path->m_lookTarget;
    }
    engine::Transform* cam = m_camera->transform();
    // The mix starts from the camera's present pose, so each factor applies to the distance still
    // left.
    m_currentPosition = engine::Vector3::Slerp(cam->position(), goalPos, factor);
    m_currentRotation = engine::Quaternion::Slerp(cam->localRotation(), goalRot, factor).eulerAngles();
    m_currentFOV = engine::Mathf::Lerp(m_camera->fieldOfView, goalFov, factor);
    if (engine::Vector3::Distance(m_currentPosition, goalPos) < 0.03f) m_pathChange = false;
}

void SceneCamera::SetCameraTransformInfo() {
    if (!m_camera) {
        engine::Log::Error("Set Camera transfrom info failed! No camera assigned!!");
        return;
    }
    engine::Transform* cam = m_camera->transform();
    if (USING_SMOOTH_QUEUE) {
        m_movePoints.push_back(m_currentPosition);
        // The camera runs three positions behind: the first three calls only store theirs, the
        // fourth applies the first and drops it.
        if (m_movePoints.size() > 3) {
            cam->SetLocalPosition(m_movePoints.front());
            m_movePoints.erase(m_movePoints.begin());
        }
    } else {
        engine::Vector3 p = cam->localPosition();
        if (SMOOTH_TIME > 0.0f) {
            const float dt = engine::Time::deltaTime();
            const float omega = 2.0f / SMOOTH_TIME, x = omega * dt;
            // This is the usual approximation of exp(-x) for a critically damped spring. With
            // SMOOTH_TIME 0.2 and a frame of 0.02 s, x is 0.2 and e about 0.819; at zero velocity
            // a gap of 1 shrinks to 1.2 * 0.819, about 0.98.
            const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
            const engine::Vector3 change = p - m_currentPosition;
            const engine::Vector3 temp = (m_targetVelocity + change * omega) * dt;
            p = m_currentPosition + (change + temp) * e;
        } else {
            p = m_currentPosition;
        }
        m_currentPosition = p;
        cam->SetLocalPosition(p);
    }
    if (m_lookTarget && m_target) {
        // The position is already written, so the direction is measured from the camera's new
        // place. A zero direction is skipped because it defines no rotation.
        const engine::Vector3 d = m_target->transform()->position() - cam->position();
        if (d.SqrMagnitude() > 0.0f) cam->SetRotation(engine::Quaternion::LookRotation(d));
    } else {
        cam->SetLocalRotation(engine::Quaternion::Euler(m_currentRotation));
    }
    m_camera->fieldOfView = m_currentFOV;
    m_prevPath = m_selectedPath;
    m_prevProgress = m_currentProgress;
    // Cleared after use, so one MoveSignal acts on one frame only.
    m_targetVelocity = engine::Vector3::zero();
}

int SceneCamera::GetNearestPath(const engine::Vector3& sourcePos) {
    if (m_paths.empty()) {
        engine::Log::Error("Get nearest path failed! No camera path in scene!!");
        return DEFAULT_PATH;
    }
    int best = DEFAULT_PATH;
    float bestScore = 0.0f, bestProgress = 0.0f;
    for (size_t i = 0; i < m_paths.size(); ++i) {
        Points* path = m_paths[i].get();
        if (path == nullptr) {
            engine::Log::Error(engine::Format("Path index = {0} not found!!", static_cast<int>(i)));
            continue;
        }
        if (path->ControlPointCount() == 0) {
            engine::Log::Error("Get nearest path failed! No path points!!");
            continue;
        }
        const engine::Vector3 local = path->transform()->InverseTransformPoint(sourcePos);
        const float p = path->GetNearestPoint(local, 3);
        // The 2D point holds the path's x and z, with z in its y. Height plays no part in the
        // choice.
        const engine::Vector2 at = path->GetPoint2DPos(p);
        const float dx = at.x - local.x, dz = at.y - local.z;
        const float q = dx * dx + dz * dz;
        // The score is the weight over the fourth power of the distance. Weight 1 at distance 2
        // scores 1/16 = 0.0625, while weight 10 at distance 3 scores 10/81, about 0.123, and wins.
        // A target exactly on a path of positive weight scores infinity.
        const float score = static_cast<float>(path->m_pathAttachWeight) / (q * q);
        // The comparison is strict: at equal scores the earlier path stays, and a weight of 0 or
        // less is never chosen.
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
            bestProgress = p;
        }
    }
    if (best != DEFAULT_PATH) m_currentProgress = bestProgress;
    return best;
}
