/*
 * Receives camera events and routes them by the tag registry, the battle camera controller or the
 * follow camera. Most requests depend on the current camera, which ActiveCamera selects by index,
 * so a tag has to be registered and then activated before effects, spell takes or the battle
 * controller have a camera to work with. Requests whose receiver does not exist are dropped
 * quietly. A spell take switches the current camera off, and ResumeSpellCamera brings it back.
 */
#include "presentation/staging/cameras/CameraManager.h"

#include "battle/view/BattleCamControler.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cameras/KyImageEffectControler.h"
#include "presentation/paths/Points.h"
#include "presentation/staging/cameras/SceneCamera.h"

void CameraManager::Awake() {
    Subscribe(true);
    m_battleCamCtrl = gameObject()->AddComponent<BattleCamControler>();
}

// Unsubscribes first, so that no event is delivered to this object while its helpers are being
// destroyed.
void CameraManager::OnDestroy() {
    Subscribe(false);
    if (m_sceneCam) engine::Object::Destroy(m_sceneCam.get());
    if (m_battleCamCtrl) engine::Object::Destroy(m_battleCamCtrl.get());
}

// Adding and removing share one list of key and handler pairs, so a new event needs a single line
// here and cannot be subscribed without also being removed.
void CameraManager::Subscribe(bool add) {
    using M = CameraManager;
    auto one = [&](const EventKey& key, auto handler) {
        if (add) EventNote::Add(key, handler);
        else EventNote::Remove(key, handler);
    };
    one(ADD_CAMERA_INFO, EventNote::Message<std::shared_ptr<CameraInfo>>(this, &M::AddCameraInfo));
    one(ACTIVE_CAMERA, EventNote::Message<std::string>(this, &M::ActiveCamera));
    one(INACTIVE_CAMERA, EventNote::Message<std::string>(this, &M::InactiveCamera));
    one(USE_BATTLECAMCTRL, EventNote::Message<bool>(this, &M::UseBattleCameraController));
    one(USE_FREECAM, EventNote::Message<bool>(this, &M::UseFreeCamera));
    one(EVENT_CAMERA_SHAKE, EventNote::Message<int>(this, &M::CameraShake));
    one(EVENT_ZOOM_IN, EventNote::Message<SZoomINData>(this, &M::ZoomIn));
    one(EVENT_ZOOM_OUT, EventNote::Message<>(this, &M::ZoomOut));
    one(EVENT_SET_FREECAM_PATH, EventNote::Message<engine::Ref<Points>>(this, &M::SetFreeCamPath));
    one(EVENT_FREECAM_WALK, EventNote::Message<float>(this, &M::FreeCamWalk));
    one(EVENT_SET_FREECAM, EventNote::Message<float>(this, &M::SetFreeCam));
    one(EVENT_SPELL_CAMERA, EventNote::Message<SpellCamInfo>(this, &M::SpellCamera));
    one(EVENT_RESUME_SPELL_CAMERA, EventNote::Message<>(this, &M::ResumeSpellCamera));
    one(EVENT_SIGNAL_SCENECAMERA, EventNote::Message<engine::Vector3>(this, &M::SignalToSceneCamera));
    one(EVENT_ACTIVE_CONTROL_CAMERA, EventNote::Message<bool>(this, &M::ActiveControlCamera));
    one(IMAGE_EFFECT, EventNote::Message<ImageEffectQuery>(this, &M::ImageEffect));
    one(REGISTER_SCENE_CAMERA, EventNote::Message<SceneCamRegisterQuery>(this, &M::RegisterSceneCamera));
}

// ---------------------------------------------------------------- registry

int CameraManager::IndexOf(std::string_view tag) const {
    for (size_t i = 0; i < m_cameraList.size(); ++i)
        if (m_cameraList[i] && m_cameraList[i]->m_tag == tag) return static_cast<int>(i);
    return -1;
}

void CameraManager::AddCameraInfo(std::shared_ptr<CameraInfo> info) {
    // The first camera registered under a tag stays; a later one with the same tag is ignored.
    // Entries are only appended, so the current index keeps meaning the same camera.
    if (!info || IndexOf(info->m_tag) >= 0) return;
    m_cameraList.push_back(std::move(info));
}

// The result is empty for an unknown tag and also for an entry whose camera reference is empty.
engine::Ref<engine::Camera> CameraManager::GetCamera(std::string_view tag) const {
    const int index = IndexOf(tag);
    return index < 0 ? engine::Ref<engine::Camera>() : m_cameraList[static_cast<size_t>(index)]->m_camera;
}

engine::Ref<engine::Camera> CameraManager::GetCurrentCamera() const {
    // The index is -1 until the first activation, so there is no current camera before that.
    if (m_currentSelectedIndex < 0 || m_currentSelectedIndex >= static_cast<int>(m_cameraList.size())) return nullptr;
    return m_cameraList[static_cast<size_t>(m_currentSelectedIndex)]->m_camera;
}

void CameraManager::ActiveCamera(std::string cameraTag) {
    const int index = IndexOf(cameraTag);
    // An unknown tag leaves the current camera and the active states untouched.
    if (index < 0) return;
    // The chosen camera goes on before the others go off, so the switch does not pass through a
    // state with all of them inactive.
    if (engine::Ref<engine::Camera> cam = m_cameraList[static_cast<size_t>(index)]->m_camera)
        cam->gameObject()->SetActive(true);
    m_currentSelectedIndex = index;
    for (size_t i = 0; i < m_cameraList.size(); ++i) {
        if (static_cast<int>(i) == index) continue;
        if (engine::Ref<engine::Camera> other = m_cameraList[i]->m_camera) other->gameObject()->SetActive(false);
    }
}

// Switches the object off but keeps the current index. If it was the current camera,
// GetCurrentCamera still returns it and ResumeSpellCamera can switch it on again.
void CameraManager::InactiveCamera(std::string cameraTag) {
    if (engine::Ref<engine::Camera> cam = GetCamera(cameraTag)) cam->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- battle camera

void CameraManager::UseBattleCameraController(bool use) {
    // The current camera is read at the moment of the call, so a later ActiveCamera does not by
    // itself reach the controller. False hands over an empty reference.
    if (m_battleCamCtrl) m_battleCamCtrl->SetCurrentCamera(use ? GetCurrentCamera() : engine::Ref<engine::Camera>());
}

void CameraManager::UseFreeCamera(bool use) {
    if (m_battleCamCtrl) m_battleCamCtrl->ActiveWalker(use);
}

void CameraManager::CameraShake(int level) {
    // The battle raises 0 for a critical hit and 1 for any other hit: only a critical hit shakes.
    if (level == 0 && m_battleCamCtrl) m_battleCamCtrl->CameraShake(0);
}

void CameraManager::ZoomIn(SZoomINData data) {
    if (m_battleCamCtrl) m_battleCamCtrl->ZoomIn(data);
}

void CameraManager::ZoomOut() {
    if (m_battleCamCtrl) m_battleCamCtrl->ZoomOut();
}

void CameraManager::SetFreeCamPath(engine::Ref<Points> path) {
    if (m_battleCamCtrl) m_battleCamCtrl->SetWalkerRotatePath(std::move(path));
}

void CameraManager::FreeCamWalk(float increment) {
    if (m_battleCamCtrl) m_battleCamCtrl->AddRotProgress(increment);
}

void CameraManager::SetFreeCam(float progress) {
    if (m_battleCamCtrl) m_battleCamCtrl->SetRotProgress(progress);
}

// Without a spell the view is 55. With one, m_IsForward chooses it: 0 gives 70, 1 gives 55 and any
// other value 60.
float CameraManager::GetZoomInFov(int, const SpellQueryRow* spell) {
    if (!spell) return HOME_TEAM_FOV;
    switch (spell->m_IsForward) {
        case 0: return STAND_SPELL_FOV;
        case 1: return MOVE_SPELL_FOV;
        default: return CENTER_SPELL_FOV;
    }
}

float CameraManager::GetZoomInFov(int) { return HOME_TEAM_FOV; }

void CameraManager::SpellCamera(SpellCamInfo info) {
    engine::Ref<engine::Camera> current = GetCurrentCamera();
    // The current camera goes off before the take is tried, and comes back on below if the
    // controller refuses it.
    if (current) current->gameObject()->SetActive(false);
    if (m_battleCamCtrl && m_battleCamCtrl->ShowSpellCamera(info.m_parent, info.m_spell)) {
        // Raised only when the take is shown; ResumeSpellCamera sends the matching false.
        EventNote::Invoke(EventKeys::TEMPCANCEL_SPEEDUP, true);
        return;
    }
    // The take cannot be shown: back to the current camera, zoomed on the caster.
    if (current) current->gameObject()->SetActive(true);
    if (!m_battleCamCtrl) return;
    // The refused take is ended before the zoom starts on the same controller.
    m_battleCamCtrl->EndSpellCamera();
    SZoomINData zoom;
    zoom.m_ZoomInFov = GetZoomInFov(0, info.m_spell);
    zoom.m_target = info.m_parent;
    m_battleCamCtrl->ZoomIn(zoom);
}

// Undoes SpellCamera: the current camera comes on, the take ends and the speed-up event is sent
// with false, whether or not a take was shown.
void CameraManager::ResumeSpellCamera() {
    if (engine::Ref<engine::Camera> current = GetCurrentCamera()) current->gameObject()->SetActive(true);
    if (m_battleCamCtrl) m_battleCamCtrl->EndSpellCamera();
    EventNote::Invoke(EventKeys::TEMPCANCEL_SPEEDUP, false);
}

// ---------------------------------------------------------------- follow camera

void CameraManager::SignalToSceneCamera(engine::Vector3 movement) {
    // Movement is ignored until a scene camera has been registered.
    if (m_sceneCam) m_sceneCam->MoveSignal(movement);
}

// Enables or disables the two controlling components; the active state of the registered cameras
// is not changed here.
void CameraManager::ActiveControlCamera(bool active) {
    if (m_sceneCam) m_sceneCam->SetEnabled(active);
    if (m_battleCamCtrl) m_battleCamCtrl->SetEnabled(active);
}

void CameraManager::RegisterSceneCamera(SceneCamRegisterQuery query) {
    engine::Ref<engine::Camera> cam = GetCamera(query.m_bindCamTag);
    // Both the registered camera and the target are required; otherwise an earlier binding stays
    // in force.
    if (!cam || !query.m_target) return;
    // The object is made once. Later registrations reuse it and only bind another camera and
    // target.
    if (!m_sceneCam) m_sceneCam = engine::SceneObject::Create("SceneCam")->AddComponent<SceneCamera>();
    if (!m_sceneCam) return;
    m_sceneCam->m_camera = cam;
    m_sceneCam->m_target = query.m_target;
    m_sceneCam->SetStartFollow(true);
    // Runs after the camera, the target and the follow flag are set, so that it can work from the
    // new binding.
    m_sceneCam->Init();
    // The follow camera belongs to the stage's scene.
    if (engine::Ref<engine::Transform> root = Service<IBattleStage>::Get().SceneRoot())
        m_sceneCam->transform()->SetParent(root.get());
}

// ---------------------------------------------------------------- image effects

KyImageEffectControler* CameraManager::CheckAndGetImageEffectComponent(engine::Camera* cam) {
    if (!cam) {
        engine::Log::Error("Given camera is null!!");
        return nullptr;
    }
    engine::Ref<KyImageEffectControler> controller = cam->GetComponent<KyImageEffectControler>();
    if (!controller) controller = cam->gameObject()->AddComponent<KyImageEffectControler>();
    return controller.get();
}

void CameraManager::ImageEffect(ImageEffectQuery query) {
    engine::Ref<engine::Camera> current = GetCurrentCamera();
    if (!current) return;
    KyImageEffectControler* controller = CheckAndGetImageEffectComponent(current.get());
    if (!controller) return;
    // The callback and its data are handed over before the effect opens, so they are already in
    // place when it starts.
    controller->SetCurrentEndCallback(query.m_endCallback);
    controller->AddEffectEventDataToQueue(query.m_callbackData);
    controller->OpenEffect(query.m_imgType);
    // Reached only when there is a current camera with a controller, so no sound plays for an
    // effect that had nowhere to open.
    if (!query.m_soundName.empty()) AudioMgr::PlayOneShot(query.m_soundName);
}
