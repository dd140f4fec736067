#pragma once
// Renderers: what draws a mesh with materials. The headless engine draws
// nothing; renderers keep what a drawing would use, for tests to read.
//
// engine::Renderer (base): the shared materials, one per sub-mesh. Reading
// materials() gives the renderer materials of its own: the first read copies
// every shared material (named "<name> (Instance)") and draws with the copies
// from then on, so changes to them reach no other renderer and no asset.
// Copies of an object share the materials of the original until then.
// Switching the component off (SetEnabled(false)) stops the drawing.
//
// engine::SkinnedMeshRenderer: a mesh deformed by bones. It holds the shared
// mesh (copies of an object share it), the bones (nodes of the model, in the
// order the mesh's bone weights and bind poses count them), the root bone, and
// whether it keeps updating while off screen.
//
// engine::MeshRenderer with engine::MeshFilter: a rigid mesh.
//
// Template fields of the renderers:
//   "material": "name" or "materials": ["name", ...]  material records by name
//   "mesh" (skinned renderer, mesh filter): the mesh itself (its stored form,
//       engine/rendering/Mesh.h), or, in a template from a bundle, the name of
//       a mesh asset of the same bundle, which the bundle binds
//       (engine/assets/TemplateRefs.h)
//   "bones": ["Bip01", "Bip01/Spine", ...], "rootBone": "Bip01"  paths below
//       the renderer's object
//   "updateWhenOffscreen": bool
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"

namespace engine {

class Transform;

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the materials, which are not its own instances.
    Renderer(const Renderer& other);

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first shared material (null without any).
    std::shared_ptr<Material> sharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front(); }
    // One material in place of all.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // Whether shadows fall on what it draws (recorded only).
    bool receiveShadows = true;

    // The renderer's own materials (copies made on the first read).
    const std::vector<std::shared_ptr<Material>>& materials();
    // Draws with these from now on, taken as they are (they count as the
    // renderer's own).
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first of materials() (null without any).
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);

    void Deserialize(const nlohmann::json& fields) override;

private:
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<bool> m_Own;  // per slot: a copy made for this renderer
};

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

    const std::vector<Ref<Transform>>& bones() const { return m_Bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { m_Bones = std::move(bones); }
    const Ref<Transform>& rootBone() const { return m_RootBone; }
    void SetRootBone(Ref<Transform> bone) { m_RootBone = std::move(bone); }

    bool updateWhenOffscreen() const { return m_UpdateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool on) { m_UpdateWhenOffscreen = on; }

    void Deserialize(const nlohmann::json& fields) override;

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<Ref<Transform>> m_Bones;
    Ref<Transform> m_RootBone;
    bool m_UpdateWhenOffscreen = false;
};

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
    void Deserialize(const nlohmann::json& fields) override;

private:
    std::shared_ptr<Mesh> m_Mesh;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
};

// The mesh a template field gives (see above); null, with an error naming
// the object, when it gives none.
std::shared_ptr<Mesh> MeshFromTemplateField(const nlohmann::json& field, const std::string& objectName);

// Enters the render components for templates (once): engine.SkinnedMeshRenderer,
// engine.MeshRenderer, engine.MeshFilter, engine.ParticleSystem, engine.WeaponTrail.
void RegisterRenderComponents();

}  // namespace engine
