#include "battle/view/BattleCamControler.h"

#include <cmath>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/Service.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/cameras/CameraEventData.h"
#include "presentation/staging/cameras/KyImageEffectControler.h"
#include "world/field/Points.h"

bool BattleCamControler::IsCamValid() const { return static_cast<bool>(m_Cam); }

engine::Transform* BattleCamControler::HybridCam() const {
    if (m_shakeFlag && m_shakeAnchorTS) return m_shakeAnchorTS.get();
    return m_Cam ? m_Cam->transform() : nullptr;
}

void BattleCamControler::SetCurrentCamera(engine::Ref<engine::Camera> camera) {
    m_Cam = std::move(camera);
    if (!IsCamValid()) return;
    m_DefaultFov = m_Cam->fieldOfView;
    m_SourcePos = m_Cam->transform()->position();
    m_SourceRot = m_Cam->transform()->rotation();
}

void BattleCamControler::SetCamPosRot(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!IsCamValid()) return;
    m_SourcePos = position;
    m_SourceRot = rotation;
}

void BattleCamControler::ZoomIn(const SZoomINData& request) {
    if (!IsCamValid()) return;
    if (engine::Mathf::Approximately(m_Cam->fieldOfView, request.m_ZoomInFov)) {
        m_BattleCamState = eNormal;
        return;
    }
    if (m_BattleCamState == eZoomIn) return;
    m_Target = request.m_target;
    m_ZoomInFov = request.m_ZoomInFov;
    m_Timer = 0.0f;
    m_BattleCamState = eZoomIn;
    engine::Transform* cam = HybridCam();
    m_StartRot = cam->rotation();
    m_TargetRot = m_Target ? engine::Quaternion::LookRotation(m_Target->position() - cam->position()) : m_StartRot;
}

void BattleCamControler::ZoomOut() {
    if (!IsCamValid()) return;
    if (engine::Mathf::Approximately(m_Cam->fieldOfView, m_DefaultFov)) {
        m_BattleCamState = eNormal;
        return;
    }
    if (m_BattleCamState == eZoomOut) return;
    m_Target = nullptr;
    m_Timer = 0.0f;
    m_BattleCamState = eZoomOut;
    m_TargetRot = HybridCam()->rotation();
    m_StartRot = m_SourceRot;
}

void BattleCamControler::ApplyZoom(float k) {
    m_lockFlag |= eFCL_Zoom;
    m_Cam->fieldOfView = engine::Mathf::Lerp(m_DefaultFov, m_ZoomInFov, k);
    HybridCam()->SetRotation(engine::Quaternion::Lerp(m_StartRot, m_TargetRot, k));
    m_Timer += engine::Time::deltaTime();
}

void BattleCamControler::LateUpdate() {
    if (!IsCamValid()) return;
    constexpr float halfPi = engine::Mathf::PI / 2.0f;
    switch (m_BattleCamState) {
        case eZoomIn: {
            const float t = engine::Mathf::Clamp01(m_Timer / m_ZoomInDur);
            const float k = std::sqrt(std::sin(t * halfPi));
            if (k >= 1.0f) return;
            ApplyZoom(k);
            break;
        }
        case eZoomOut: {
            const float t = engine::Mathf::Clamp01(m_Timer / m_ZoomOutDur);
            const float k = 1.0f - std::sqrt(std::sin(t * halfPi));
            if (k <= 0.0f) m_BattleCamState = eNormal;
            ApplyZoom(k);
            break;
        }
        case eNormal: {
            engine::Transform* cam = HybridCam();
            cam->SetRotation(m_SourceRot);
            m_Cam->fieldOfView = m_DefaultFov;
            if (engine::Quaternion::Angle(m_Cam->transform()->rotation(), m_SourceRot) < 1.0f)
                m_lockFlag &= ~eFCL_Zoom;
            break;
        }
    }
}

void BattleCamControler::Update() {
    if (!IsCamValid()) return;
    // With a lock the free camera stops where it is and walk increments are ignored.
    if (m_lockFlag != eFCL_None) m_targetRotProgress = m_rotProgress;
}

void BattleCamControler::SetWalkerRotatePath(engine::Ref<Points> path) {
    if (!path || path == m_rotatePath) return;
    m_rotatePath = std::move(path);
    m_rotProgress = 0.0f;
    m_targetRotProgress = 0.0f;
}

void BattleCamControler::AddRotProgress(float increment) {
    if (m_lockFlag != eFCL_None) return;
    m_targetRotProgress = engine::Mathf::Clamp01(m_targetRotProgress + increment);
}

void BattleCamControler::SetRotProgress(float progress) {
    m_rotProgress = progress;
    m_targetRotProgress = progress;
}

void BattleCamControler::CameraShake(int level) {
    if (!IsCamValid()) return;
    if (level != 0 && level != 1) return;
    // The takes object and its shake clips need the engine's named-clip player.
    SpellTakes();
}

engine::Ref<engine::SceneObject> BattleCamControler::SpellTakes() {
    if (m_spellTakes) return m_spellTakes;
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) m_spellTakes = loader->FetchPrefab(SPELL_TAKES_NAME);
    return m_spellTakes;
}

bool BattleCamControler::ShowSpellCamera(engine::Ref<engine::Transform> parent, const SpellQueryRow* spell) {
    (void)parent;
    (void)spell;
    engine::Ref<engine::SceneObject> takes = SpellTakes();
    if (!takes) return false;
    takes->SetActive(true);
    // No clip player on the takes object: the take cannot be shown.
    return false;
}

void BattleCamControler::EndSpellCamera() {
    if (!m_spellTakes) return;
    m_spellTakes->transform()->SetParent(transform());
    m_spellTakes->SetActive(false);
    m_lockFlag &= ~eFCL_Spell;
    if (engine::Ref<KyImageEffectControler> effects = m_spellTakes->GetComponent<KyImageEffectControler>())
        effects->CloseEffect(KyIET_SceneBlack);
}

void BattleCamControler::OnDestroy() {
    if (m_spellTakes) engine::Object::Destroy(m_spellTakes.get());
    m_spellTakes = nullptr;
}
