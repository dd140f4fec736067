#pragma once
// CameraManager: the stage's registry of cameras by tag and the receiver of
// the camera events of the bus. One registered camera is current; activating
// a tag makes its camera current and active and every other one inactive.
// Battle camera requests (zoom, shake, free camera, spell camera) go to the
// battle camera controller, which the manager adds to its own object; the
// field follow camera (a "SceneCam" object made on the first scene camera
// registration) is bound to a registered camera and a target; image effects
// open on the current camera.
//
// The battle stage makes it (an object "CameraManager" in the stage's scene)
// when a stage starts, so it lives as long as that scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventKeys.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "presentation/staging/cameras/CameraEventData.h"

namespace engine {
class Camera;
}
class BattleCamControler;
class KyImageEffectControler;
class Points;
class SceneCamera;
class SpellQueryRow;

class CameraManager : public engine::Component {
public:
    static constexpr EventKey ADD_CAMERA_INFO = EventKeys::ADD_CAMERA_INFO;
    static constexpr EventKey ACTIVE_CAMERA = EventKeys::ACTIVE_CAMERA;
    static constexpr EventKey INACTIVE_CAMERA = EventKeys::INACTIVE_CAMERA;
    static constexpr EventKey USE_BATTLECAMCTRL = EventKeys::USE_BATTLECAMCTRL;
    static constexpr EventKey USE_FREECAM = EventKeys::USE_FREECAM;
    static constexpr EventKey EVENT_CAMERA_SHAKE = EventKeys::EVENT_CAMERA_SHAKE;
    static constexpr EventKey EVENT_ZOOM_IN = EventKeys::EVENT_ZOOM_IN;
    static constexpr EventKey EVENT_ZOOM_OUT = EventKeys::EVENT_ZOOM_OUT;
    static constexpr EventKey EVENT_SET_FREECAM_PATH = EventKeys::EVENT_SET_FREECAM_PATH;
    static constexpr EventKey EVENT_FREECAM_WALK = EventKeys::EVENT_FREECAM_WALK;
    static constexpr EventKey EVENT_SET_FREECAM = EventKeys::EVENT_SET_FREECAM;
    static constexpr EventKey EVENT_SPELL_CAMERA = EventKeys::EVENT_SPELL_CAMERA;
    static constexpr EventKey EVENT_RESUME_SPELL_CAMERA = EventKeys::EVENT_RESUME_SPELL_CAMERA;
    static constexpr EventKey EVENT_SIGNAL_SCENECAMERA = EventKeys::EVENT_SIGNAL_SCENECAMERA;
    static constexpr EventKey EVENT_ACTIVE_CONTROL_CAMERA = EventKeys::EVENT_ACTIVE_CONTROL_CAMERA;
    static constexpr EventKey IMAGE_EFFECT = EventKeys::IMAGE_EFFECT;
    static constexpr EventKey REGISTER_SCENE_CAMERA = EventKeys::REGISTER_SCENE_CAMERA;

    static constexpr float HOME_TEAM_FOV = 55.0f;
    static constexpr float AWAY_TEAM_FOV = 55.0f;
    static constexpr float STAND_SPELL_FOV = 70.0f;
    static constexpr float CENTER_SPELL_FOV = 60.0f;
    static constexpr float MOVE_SPELL_FOV = 55.0f;

    std::vector<std::shared_ptr<CameraInfo>> m_cameraList;
    int m_currentSelectedIndex = -1;
    engine::Ref<SceneCamera> m_sceneCam;
    engine::Ref<BattleCamControler> m_battleCamCtrl;

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::Camera> GetCamera(std::string_view tag) const;
    engine::Ref<engine::Camera> GetCurrentCamera() const;
    static KyImageEffectControler* CheckAndGetImageEffectComponent(engine::Camera* cam);
    // The field of view of a zoom on a caster (teamType is not used).
    static float GetZoomInFov(int teamType, const SpellQueryRow* spell);
    static float GetZoomInFov(int teamType);

    // ---- the bus handlers ----
    void AddCameraInfo(std::shared_ptr<CameraInfo> info);
    void ActiveCamera(std::string cameraTag);
    void InactiveCamera(std::string cameraTag);
    void UseBattleCameraController(bool use);
    void UseFreeCamera(bool use);
    void CameraShake(int level);
    void ZoomIn(SZoomINData data);
    void ZoomOut();
    void SetFreeCamPath(engine::Ref<Points> path);
    void FreeCamWalk(float increment);
    void SetFreeCam(float progress);
    void SpellCamera(SpellCamInfo info);
    void ResumeSpellCamera();
    void SignalToSceneCamera(engine::Vector3 movement);
    void ActiveControlCamera(bool active);
    void ImageEffect(ImageEffectQuery query);
    void RegisterSceneCamera(SceneCamRegisterQuery query);

private:
    void Subscribe(bool add);
    int IndexOf(std::string_view tag) const;
};
