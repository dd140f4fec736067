/*
 * Feeds the blur shader once per rendered picture from values that all blur instances share. Start
 * writes the instance's own values into the shared ones, Update copies them back each frame, and
 * OnRenderImage passes the copies to the material. To move the focus at run time, change the
 * shared values: a value written to the instance is lost at its next Update.
 */
#include "presentation/staging/cameras/KyImageEffect_BlurFocus.h"

#include "core/Resettable.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Screen.h"

namespace {

struct Shared {
    float centerX = 0.0f;
    float centerY = 0.0f;
    float size = 0.0f;
    float eyes = 0.0f;
};

Shared& State() { return Resettable<Shared>::Get(); }

}  // namespace

float& KyImageEffect_BlurFocus::m_ChangeCenterX() { return State().centerX; }
float& KyImageEffect_BlurFocus::m_ChangeCenterY() { return State().centerY; }
float& KyImageEffect_BlurFocus::m_ChangeSize() { return State().size; }
float& KyImageEffect_BlurFocus::m_ChangeEyes() { return State().eyes; }

void KyImageEffect_BlurFocus::Start() {
    // Each blur that starts overwrites the shared values, also for blurs already running.
    m_ChangeCenterX() = m_CenterX;
    m_ChangeCenterY() = m_CenterY;
    m_ChangeSize() = m__Size;
    m_ChangeEyes() = m_Eyes;
    m_SCShader = engine::Shader::Find(SHADER_NAME);
    if (!engine::SystemInfo::supportsImageEffects()) SetEnabled(false);
}

void KyImageEffect_BlurFocus::Update() {
    m_CenterX = m_ChangeCenterX();
    m_CenterY = m_ChangeCenterY();
    m__Size = m_ChangeSize();
    m_Eyes = m_ChangeEyes();
}

void KyImageEffect_BlurFocus::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // Without the shader the picture is copied unchanged, so the output is still filled.
    if (!m_SCShader) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    const float next = m_TimeX + engine::Time::deltaTime();
    // The excess is dropped at the wrap: 99.99 + 0.02 gives 0, not 0.01.
    m_TimeX = next > 100.0f ? 0.0f : next;
    if (!m_SCMaterial) m_SCMaterial = std::make_shared<engine::Material>(m_SCShader);
    m_SCMaterial->SetFloat("_TimeX", m_TimeX);
    m_SCMaterial->SetFloat("_CenterX", m_CenterX);
    m_SCMaterial->SetFloat("_CenterY", m_CenterY);
    // A size of 1.13 is 5.65 steps, rounds to 6 and reaches the shader as 1.2.
    m_SCMaterial->SetFloat("_Size", 0.2f * engine::RoundHalfEven(m__Size / 0.2f));
    m_SCMaterial->SetFloat("_Circle", m_Eyes);
    m_SCMaterial->SetVector("_ScreenResolution",
                            engine::Vector4(static_cast<float>(engine::Screen::width()),
                                            static_cast<float>(engine::Screen::height()), 0.0f, 0.0f));
    engine::Graphics::Blit(source, destination, *m_SCMaterial);
}

// The next OnRenderImage after enabling builds a new material.
void KyImageEffect_BlurFocus::OnDisable() { m_SCMaterial = nullptr; }

void KyImageEffect_BlurFocus::EventCloseBlur() { engine::Log::Error("Open"); }
