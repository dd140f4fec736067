/*
 * Fades an actor by writing one alpha value into the materials of its skinned meshes. Initialize
 * collects the renderers once and makes them opaque, Update sets the alpha from the curve, and
 * Reverse and RootDisabled return it to 1. All of them go through SetAlpha, which works on the
 * collected list.
 */
#include "presentation/staging/cutscenes/KySkinRenderClip.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

void KySkinRenderClip::Deserialize(const nlohmann::json& f) {
    m_length = f.value("m_length", m_length);
    // An array replaces the whole default curve, even when it is empty. Entries with fewer than
    // two numbers are skipped, and a missing third or fourth number counts as 0.
    if (auto it = f.find("m_alpha"); it != f.end() && it->is_array()) {
        engine::AnimationCurve curve;
        for (const nlohmann::json& key : *it)
            if (key.is_array() && key.size() >= 2)
                curve.AddKey(engine::Keyframe(key[0].get<float>(), key[1].get<float>(),
                                              key.size() > 2 ? key[2].get<float>() : 0.0f,
                                              key.size() > 3 ? key[3].get<float>() : 0.0f));
        m_alpha = curve;
    }
}

bool KySkinRenderClip::Initialize() {
    engine::SceneObject* object = actor();
    if (object == nullptr) return false;
    m_skinMeshRendererList = object->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false);
    SetAlpha(1.0f);
    // For the first sixtieth of a second Update leaves the alpha at the 1 set here.
    m_initialGuardTime = 1.0f / 60.0f;
    return true;
}

void KySkinRenderClip::Update(float time, float previousTime) {
    (void)previousTime;
    if (actor() == nullptr) {
        // With the actor gone the list is dropped, so later SetAlpha calls have nothing to touch.
        m_skinMeshRendererList.clear();
        return;
    }
    if (time < m_initialGuardTime) return;
    // The curve runs over the share of the clip, not seconds: 0.5 s into a 2 s clip reads it at
    // 0.25. A clip of nearly no length goes straight to 0, which avoids the division.
    if (m_length < 1e-5f) SetAlpha(0.0f);
    else SetAlpha(m_alpha.Evaluate(time / m_length));
}

void KySkinRenderClip::SetAlpha(float alpha) {
    for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh : m_skinMeshRendererList) {
        if (!mesh) continue;
        for (const std::shared_ptr<engine::Material>& material : mesh->materials()) {
            // Materials without "_Color" keep their look; for the others only the alpha changes,
            // not the tint.
            if (!material || !material->HasProperty("_Color")) continue;
            engine::Color c = material->GetColor("_Color");
            c.a = alpha;
            material->SetColor("_Color", c);
        }
    }
}
