/*
 * Reads a skinned renderer's material name from template fields and registers the component type.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"

namespace engine {

void SkinnedMeshRenderer::Deserialize(const nlohmann::json& fields) {
    auto it = fields.find("material");
    // Makes a new Material on each read; a missing or non-string field keeps the present one.
    if (it != fields.end() && it->is_string()) m_SharedMaterial = std::make_shared<Material>(it->get<std::string>());
}

void RegisterRenderComponents() {
    static const bool done = [] {
        ComponentRegistry::Register<SkinnedMeshRenderer>();
        return true;
    }();
    (void)done;
}

}  // namespace engine
