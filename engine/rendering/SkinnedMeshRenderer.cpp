/*
 * Keeps the material slots of renderers and reads renderer and mesh filter fields from object
 * templates. Two vectors run in parallel: the materials, and a flag per slot telling whether that
 * material belongs to this renderer alone. The shared setters clear the flags, the own setters set
 * them, and materials() turns unflagged slots into copies. The skinned renderer and the mesh
 * filter both take their mesh through one helper, which logs the reason when it gives none.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/TemplateRefs.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/WeaponTrail.h"

namespace engine {

// ---------------------------------------------------------------- renderer

Renderer::Renderer(const Renderer& other)
    : Component(other), receiveShadows(other.receiveShadows), m_Materials(other.m_Materials), m_Own(other.m_Materials.size(), false) {}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    m_Own.assign(m_Materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    std::vector<std::shared_ptr<Material>> one;
    one.push_back(std::move(material));
    SetSharedMaterials(std::move(one));
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    m_Own.resize(m_Materials.size(), false);
    for (size_t i = 0; i < m_Materials.size(); ++i) {
        // Slots already owned are skipped, so repeated reads return the same objects. Null slots
        // stay null but keep their place, as slots go with sub-meshes by index.
        if (m_Own[i] || !m_Materials[i]) continue;
        auto copy = std::make_shared<Material>(*m_Materials[i]);
        copy->SetName(m_Materials[i]->name() + " (Instance)");
        m_Materials[i] = std::move(copy);
        m_Own[i] = true;
    }
    return m_Materials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    // Flagged as owned at once, so the next materials() hands back these very objects and not
    // copies of them.
    m_Own.assign(m_Materials.size(), true);
}

std::shared_ptr<Material> Renderer::material() {
    // Goes through materials(), so asking for the first material copies the shared ones in every
    // slot.
    const auto& all = materials();
    return all.empty() ? nullptr : all.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    std::vector<std::shared_ptr<Material>> one;
    one.push_back(std::move(material));
    SetMaterials(std::move(one));
}

void Renderer::Deserialize(const nlohmann::json& fields) {
    // A string under "material" wins over "materials"; the list is read only when that string is
    // absent.
    if (auto it = fields.find("material"); it != fields.end() && it->is_string()) {
        SetSharedMaterial(std::make_shared<Material>(it->get<std::string>()));
    } else if (auto list = fields.find("materials"); list != fields.end() && list->is_array()) {
        // An entry that is not a string becomes a null slot, so the entries after it keep their
        // index.
        std::vector<std::shared_ptr<Material>> materials;
        for (const auto& m : *list)
            materials.push_back(m.is_string() ? std::make_shared<Material>(m.get<std::string>()) : nullptr);
        SetSharedMaterials(std::move(materials));
    }
}

// ---------------------------------------------------------------- meshes in templates

std::shared_ptr<Mesh> MeshFromTemplateField(const nlohmann::json& field, const std::string& objectName) {
    // A negative id means the field is no reference; only then is it read as a name or as a stored
    // mesh.
    if (const int64_t id = TemplateRefs::IdOf(field); id >= 0) {
        if (auto mesh = TemplateRefs::Find<Mesh>(id)) return mesh;
        Log::Error("Object " + objectName + ": its mesh is no longer loaded");
        return nullptr;
    }
    if (field.is_string()) {
        Log::Error("Object " + objectName + ": mesh " + field.get<std::string>() +
                   " is not part of the template (a named mesh comes only from the template's bundle)");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<Mesh> mesh = Mesh::FromJson(field, objectName, error);
    if (!mesh) Log::Error("Object " + objectName + ": a bad mesh: " + error);
    return mesh;
}

// ---------------------------------------------------------------- skinned renderer

void SkinnedMeshRenderer::Deserialize(const nlohmann::json& fields) {
    Renderer::Deserialize(fields);
    const std::string objectName = gameObject() ? gameObject()->name() : std::string();
    // With the key present the old mesh is replaced even when the new one fails to load, which
    // leaves null.
    if (auto it = fields.find("mesh"); it != fields.end()) m_Mesh = MeshFromTemplateField(*it, objectName);
    // Looks a path up below this object. A value that is not a string gives null quietly, while a
    // path that finds nothing is logged first.
    auto bone = [&](const nlohmann::json& path) -> Ref<Transform> {
        if (!path.is_string()) return nullptr;
        Ref<Transform> t = transform()->Find(path.get<std::string>());
        if (!t) Log::Error("Object " + objectName + ": no bone " + path.get<std::string>() + " below it");
        return t;
    };
    if (auto it = fields.find("bones"); it != fields.end() && it->is_array()) {
        m_Bones.clear();
        // Unresolved bones are kept as null entries: bone weights and bind poses count bones by
        // position, so dropping one would shift all that follow.
        for (const auto& path : *it) m_Bones.push_back(bone(path));
    }
    if (auto it = fields.find("rootBone"); it != fields.end()) m_RootBone = bone(*it);
    if (auto it = fields.find("updateWhenOffscreen"); it != fields.end() && it->is_boolean())
        m_UpdateWhenOffscreen = it->get<bool>();
}

void MeshFilter::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("mesh"); it != fields.end())
        m_Mesh = MeshFromTemplateField(*it, gameObject() ? gameObject()->name() : std::string());
}

void RegisterRenderComponents() {
    // The initialiser of a function-local static runs once, so later calls register nothing again.
    static const bool done = [] {
        ComponentRegistry::Register<SkinnedMeshRenderer>();
        ComponentRegistry::Register<MeshRenderer>();
        ComponentRegistry::Register<MeshFilter>();
        ComponentRegistry::Register<ParticleSystem>();
        ComponentRegistry::Register<WeaponTrail>();
        return true;
    }();
    (void)done;
}

}  // namespace engine
