#pragma once
// FollowCamera: a camera that turns toward a followed target with a zoom of
// its own (field of view 65 out, 45 in), working on its own bus keys. It
// never moves the camera; at rest it turns back to its rest rotation unless a
// path move runs. Scene content puts it on a camera object.
//
// It takes "EVENT_ZOOM_IN" with the zoom record the battle raises (the camera
// manager's value type under that key), its field of view kept as the zoom's;
// "EVENT_ZOOM_OUT" with the float the battle raises beside the manager's
// value-less one.
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
class Component;
class Transform;
}  // namespace engine
struct SZoomINData;

namespace TzTurnBattle {

class FollowCamera : public engine::Component {
public:
    static constexpr float ZOOM_IN_DURATION = 0.3f;
    static constexpr float ZOOM_OUT_DURATION = 0.8f;
    static constexpr float OUT_FOV = 65.0f;
    static constexpr float IN_FOV = 45.0f;

    float damping = 3.0f;
    float m_ZoomInFov = 45.0f;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void FollowTarget(engine::Transform* target);
    void FollowActor(engine::Ref<engine::Component> actor);
    void FollowTransform(engine::Ref<engine::Transform> target);
    void DisableFollowTarget();
    void ZoomIn(SZoomINData request);
    void ZoomOut(float value);
    void OnAttack();
    void OnEndAttack();
    void SetCameraSourcePosition(engine::Vector3 position) { m_SourceCamPos = position; }
    void SetCameraSourceRotation(engine::Quaternion rotation) { m_SourceRot = rotation; }
    void SetPathMoving(bool moving) { m_isPathMoving = moving; }

    bool ZoomedIn() const { return m_zoom_in; }
    float ZoomTimer() const { return m_zoom_in_timer; }
    // The zoom level now (0 out, 1 in).
    float ZoomLevel() const;
    engine::Transform* Target() const { return m_target.get(); }

private:
    void Subscribe(bool add);

    engine::Ref<engine::Transform> m_target;
    bool m_zoom_in = false;
    float m_zoom_in_timer = ZOOM_OUT_DURATION;
    engine::Vector3 m_SourceCamPos;
    engine::Quaternion m_SourceRot;
    engine::Quaternion m_TargetRot;
    engine::Vector3 m_TargetPos;
    engine::Ref<engine::Camera> m_NowCam;
    float m_SourceFov = 60.0f;
    bool m_isPathMoving = false;
};

}  // namespace TzTurnBattle
