/*
 * Steers a screen arrow each frame from a source transform toward a target. Setters only store
 * state: a new target waits as pending until the timed change in the per-frame step makes it
 * current, together with its kind. Placement then compares source and target in camera space,
 * turns the arrow along their difference, and puts it either on the target's screen point or where
 * that direction meets the screen border. The static helpers hold the angle and edge arithmetic
 * and use screen pixels with the origin at the bottom left. After disposal the per-frame step does
 * nothing.
 */
#include "world/field/Indicator.h"

#include <cmath>

#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Screen.h"

namespace {

// A world position in the camera's own space (x right, y up, z ahead).
engine::Vector3 ToCameraSpace(const engine::Camera& camera, const engine::Vector3& world) {
    const engine::Transform* t = camera.transform();
    // Subtracting the position before undoing the rotation makes the camera the origin. Scale
    // plays no part, so lengths stay world distances.
    return engine::Quaternion::Inverse(t->rotation()) * (world - t->position());
}

// The viewport point (0..1 across the screen) of a camera-space position in
// front of the camera.
engine::Vector2 Viewport(const engine::Camera& camera, const engine::Vector3& p) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const float t = std::tan(camera.fieldOfView * engine::Mathf::Deg2Rad * 0.5f);
    // Dividing by depth times the tangent of half the vertical field of view gives -1..1 across
    // the view, then 0..1. With a 60 degree view at depth 10, a height of 5.77 lands on 1, the top
    // border. Depth must not be zero.
    return {0.5f + 0.5f * p.x / (p.z * t * (w / h)), 0.5f + 0.5f * p.y / (p.z * t)};
}

}  // namespace

Indicator::Indicator(engine::Transform* sourceTf, engine::SceneObject* indicatorObj)
    : m_sourceTf(sourceTf), m_dirIndicatorObj(indicatorObj) {
    if (m_dirIndicatorObj) m_dirIndicatorObj->SetActive(false);
    m_showDirIndicator = false;
}

void Indicator::SetIndicatorActive(bool active) {
    m_showDirIndicator = active;
    if (m_dirIndicatorObj) m_dirIndicatorObj->SetActive(active);
}

void Indicator::SetTargetTransform(engine::Transform* targetTf, bool isBiology) {
    // A null target is let through even when none is set, so clearing the target goes through the
    // timed change as well.
    if (targetTf == m_targetTransform.get() && targetTf != nullptr) return;
    m_targetReadyToChange = engine::Ref<engine::Transform>(targetTf);
    m_isBiology = isBiology;
    ChangeTargetSetting();
}

void Indicator::ChangeTargetSetting() {
    m_changeTarget = true;
    m_indicatorTwinkle = 1.0f;
    m_twinkleTimer = 0.0f;
    m_twinkleAlphaFlag = true;
}

void Indicator::SetFollowIcon(engine::Transform* followTs, const engine::Vector3& followPos,
                              const engine::Quaternion& followRot) {
    m_followIcon = engine::Ref<engine::Transform>(followTs);
    m_followPos = followPos;
    m_followRot = followRot;
}

void Indicator::StepChange() {
    m_twinkleTimer += engine::Time::deltaTime();
    if (m_twinkleTimer < 0.05f) return;
    // The timer restarts from zero instead of keeping the remainder, so a long frame of 0.2 s
    // still counts as one step.
    m_twinkleTimer = 0.0f;
    m_indicatorTwinkle += m_twinkleAlphaFlag ? -0.1f : 0.1f;
    if (m_twinkleAlphaFlag && m_indicatorTwinkle < 0.0f) {
        m_twinkleAlphaFlag = false;
        // Target and kind switch in the same step, so placement never applies the new kind's rules
        // to the old target.
        m_targetTransform = m_targetReadyToChange;
        m_usePointInView = m_isBiology;
    } else if (!m_twinkleAlphaFlag && m_indicatorTwinkle > 1.0f) {
        m_changeTarget = false;
    }
}

void Indicator::Update() {
    if (m_disposed || !m_sourceTf) return;
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    // Placement dereferences the main camera without a check of its own and relies on this one.
    if (!camera) return;
    if (m_changeTarget) StepChange();
    Place();
    if (m_followIcon) {
        // Applied again every frame after the arrow has moved. The offset is local to the icon's
        // parent, while the rotation is set in world terms, so a turning parent does not tilt the
        // icon.
        m_followIcon->SetLocalPosition(m_followPos);
        m_followIcon->SetRotation(m_followRot);
    }
}

void Indicator::Place() {
    if (!m_dirIndicatorObj) return;
    if (!m_showDirIndicator || !m_targetTransform) {
        m_dirIndicatorObj->SetActive(false);
        return;
    }
    m_dirIndicatorObj->SetActive(true);
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    const engine::Vector3 source = ToCameraSpace(*camera, m_sourceTf->position());
    const engine::Vector3 target = ToCameraSpace(*camera, m_targetTransform->position());
    const engine::Vector3 d = target - source;
    // Swapping the usual atan2 order measures clockwise from screen up: a target to the right
    // gives 90, and the arrow turns by -90 about z.
    const float e = std::atan2(d.x, d.y) * engine::Mathf::Rad2Deg;
    engine::Transform* arrow = m_dirIndicatorObj->transform();
    arrow->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -e));
    const float a = GameCoordToCartesianCoord(e);
    if (m_usePointInView) {
        const engine::Vector3 at = m_targetTransform->position();
        // The projection below divides by depth, so it is used only once the target is known to
        // lie in front of the camera.
        if (CheckTargetInView(at)) {
            const engine::Vector2 v = Viewport(*camera, target);
            arrow->SetPosition(engine::Vector3(v.x * static_cast<float>(engine::Screen::width()),
                                               v.y * static_cast<float>(engine::Screen::height()), 0.0f));
        } else {
            arrow->SetPosition(PositionOnScreenEdge(a));
        }
        const float s = IndicatorScale(engine::Vector3::Distance(m_sourceTf->position(), m_targetTransform->position()));
        arrow->SetLocalScale(engine::Vector3(s, s, 1.0f));
        return;
    }
    // The camera rotation keeps lengths, so this is the world distance between source and target,
    // depth included.
    if (d.Magnitude() > SHOW_DISTANCE) {
        arrow->SetPosition(PositionOnScreenEdge(a));
    } else {
        m_dirIndicatorObj->SetActive(false);
    }
    // Undoes the distance scale that an earlier creature target may have left on the arrow.
    arrow->SetLocalScale(engine::Vector3::one());
}

void Indicator::Dispose() {
    if (m_disposed) return;
    // Only the references are dropped; the scene objects themselves are neither destroyed nor
    // hidden here.
    m_sourceTf = nullptr;
    m_targetTransform = nullptr;
    m_targetReadyToChange = nullptr;
    m_dirIndicatorObj = nullptr;
    m_followIcon = nullptr;
    m_disposed = true;
}

bool Indicator::CheckTargetInView(const engine::Vector3& pos) {
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 p = ToCameraSpace(*camera, pos);
    // Written as a negated comparison so that a NaN depth is rejected along with points behind the
    // camera.
    if (!(p.z > 0.0f)) return false;
    const engine::Vector2 v = Viewport(*camera, p);
    return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
}

float Indicator::GameCoordToCartesianCoord(float angle) {
    // Turns clockwise-from-up into counterclockwise-from-right within 0 up to but excluding 360:
    // 180 (down) gives -90, then 270; 90 (right) gives 0, is raised to 360 and comes back to 0.
    float a = 90.0f - angle;
    if (!(a > 0.0f)) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// Angles exactly on a diagonal or on 0 degrees belong to an edge too (the
// right edge takes 0 and its two diagonals, top and left their upper ones),
// so a target straight to the right sits on the right edge, not in the corner
// of the screen.
Indicator::EEdge Indicator::EdgeDetermine(float angle) {
    if (!std::isfinite(angle)) return EEdge::eE_None;
    // The angle of the screen's diagonal splits the circle into four edges. At 1920 by 1080 it is
    // about 29.4 degrees, so the top edge takes angles up to about 150.6.
    const float d = std::atan2(static_cast<float>(engine::Screen::height()), static_cast<float>(engine::Screen::width())) *
                    engine::Mathf::Rad2Deg;
    if ((angle >= 0.0f && angle <= d) || (angle >= 360.0f - d && angle < 360.0f)) return EEdge::eE_Right;
    if (angle > d && angle <= 180.0f - d) return EEdge::eE_Top;
    if (angle > 180.0f - d && angle <= 180.0f + d) return EEdge::eE_Left;
    if (angle > 180.0f + d && angle < 360.0f - d) return EEdge::eE_Down;
    return EEdge::eE_None;
}

float Indicator::PosLimitTopDown(float pos, float space) {
    return engine::Mathf::Clamp(pos, space, static_cast<float>(engine::Screen::height()) - space);
}

float Indicator::PosLimitRightLeft(float pos, float space) {
    return engine::Mathf::Clamp(pos, space, static_cast<float>(engine::Screen::width()) - space);
}

engine::Vector3 Indicator::CalculatePos(float angle, EEdge targetEdge) {
    constexpr float kSpace = 20.0f;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const float w = static_cast<float>(width / 2), h = static_cast<float>(height / 2);
    const float rad = angle * engine::Mathf::Deg2Rad;
    switch (targetEdge) {
    case EEdge::eE_Right:
        // The ray from the screen centre is stretched until it spans half the width; the absolute
        // value leaves the up or down sign to the sine. At 1920 by 1080, 20 degrees gives y = 540
        // + 349, about 889, at x = 1900.
        return {static_cast<float>(width) - kSpace, PosLimitTopDown(h + std::fabs(w / std::cos(rad)) * std::sin(rad), kSpace), 0.0f};
    case EEdge::eE_Left:
        return {kSpace, PosLimitTopDown(h + std::fabs(w / std::cos(rad)) * std::sin(rad), kSpace), 0.0f};
    case EEdge::eE_Top:
        return {PosLimitRightLeft(w + std::fabs(h / std::sin(rad)) * std::cos(rad), kSpace), static_cast<float>(height) - kSpace, 0.0f};
    case EEdge::eE_Down:
        return {PosLimitRightLeft(w + std::fabs(h / std::sin(rad)) * std::cos(rad), kSpace), kSpace, 0.0f};
    case EEdge::eE_None:
        break;
    }
    // An angle that is not finite has no edge and ends up at the screen origin.
    return engine::Vector3::zero();
}

engine::Vector3 Indicator::PositionOnScreenEdge(float angle) { return CalculatePos(angle, EdgeDetermine(angle)); }

// A target 7 units away gives 0.7; below 5 units the scale stays at 0.5, and from 10 units on it
// is full size.
float Indicator::IndicatorScale(float magnitude) { return engine::Mathf::Clamp(magnitude / 10.0f, 0.5f, 1.0f); }
