#pragma once
// KyImageEffect_BlurFocus: blurs the picture around a focus point. Its focus,
// size and eyes values follow the values shared by all blur effects (the
// static m_Change* fields, first set from the first blur's own values); the
// shader gets a running time that stays within 0..100 and a size snapped to
// steps of 0.2 (halves to the even step).
#include <memory>

#include "presentation/staging/cameras/IKyImageEffect.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

class KyImageEffect_BlurFocus : public IKyImageEffect {
public:
    static constexpr const char* SHADER_NAME = "Corvane/ImageEffect/BlurFocus";

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    EKyImageEffectType GetEffectType() const override { return KyIET_BlurFocus; }
    void DoEnable() override { SetEnabled(true); }
    void DoDisable() override { SetEnabled(false); }
    // What an animation event may call: only logs "Open".
    void EventCloseBlur();

    std::shared_ptr<engine::Shader> m_SCShader;
    std::shared_ptr<engine::Material> m_SCMaterial;
    float m_TimeX = 1.0f;
    float m_CenterX = 0.0f;
    float m_CenterY = 0.0f;
    float m__Size = 5.0f;
    float m_Eyes = 2.0f;

    // Shared by every blur effect; reset with the world.
    static float& m_ChangeCenterX();
    static float& m_ChangeCenterY();
    static float& m_ChangeSize();
    static float& m_ChangeEyes();
};
