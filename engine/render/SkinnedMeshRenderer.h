#pragma once
// engine::SkinnedMeshRenderer: the renderer of a skinned model, as a record of
// the material it draws with. Template fields: "material" (the material's name).
// Copies of an object share the material until one is given its own.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {

class SkinnedMeshRenderer : public Component {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

    const std::shared_ptr<Material>& sharedMaterial() const { return m_SharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { m_SharedMaterial = std::move(material); }

    void Deserialize(const nlohmann::json& fields) override;

private:
    std::shared_ptr<Material> m_SharedMaterial;
};

// Enters the render components for templates (once).
void RegisterRenderComponents();

}  // namespace engine
