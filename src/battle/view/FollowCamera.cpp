/*
 * Turns a camera toward a followed target and blends its field of view, steered by bus events. The
 * handlers only change the target, the zoom direction and the timer; LateUpdate reads them and
 * writes to the camera. One timer serves both zoom directions, with m_zoom_in choosing the curve
 * it is read on. Awake stores the rest rotation and subscribes, and OnDestroy must undo that
 * subscription.
 */
#include "battle/view/FollowCamera.h"

#include <cmath>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/cameras/CameraEventData.h"

namespace TzTurnBattle {

namespace {

constexpr float kHalfPi = engine::Mathf::PI / 2.0f;

// Climbs from 0 to 1 in ZOOM_IN_DURATION, fast at first. At 0.15 s the sine is 0.707 and the level
// 0.841; past 0.3 s the clamp holds it at 1.
float InLevel(float timer) {
    return std::sqrt(std::sin(engine::Mathf::Clamp01(timer / FollowCamera::ZOOM_IN_DURATION) * kHalfPi));
}
// Falls from 1 to 0 in ZOOM_OUT_DURATION: at 0.4 s the level is 0.159, and from 0.8 s on it stays
// at 0.
float OutLevel(float timer) {
    return 1.0f - std::sqrt(std::sin(engine::Mathf::Clamp01(timer / FollowCamera::ZOOM_OUT_DURATION) * kHalfPi));
}

}  // namespace

void FollowCamera::Awake() {
    m_SourceCamPos = transform()->position();
    m_SourceRot = transform()->rotation();
    m_TargetPos = m_SourceCamPos;
    m_TargetRot = m_SourceRot;
    m_NowCam = GetComponent<engine::Camera>();
    if (m_NowCam) m_SourceFov = m_NowCam->fieldOfView;
    Subscribe(true);
}

void FollowCamera::OnDestroy() { Subscribe(false); }

// Adding and removing share one list, so each handler added in Awake is removed with the same key,
// object and method. A new event needs just one line here.
void FollowCamera::Subscribe(bool add) {
    using F = FollowCamera;
    auto one = [&](const EventKey& key, auto handler) {
        if (add) EventNote::Add(key, handler);
        else EventNote::Remove(key, handler);
    };
    one(EventKeys::EVENT_FOLLOW_TARGET, EventNote::Message<engine::Ref<engine::Component>>(this, &F::FollowActor));
    one(EventKeys::EVENT_FOLLOW_TARGET_TRANS, EventNote::Message<engine::Ref<engine::Transform>>(this, &F::FollowTransform));
    one(EventKeys::EVENT_DISABLE_FOLLOW_TARGET, EventNote::Message<>(this, &F::DisableFollowTarget));
    one(EventKeys::EVENT_ZOOM_IN, EventNote::Message<SZoomINData>(this, &F::ZoomIn));
    one(EventKeys::EVENT_ZOOM_OUT, EventNote::Message<float>(this, &F::ZoomOut));
    one(EventKeys::EVENT_SET_SOURCE_POS, EventNote::Message<engine::Vector3>(this, &F::SetCameraSourcePosition));
    one(EventKeys::EVENT_SET_SOURCE_ROT, EventNote::Message<engine::Quaternion>(this, &F::SetCameraSourceRotation));
    one(EventKeys::EVENT_PATH_MOVE, EventNote::Message<bool>(this, &F::SetPathMoving));
}

float FollowCamera::ZoomLevel() const { return m_zoom_in ? InLevel(m_zoom_in_timer) : OutLevel(m_zoom_in_timer); }

void FollowCamera::FollowTarget(engine::Transform* target) {
    m_target = target;
    m_zoom_in = false;
    // A finished zoom-out has level 0, so a new target starts at the wide view with no zoom left
    // from the last one.
    m_zoom_in_timer = ZOOM_OUT_DURATION;
}

void FollowCamera::FollowActor(engine::Ref<engine::Component> actor) {
    FollowTarget(actor ? actor->transform() : nullptr);
}

void FollowCamera::FollowTransform(engine::Ref<engine::Transform> target) { FollowTarget(target.get()); }

void FollowCamera::DisableFollowTarget() {
    m_TargetRot = transform()->rotation();
    m_target = nullptr;
}

void FollowCamera::ZoomIn(SZoomINData request) {
    m_ZoomInFov = request.m_ZoomInFov;
    OnAttack();
}

void FollowCamera::ZoomOut(float value) {
    (void)value;
    OnEndAttack();
}

void FollowCamera::OnAttack() {
    // A second attack during a zoom-in must not touch the timer, or the zoom would jump.
    if (m_zoom_in) return;
    m_zoom_in = true;
    if (m_zoom_in_timer < ZOOM_OUT_DURATION) {
        const float k = OutLevel(m_zoom_in_timer);
        m_zoom_in_timer = std::asin(std::pow(k, 10.0f / 3.0f)) / kHalfPi * ZOOM_IN_DURATION;
    } else {
        m_zoom_in_timer = 0.0f;
    }
}

void FollowCamera::OnEndAttack() {
    if (!m_zoom_in) return;
    m_zoom_in = false;
    if (m_zoom_in_timer < ZOOM_IN_DURATION) {
        const float a =
            std::pow(std::sin(engine::Mathf::Clamp01(m_zoom_in_timer / ZOOM_IN_DURATION) * kHalfPi), 0.3f);
        m_zoom_in_timer = std::asin((1.0f - a) * (1.0f - a)) / kHalfPi * ZOOM_OUT_DURATION;
    } else {
        // The finished zoom-in stands at level 1, which is also where the zoom-out curve starts at
        // time 0, so the view does not jump.
        m_zoom_in_timer = 0.0f;
    }
}

void FollowCamera::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* self = transform();
    if (!m_target) {
        // While a path move runs without a target, neither rotation nor field of view is written
        // here, which leaves the camera to the path.
        if (m_isPathMoving) return;
        if (m_NowCam) m_NowCam->fieldOfView = OUT_FOV;
        // Covers a share of the remaining angle each frame, so the turn slows near its end: at 60
        // frames a second and damping 3 the share is 0.05.
        self->SetRotation(engine::Quaternion::Slerp(self->rotation(), m_SourceRot, dt * damping));
        return;
    }
    if (m_NowCam) m_NowCam->fieldOfView = engine::Mathf::Lerp(OUT_FOV, IN_FOV, ZoomLevel());
    const engine::Vector3 look = m_target->position() - self->position();
    // A target exactly at the camera's position gives no direction to look in, so the rotation is
    // left alone.
    if (look.SqrMagnitude() > 0.0f)
        self->SetRotation(engine::Quaternion::Slerp(self->rotation(), engine::Quaternion::LookRotation(look), dt * damping));
    // Runs only while there is a target; without one the zoom time stands still.
    m_zoom_in_timer += dt;
}

}  // namespace TzTurnBattle
