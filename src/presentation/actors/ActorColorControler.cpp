/*
 * Drives timed fades and direct brightness changes on the materials of an actor's skinned meshes.
 * Awake collects the meshes once, and the other methods work on that list. SetControler starts a
 * fade by resetting the clock and enabling the component; Update then advances it and disables the
 * component when the time is up. The specular and visibility setters act at once, apart from that
 * clock.
 */
#include "presentation/actors/ActorColorControler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/actors/CorvaneShaderPropertyStr.h"

void ActorColorControler::Awake() {
    m_ActorSkinnedMesh = GetComponentsInChildren<engine::SkinnedMeshRenderer>(false);
    SetControler(ActorColorControlerState::AlphaFadeIn, 1.0f);
}

void ActorColorControler::SetControler(ActorColorControlerState controlerState, float totalPlaySec) {
    // Update divides by the total and by its half, so zero must not get through. A refused call
    // also halts a fade already running, leaving the materials at their last values.
    if (totalPlaySec <= 0.0f) {
        engine::Log::Warning("Color Controler Play Sec Need > 0.0f");
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
    m_ActorColorControlerState = controlerState;
    m_NowSec = 0.0f;
    m_TotalPlaySec = totalPlaySec;
    m_TotalHalfSec = totalPlaySec * 0.5f;
}

void ActorColorControler::SetMeshEnable(bool visible) {
    // Entries can be null, so each loop over the list tests them. Hidden meshes still receive fade
    // values.
    for (const auto& mesh : m_ActorSkinnedMesh)
        if (mesh) mesh->SetEnabled(visible);
}

void ActorColorControler::SetSpecular(float value) {
    const int id = CorvaneShaderPropertyStr::Material_SpecularPower();
    for (const auto& mesh : m_ActorSkinnedMesh) {
        // Materials without the property are passed over.
        if (!mesh) continue;
        for (const auto& material : mesh->materials())
            if (material && material->HasProperty(id)) material->SetFloat(id, value);
    }
}

void ActorColorControler::SetSpec() { SetSpecular(1.5f); }
void ActorColorControler::SetDark() { SetSpecular(0.7f); }
void ActorColorControler::ResumeSpec() { SetSpecular(1.0f); }

void ActorColorControler::Update() {
    m_NowSec += engine::Time::deltaTime();
    switch (m_ActorColorControlerState) {
        case ActorColorControlerState::ColorFactorFadeInOut: {
            // Rises to 1 at half time and falls back to 0. With a total of 2 seconds, 0.5 gives
            // 0.5, 1.0 gives 1 and 1.5 gives 0.5 again; the clamp holds a late last frame at 0.
            m_TempValue = m_NowSec <= m_TotalHalfSec
                              ? std::clamp(m_NowSec / m_TotalHalfSec, 0.0f, 1.0f)
                              : std::clamp(1.0f - (m_NowSec - m_TotalHalfSec) / m_TotalHalfSec, 0.0f, 1.0f);
            const int id = CorvaneShaderPropertyStr::Material_Color_Factor();
            for (const auto& mesh : m_ActorSkinnedMesh) {
                if (!mesh) continue;
                for (const auto& material : mesh->materials())
                    if (material) material->SetFloat(id, m_TempValue);
            }
            break;
        }
        case ActorColorControlerState::AlphaFadeIn: {
            m_TempValue = std::clamp(m_NowSec / m_TotalPlaySec, 0.0f, 1.0f);
            const int color = CorvaneShaderPropertyStr::Material_Color();
            const int saturation = CorvaneShaderPropertyStr::Material_Saturation();
            for (const auto& mesh : m_ActorSkinnedMesh) {
                if (!mesh) continue;
                for (const auto& material : mesh->materials()) {
                    if (!material) continue;
                    // The colour property wins over saturation; 0 stands for neither, and such a
                    // material is skipped.
                    const int id = material->HasProperty(color) ? color : material->HasProperty(saturation) ? saturation : 0;
                    if (id == 0) continue;
                    // Read back first so that only alpha changes and the other channels keep their
                    // values.
                    m_TempColor = material->GetColor(id);
                    m_TempColor.a = m_TempValue;
                    material->SetColor(id, m_TempColor);
                }
            }
            break;
        }
        case ActorColorControlerState::AlphaFadeOut: break;
    }
    // Tested after the values are written, so the last frame still applies the end value: with a
    // total of 1.0, a clock at 1.2 writes alpha 1 and then stops.
    if (m_TotalPlaySec <= m_NowSec) SetEnabled(false);
}
