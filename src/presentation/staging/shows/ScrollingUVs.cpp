/*
 * Adds up a texture offset each late update and writes it to one material of the renderer that
 * Awake looks up on the object.
 */
#include "presentation/staging/shows/ScrollingUVs.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

void ScrollingUVs::Deserialize(const nlohmann::json& f) {
    if (auto it = f.find("materialIndex"); it != f.end() && it->is_number_integer()) materialIndex = it->get<int>();
    if (auto it = f.find("uvAnimationRate");
        it != f.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        uvAnimationRate = engine::Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
}

void ScrollingUVs::Awake() { m_renderer = gameObject()->GetComponent<engine::Renderer>(); }

void ScrollingUVs::LateUpdate() {
    // The offset grows before the renderer checks, so a renderer switched on again shows the place
    // the scroll has reached meanwhile, not where it stopped.
    uvOffset = uvOffset + uvAnimationRate * engine::Time::deltaTime();
    if (!m_renderer || !m_renderer->enabled()) return;
    const auto& materials = m_renderer->materials();
    // With two materials, only indices 0 and 1 pass.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) return;
    if (const auto& material = materials[static_cast<std::size_t>(materialIndex)])
        material->SetTextureOffset(TEXTURE_NAME, uvOffset);
}
