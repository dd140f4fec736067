/*
 * Drives one camera through a normal, a zoom-in and a zoom-out state. ZoomIn and ZoomOut only set
 * up a move; LateUpdate carries it out frame by frame, or holds the rest rotation and field of
 * view. The walker feeds that rest pose through the callback set in Awake, and Update holds the
 * walker while m_lockFlag has a bit set. Shakes and spell takes run beside these states.
 * SetCurrentCamera comes first, since zooms, shakes and both update steps do nothing without a
 * camera.
 */
#include "battle/view/BattleCamControler.h"

#include <cmath>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/BattleParams.h"
#include "core/Service.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/cameras/CameraEventData.h"
#include "presentation/staging/cameras/KyImageEffectControler.h"
#include "presentation/staging/cameras/KyImageEffect_SceneBlack.h"
#include "presentation/paths/Points.h"

bool BattleCamControler::IsCamValid() const { return static_cast<bool>(m_Cam); }

// During a shake the clip plays on the camera node, so zoom code turns the anchor above it instead
// and the two do not overwrite each other. CameraShake sets the flag before the anchor first
// exists, hence the double test.
engine::Transform* BattleCamControler::HybridCam() const {
    if (m_shakeFlag && m_shakeAnchorTS) return m_shakeAnchorTS.get();
    return m_Cam ? m_Cam->transform() : nullptr;
}

// The camera's present pose and field of view become the rest values, so a camera handed over
// while zoomed would make that view the one ZoomOut returns to.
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
    // A repeated request must not reset m_Timer, or the running zoom would start over.
    if (m_BattleCamState == eZoomIn) return;
    m_Target = request.m_target;
    m_ZoomInFov = request.m_ZoomInFov;
    m_Timer = 0.0f;
    m_BattleCamState = eZoomIn;
    engine::Transform* cam = HybridCam();
    m_StartRot = cam->rotation();
    // Worked out once, so a target that moves later is not tracked. Without a target both
    // rotations are equal and only the field of view changes.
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
    // The zoom-out level runs from 1 down to 0, so the present rotation goes in as the target
    // (level 1) and the rest rotation as the start (level 0).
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
            // Rises fast, then slows. With a duration of 0.5 and m_Timer at 0.25, t is 0.5, the
            // sine 0.707 and k 0.841, so a zoom from 60 to 40 stands at about 43.2.
            const float k = std::sqrt(std::sin(t * halfPi));
            // At full zoom the state stays eZoomIn and nothing more is written, so the camera
            // keeps its last pose and the zoom lock stays set.
            if (k >= 1.0f) return;
            ApplyZoom(k);
            break;
        }
        case eZoomOut: {
            const float t = engine::Mathf::Clamp01(m_Timer / m_ZoomOutDur);
            const float k = 1.0f - std::sqrt(std::sin(t * halfPi));
            // ApplyZoom still runs once with level 0 to write the exact rest view. That call sets
            // the zoom lock again, which the eNormal case clears on a later frame.
            if (k <= 0.0f) m_BattleCamState = eNormal;
            ApplyZoom(k);
            break;
        }
        case eNormal: {
            engine::Transform* cam = HybridCam();
            cam->SetRotation(m_SourceRot);
            m_Cam->fieldOfView = m_DefaultFov;
            // Reads the camera node, not HybridCam, so a shake clip's own turn can keep the lock
            // set for longer. Only the zoom bit is cleared; a spell's bit stays.
            if (engine::Quaternion::Angle(m_Cam->transform()->rotation(), m_SourceRot) < 1.0f)
                m_lockFlag &= ~eFCL_Zoom;
            break;
        }
    }
}

void BattleCamControler::Awake() {
    m_freeCamWalker.UpdatePosRot = [this](const engine::Vector3& position, const engine::Quaternion& rotation) {
        SetCamPosRot(position, rotation);
    };
}

void BattleCamControler::Update() {
    if (!IsCamValid()) return;
    // With a lock the free camera stops where it is and walk increments are ignored.
    if (m_lockFlag != eFCL_None) m_freeCamWalker.SetRotTargetProgress(m_freeCamWalker.RotCurrentProgress());
    else m_freeCamWalker.Update(HybridCam());
}

void BattleCamControler::SetWalkerRotatePath(engine::Ref<Points> path) {
    if (!path || path.get() == m_freeCamWalker.RotPath()) return;
    m_freeCamWalker.SetRotPath(path.get());
    m_freeCamWalker.ResetRotCurrentProgress();
    m_freeCamWalker.SetRotTargetProgress(0.0f);
    m_freeCamWalker.SetWalkMode(TzTurnBattle::Walker::eWM_Follow);
}

void BattleCamControler::SetWalkerPath(engine::Ref<Points> path) {
    if (!path || path.get() == m_freeCamWalker.Path()) return;
    m_freeCamWalker.SetPath(path.get());
    m_freeCamWalker.SetCurrentProgress(0.0f);
    m_freeCamWalker.SetWalkMode(TzTurnBattle::Walker::eWM_Follow);
}

void BattleCamControler::AddRotProgress(float increment) {
    if (m_lockFlag != eFCL_None) return;
    m_freeCamWalker.SetRotTargetProgress(engine::Mathf::Clamp01(m_freeCamWalker.RotTargetProgress() + increment));
}

// Sets both values, so no distance is left to walk. Unlike AddRotProgress it also works during a
// lock and passes the value on unclamped.
void BattleCamControler::SetRotProgress(float progress) {
    m_freeCamWalker.SetRotCurrentProgress(progress);
    m_freeCamWalker.SetRotTargetProgress(progress);
}

void BattleCamControler::CameraShake(int level) {
    if (!IsCamValid()) return;
    engine::Ref<engine::SceneObject> takes = SpellTakes();
    engine::Ref<engine::Animation> takesPlayer = takes ? takes->GetComponent<engine::Animation>() : nullptr;
    if (!takesPlayer) return;
    // A level other than 0 or 1 gets no clip and returns below, before the shake flag is set.
    const char* clipName = level == 0 ? STRONG_SHAKE_ANIM : level == 1 ? NORMAL_SHAKE_ANIM : nullptr;
    const engine::AnimationClipInfo* clip = clipName != nullptr ? takesPlayer->GetClip(clipName) : nullptr;
    if (clip == nullptr) return;
    const engine::AnimationClipInfo shake = *clip;
    m_shakeFlag = true;
    engine::Transform* cam = m_Cam->transform();
    // Made once, under the parent the camera has at that time, and used again by later shakes;
    // ShakeEnd finds that parent through it.
    if (!m_shakeAnchorTS) {
        engine::Ref<engine::SceneObject> anchor = engine::SceneObject::Create("ShakeAnchor", cam->parent().get());
        anchor->transform()->SetLocalPosition(engine::Vector3::zero());
        anchor->transform()->SetLocalRotation(engine::Quaternion::identity());
        m_shakeAnchorTS = anchor->transform();
    }
    // Without a lock the shake starts from the rest pose; during a zoom or spell it starts from
    // the camera's present pose, so the view does not jump.
    if (m_lockFlag == eFCL_None) m_shakeAnchorTS->SetPositionAndRotation(m_SourcePos, m_SourceRot);
    else m_shakeAnchorTS->SetPositionAndRotation(cam->position(), cam->rotation());
    engine::Ref<engine::Animation> player = m_Cam->GetComponent<engine::Animation>();
    if (!player) player = m_Cam->gameObject()->AddComponent<engine::Animation>();
    cam->SetParent(m_shakeAnchorTS.get());
    player->AddClip(shake.name, shake.length, shake.loop);
    player->Play(shake.name);
    StartRoutine(ShakeEnd(player));
}

// Waits until the clip stops, then hangs the camera under the anchor's parent again. The rest pose
// is restored only without a lock, because a zoom or spell view must not be overwritten.
engine::Routine BattleCamControler::ShakeEnd(engine::Ref<engine::Animation> player) {
    while (player && player->isPlaying()) co_await engine::NextFrame{};
    if (m_Cam) {
        engine::Transform* cam = m_Cam->transform();
        cam->SetParent(m_shakeAnchorTS ? m_shakeAnchorTS->parent().get() : nullptr, true);
        if (m_lockFlag == eFCL_None) cam->SetPositionAndRotation(m_SourcePos, m_SourceRot);
    }
    m_shakeFlag = false;
}

// Loads on first use and keeps the result. A failed load leaves the field empty, so the next call
// tries again.
engine::Ref<engine::SceneObject> BattleCamControler::SpellTakes() {
    if (m_spellTakes) return m_spellTakes;
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) m_spellTakes = loader->FetchPrefab(SPELL_TAKES_NAME);
    return m_spellTakes;
}

bool BattleCamControler::ShowSpellCamera(engine::Ref<engine::Transform> parent, const SpellQueryRow* spell) {
    engine::Ref<engine::SceneObject> takes = SpellTakes();
    if (!takes) return false;
    takes->SetActive(true);
    engine::Ref<engine::Animation> player = takes->GetComponent<engine::Animation>();
    if (!player) return false;
    if (!takes->GetComponent<engine::AudioListener>()) takes->AddComponent<engine::AudioListener>();
    engine::Ref<engine::Camera> camera = takes->GetComponent<engine::Camera>();
    if (!camera) camera = takes->AddComponent<engine::Camera>();
    if (spell == nullptr || !player->Play(spell->m_spellTake)) return false;
    if (parent) {
        engine::Transform* node = takes->transform();
        node->SetLocalPosition(engine::Vector3::zero());
        node->SetLocalRotation(engine::Quaternion::identity());
        node->SetPosition(parent->localToWorldMatrix().MultiplyPoint3x4(node->position()));
        node->SetParent(parent.get());
    }
    // Set only once the take is playing; each false return comes earlier and leaves the lock as it
    // was.
    m_lockFlag |= eFCL_Spell;
    camera->SetEnabled(true);
    if (!takes->GetComponent<KyImageEffectControler>()) {
        engine::Ref<KyImageEffectControler> effects = takes->AddComponent<KyImageEffectControler>();
        effects->OpenEffect(KyIET_SceneBlack);
        if (auto* black = dynamic_cast<KyImageEffect_SceneBlack*>(effects->GetEffect(KyIET_SceneBlack)))
            black->ReCrateAnimationCurve(TzTurnBattle::FloatParam(EParamIndex::e387_BattleSpellFadeIn),
                                         TzTurnBattle::FloatParam(EParamIndex::e386_BattleSpellBlackFactor));
    }
    return true;
}

void BattleCamControler::EndSpellCamera() {
    if (!m_spellTakes) return;
    m_spellTakes->transform()->SetParent(transform());
    m_spellTakes->SetActive(false);
    // Clears one bit only: with zoom and spell both set (3), the zoom bit (1) remains and the free
    // camera stays held.
    m_lockFlag &= ~eFCL_Spell;
    if (engine::Ref<KyImageEffectControler> effects = m_spellTakes->GetComponent<KyImageEffectControler>())
        effects->CloseEffect(KyIET_SceneBlack);
}

void BattleCamControler::OnDestroy() {
    if (m_spellTakes) engine::Object::Destroy(m_spellTakes.get());
    m_spellTakes = nullptr;
}
