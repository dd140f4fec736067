/*
 * Darkens the main camera's picture over time while a second camera draws one layer on top of it.
 * Update moves the time stamp up, or down once closing has begun, and OnRenderImage turns it into
 * a darkness through the curve. SetCamState is the one place that switches the main camera between
 * its fading, black and normal settings. OnEnable and OnDisable frame this: the first creates the
 * second camera, the other restores the main camera and destroys the second.
 */
#include "presentation/staging/cameras/KyImageEffect_SceneBlack.h"

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"

void KyImageEffect_SceneBlack::Awake() {
    ReCrateAnimationCurve(TOTAL_SEC, MAX_BLACK);
    m_MainCam = GetComponent<engine::Camera>();
    // The mask has to be saved before SetCamState first changes it, since the eCCS_None state
    // restores this value.
    if (m_MainCam) m_SourceCullingMask = m_MainCam->cullingMask;
    m_Shader = engine::Shader::Find(SHADER_NAME);
}

void KyImageEffect_SceneBlack::Start() {
    m_BlendTexture = BLACK_TEXTURE;
    if (!engine::SystemInfo::supportsImageEffects()) SetEnabled(false);
}

// OnRenderImage waits for a value of 1 before it goes to the culling state, so a curve that stays
// below 1 remains in the gradual one. Update stops raising the stamp just past TOTAL_SEC, so a
// longer sec leaves the end of the curve unreached.
void KyImageEffect_SceneBlack::ReCrateAnimationCurve(float sec, float maxValue) {
    m_Curve = engine::AnimationCurve{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(sec, maxValue)};
}

int KyImageEffect_SceneBlack::LayerMask() const {
    const int layer = engine::Layers::NameToLayer(UNSCENE_BLACK_LAYER);
    if (layer < 0) {
        engine::Log::Error("KyImageEffect_SceneBlack: the layer \"UnSceneBlack\" is not named");
        return 0;
    }
    // Layer 8, for example, gives the mask 256. The 0 returned above for an unnamed layer selects
    // no layer at all.
    return 1 << layer;
}

void KyImageEffect_SceneBlack::OnEnable() {
    m_Disableing = false;
    m_NowTimeStamp = 0.0f;
    if (!m_MainCam) return;
    if (m_SubCamera) engine::Object::Destroy(m_SubCamera->gameObject());
    engine::Ref<engine::SceneObject> sub = engine::SceneObject::Create("UnSceneBlackCamera", transform());
    m_SubCamera = sub->AddComponent<engine::Camera>();
    // Clearing only depth keeps the darkened picture that the main camera has already drawn.
    m_SubCamera->clearFlags = engine::CameraClearFlags::Depth;
    m_SubCamera->cullingMask = LayerMask();
    m_SubCamera->fieldOfView = m_MainCam->fieldOfView;
    // Drawn after the main camera, so the lit layer lies on top of the darkened picture.
    m_SubCamera->depth = m_MainCam->depth + 1.0f;
    m_SCMaterial = m_Shader ? std::make_shared<engine::Material>(m_Shader) : nullptr;
    SetCamState(eCCS_Gradually);
}

void KyImageEffect_SceneBlack::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_Disableing) {
        m_NowTimeStamp = engine::Mathf::Clamp(m_NowTimeStamp - dt, 0.0f, TOTAL_SEC);
        if (m_NowTimeStamp <= 0.0f) {
            m_NowTimeStamp = 0.0f;
            SetEnabled(false);
        }
    } else if (m_NowTimeStamp <= TOTAL_SEC) {
        // The last step may pass TOTAL_SEC: 0.49 + 0.03 gives 0.52, and then the stamp rests. The
        // clamp in the closing branch brings it back to 0.5 at most.
        m_NowTimeStamp += dt;
    }
}

void KyImageEffect_SceneBlack::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (m_CurrentSet != eCCS_Gradually) return;  // nothing drawn into the output
    const float value = m_Curve.Evaluate(m_NowTimeStamp);
    if (m_SCMaterial) {
        m_SCMaterial->SetTexture("_BlackTex", m_BlendTexture);
        m_SCMaterial->SetFloat("_LerpPer", value);
        engine::Graphics::Blit(source, destination, *m_SCMaterial);
    } else {
        engine::Graphics::Blit(source, destination);
    }
    if (value >= 1.0f) SetCamState(eCCS_Culling);
}

void KyImageEffect_SceneBlack::OnDisable() {
    m_SCMaterial = nullptr;
    m_Disableing = false;
    if (!m_MainCam) return;
    // The state goes back before the second camera is destroyed, because SetCamState still writes
    // to that camera.
    SetCamState(eCCS_None);
    if (m_SubCamera) engine::Object::Destroy(m_SubCamera->gameObject());
    m_SubCamera = nullptr;
}

void KyImageEffect_SceneBlack::SetCamState(ECamCullSet state) {
    // Repeating a state must do nothing: the toggle in the gradual case, run twice, would put the
    // lit layer back into the main mask.
    if (state == m_CurrentSet || !m_MainCam) return;
    m_CurrentSet = state;
    const int lit = LayerMask();
    switch (state) {
        case eCCS_Gradually:
            m_MainCam->clearFlags = engine::CameraClearFlags::Skybox;
            m_MainCam->backgroundColor = engine::Color::black();
            // With the mask 1111 and the lit bit 0100 (binary) this leaves 1011. It removes the
            // layer only if the mask holds it.
            m_MainCam->cullingMask ^= lit;
            if (m_SubCamera) m_SubCamera->cullingMask = lit;
            break;
        case eCCS_Culling:
            m_MainCam->clearFlags = engine::CameraClearFlags::SolidColor;
            m_MainCam->backgroundColor = engine::Color::black();
            m_MainCam->cullingMask = lit;
            if (m_SubCamera) m_SubCamera->cullingMask = lit;
            break;
        case eCCS_None:
            m_MainCam->clearFlags = engine::CameraClearFlags::Skybox;
            m_MainCam->cullingMask = m_SourceCullingMask;
            if (m_SubCamera) m_SubCamera->cullingMask = m_SourceCullingMask;
            break;
    }
}
