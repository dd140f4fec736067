#pragma once
// KyImageEffect_SceneBlack: fades the camera's picture to black while the
// layer "UnSceneBlack" stays lit. Enabled, it ramps the darkness up along its
// curve (at most 0.5 s of the time stamp) in the gradual state, drawn by its
// shader, and once the curve reaches 1 it switches the cameras to the culling
// state (a black picture with only that layer). DoDisable ramps down; when
// the time stamp is back at 0 it switches itself off, which restores the
// camera's own mask and sky. An extra child camera draws the lit layer.
#include <memory>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Ref.h"
#include "presentation/staging/cameras/IKyImageEffect.h"

namespace engine {
class Camera;
class Material;
class Shader;
}  // namespace engine

class KyImageEffect_SceneBlack : public IKyImageEffect {
public:
    enum ECamCullSet : int { eCCS_None = 0, eCCS_Gradually = 1, eCCS_Culling = 2 };

    static constexpr float TOTAL_SEC = 0.5f;
    static constexpr float MAX_BLACK = 1.0f;
    static constexpr const char* UNSCENE_BLACK_LAYER = "UnSceneBlack";
    static constexpr const char* SHADER_NAME = "Corvane/ImageEffect/SceneBlack";
    static constexpr const char* BLACK_TEXTURE = "KyImageEffect/Icon/black";

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    EKyImageEffectType GetEffectType() const override { return KyIET_SceneBlack; }
    void DoEnable() override { SetEnabled(true); }
    void DoDisable() override { m_Disableing = true; }
    // The curve becomes (0 s, 0) to (sec, maxValue).
    void ReCrateAnimationCurve(float sec, float maxValue);

    std::shared_ptr<engine::Shader> m_Shader;
    std::shared_ptr<engine::Material> m_SCMaterial;
    std::string m_BlendTexture;
    engine::AnimationCurve m_Curve;
    float m_NowTimeStamp = 0.0f;
    engine::Ref<engine::Camera> m_MainCam;
    engine::Ref<engine::Camera> m_SubCamera;
    bool m_Disableing = false;
    int m_SourceCullingMask = 0;
    ECamCullSet m_CurrentSet = eCCS_None;

private:
    void SetCamState(ECamCullSet state);
    int LayerMask() const;
};
