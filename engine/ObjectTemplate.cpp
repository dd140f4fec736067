/*
 * Turns JSON nodes into scene objects in two passes. BuildTemplate first creates the whole tree
 * with its names, placements and components, and notes for each component which JSON entry belongs
 * to it. Instantiate then links the root into the scene, and only after that lets ReadFields
 * deserialize the components, so they can find each other in the finished tree. Activation follows
 * last. Malformed parts are logged or replaced by defaults, and the rest of the tree is still
 * built.
 */
#include "engine/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

using nlohmann::json;

namespace {
// Takes an array or an object with x, y, z, w keys. Surplus elements are ignored, so [1, 2, 3, 4]
// read as three gives 1, 2, 3. On failure out may be partly written, which is why the callers
// return their fallback instead.
bool ReadFloats(const json& v, float* out, size_t n) {
    if (v.is_array()) {
        if (v.size() < n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        static const char* keys[] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < n; ++i) {
            auto it = v.find(keys[i]);
            if (it == v.end() || !it->is_number()) return false;
            out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

// The result points into fields, so it is valid only while that JSON lives unchanged.
const json* Field(const json& fields, std::string_view key) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}
}  // namespace

Vector3 ObjectTemplate::ReadVector3(const json& fields, std::string_view key, Vector3 fallback) {
    const json* v = Field(fields, key);
    float f[3];
    if (!v || !ReadFloats(*v, f, 3)) return fallback;
    return {f[0], f[1], f[2]};
}

Vector2 ObjectTemplate::ReadVector2(const json& fields, std::string_view key, Vector2 fallback) {
    const json* v = Field(fields, key);
    float f[2];
    if (!v || !ReadFloats(*v, f, 2)) return fallback;
    return {f[0], f[1]};
}

Quaternion ObjectTemplate::ReadRotation(const json& fields, std::string_view key, Quaternion fallback) {
    const json* v = Field(fields, key);
    if (!v) return fallback;
    float f[4];
    // Four numbers are a quaternion, three are Euler angles, so the count has to be settled first:
    // [0, 90, 0] goes to Euler, [0, 0, 0, 1] is the identity quaternion.
    bool four = v->is_array() ? v->size() >= 4 : (v->is_object() && v->contains("w"));
    if (four && ReadFloats(*v, f, 4)) return Quaternion(f[0], f[1], f[2], f[3]).Normalized();
    if (ReadFloats(*v, f, 3)) return Quaternion::Euler(f[0], f[1], f[2]);
    return fallback;
}

std::optional<json> ObjectTemplate::Parse(std::string_view text, std::string_view source) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        Log::Error("Malformed object template '" + std::string(source) + "': " + e.what());
        return std::nullopt;
    }
}

Ref<SceneObject> ObjectTemplate::Instantiate(const json& node, Transform* parent, bool cloneSuffix) {
    auto& w = detail::World::Get();
    std::vector<detail::World::PendingFields> fields;
    // The root is built without a parent even when one was given; it is linked below, once the
    // whole tree stands.
    SceneObject* root = w.BuildTemplate(node, nullptr, fields);
    if (!root) return {};
    // Deserialize and the activation can run component code that destroys the new root. This Ref
    // then reads null, which the later checks test, and the caller gets an empty Ref.
    Ref<SceneObject> keep(root);
    if (cloneSuffix) root->SetName(root->name() + "(Clone)");
    if (parent && parent->IsAlive()) {
        detail::World::LinkChild(parent, root);
    } else {
        w.AttachRoot(root, w.TargetSceneForNewRoots());
    }
    w.ReadFields(fields);
    if (keep) w.UpdateActive(root);
    // The parent is checked again because it too may have been destroyed since it was linked. The
    // same goes for each component in the loop, as one callback can destroy the next receiver.
    if (keep && parent && parent->IsAlive())
        for (const Ref<Component>& r : parent->gameObject()->GetAllComponents())
            if (Component* c = r.get())
                detail::Guarded(c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
    return keep;
}

namespace detail {

SceneObject* World::BuildTemplate(const json& node, SceneObject* parent, std::vector<PendingFields>& fields) {
    if (!node.is_object()) {
        Log::Error(std::string("Object template node is not a JSON object") +
                   (parent ? " (under '" + parent->name() + "')" : std::string()) + ".");
        return nullptr;
    }
    std::string name = "New Game Object";
    if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
    SceneObject* o = NewObject(name);
    // Written straight to the field: activation waits for UpdateActive at the end of Instantiate.
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) o->activeSelf_ = it->get<bool>();
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_number_integer()) o->SetLayer(it->get<int>());
        else if (it->is_string()) o->SetLayer(it->get<std::string>());
    }
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) o->tag_ = it->get<std::string>();
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const json& entry : *it) {
            const json* typeField = entry.is_object() ? Field(entry, "type") : nullptr;
            // A bad entry costs only itself; the remaining components and the children are still
            // built.
            if (!typeField || !typeField->is_string()) {
                Log::Error("Object template node '" + name + "': a component entry has no type.");
                continue;
            }
            std::string typeName = typeField->get<std::string>();
            const ComponentType* type = ComponentRegistry::Find(typeName);
            if (!type) {
                Log::Error("Unknown component type '" + typeName + "' on object template node '" + name + "'.");
                continue;
            }
            Component* c;
            if (type->isTransform) {
                // The new object already has a transform, so an entry of the same type reuses it
                // and one of another type replaces it. A second transform is never attached, and
                // "enabled" is not read for transforms.
                c = typeid(*o->transform_) == type->type ? o->transform_ : ReplaceTransform(o, type->create(), *type);
            } else {
                c = Attach(o, type->create(), *type);
                if (auto en = entry.find("enabled"); en != entry.end() && en->is_boolean())
                    c->enabled_ = en->get<bool>();
            }
            // The address of the entry is stored, not a copy, so the template must outlive the
            // ReadFields call.
            fields.push_back({Ref<Component>(c), &entry});
        }
    }
    // Fetched only after the component loop, since an entry there may have replaced the transform.
    Transform* t = o->transform_;
    t->localPosition_ = ObjectTemplate::ReadVector3(node, "position", Vector3::zero());
    t->localRotation_ = ObjectTemplate::ReadRotation(node, "rotation");
    t->localScale_ = ObjectTemplate::ReadVector3(node, "scale", Vector3::one());
    if (parent) {
        // Both directions of the link are set before Attached runs. A root skips this, as
        // Instantiate places it.
        t->parent_ = parent->transform_;
        parent->transform_->children_.push_back(t);
        t->Attached();
        LayoutChanged();
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const json& child : *it) BuildTemplate(child, o, fields);
    return o;
}

void World::ReadFields(std::vector<PendingFields>& fields) {
    for (PendingFields& f : fields)
        if (Component* c = f.component.get()) {
            const json& j = *f.fields;
            Guarded(c, "Deserialize", [c, &j] { c->Deserialize(j); });
        }
}

}  // namespace detail

}  // namespace engine
