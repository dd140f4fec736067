#pragma once
// engine::SceneObject: a node of the scene graph. It has a name, an active
// flag (its own, and in the hierarchy: active only when it and all parents
// are), a layer (0-31, see Layers), a tag, exactly one Transform (always its
// first component, the node's place in the tree) and further components.
//
// Made with SceneObject::Create, Object::Instantiate or by scene loads;
// owned by its scene (the kept scene after DontDestroyOnLoad); kept beyond
// the current call only through Ref<SceneObject>.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class Scene;
class Transform;
struct ComponentType;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // A new active root object in the active scene (or under `parent`, local
    // placement zero).
    static Ref<SceneObject> Create(std::string name = "New Game Object", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake/OnEnable below it (as far as now active);
    // deactivating runs OnDisable and stops the routines and timers below it.
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31, others are logged and ignored
    void SetLayer(std::string_view layerName);  // by the layer table; unknown names are logged
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    // Counts the tags changed by SetTag (a new object's first tag, from a
    // template or a copy, is not counted): whoever keeps objects by tag looks
    // again when it moved.
    static uint64_t TagChanges();
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform* transform() const { return transform_; }
    Scene scene() const;
    // In the kept scene (survives single scene loads).
    bool IsKept() const;

    // ---- components ----
    // Adds a new T. Runs Awake (and OnEnable when enabled) at once if the
    // object is active in the hierarchy. Reads null if the component (or the
    // object) was destroyed by its own Awake. Adding a Transform subtype
    // replaces the transform in place (same identity, same place in the tree).
    template <class T>
    Ref<T> AddComponent();
    // By full type name through the ComponentRegistry; unknown names are logged.
    Ref<Component> AddComponent(std::string_view typeName);
    template <class T>
    Ref<T> GetComponent() const;
    // By full type name (exact type).
    Ref<Component> GetComponent(std::string_view typeName) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    // Searches this object and then its descendants depth-first in sibling
    // order, skipping inactive objects unless includeInactive.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object and then its parents.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    // All components, the transform first.
    std::vector<Ref<Component>> GetAllComponents() const;
    int componentCount() const { return static_cast<int>(components_.size()); }

    // ---- finding ----
    // The object at a slash path below this one ("a/b/c"), or null.
    Ref<SceneObject> FindChild(std::string_view path) const;
    // First descendant (depth-first, sibling order, inactive included) with that name, or null.
    Ref<SceneObject> FindInDescendants(std::string_view name) const;
    // First active object of that name among the loaded scenes (creation
    // order). A name with '/' is a path from a root ("Root/a/b"; a leading
    // '/' is allowed).
    static Ref<SceneObject> FindByName(std::string_view nameOrPath);

    // ---- messages ----
    // Calls the method registered under that name on every component of this
    // object (disabled ones included). With RequireReceiver, no receiver is a
    // logged error "SendMessage <method> has no receiver!". Returns the number
    // of components that received it.
    int SendMessage(std::string_view method, std::string_view argument = {},
                    SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same with an argument for methods that take an int or a float.
    int SendMessageWithArgument(std::string_view method, const MethodArgument& argument,
                                SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // Finds the active object of that name (FindByName) and sends it the
    // message; a missing object is a logged error. False when nothing received it.
    static bool SendMessageTo(std::string_view objectName, std::string_view method, std::string_view argument = {});

    // Building blocks of the typed lookups above (a type test per T).
    using TypeTest = bool (*)(const Component*);
    Component* AddComponentOfType(const ComponentType& type);
    Component* FindComponent(TypeTest test) const;
    void CollectComponents(TypeTest test, std::vector<Component*>& out) const;
    Component* FindInChildren(TypeTest test, bool includeInactive) const;
    void CollectInChildren(TypeTest test, bool includeInactive, std::vector<Component*>& out) const;
    Component* FindInParent(TypeTest test, bool includeInactive) const;

private:
    friend struct detail::World;
    friend class Transform;
    friend class Object;
    SceneObject();

    std::string name_;
    std::string tag_ = "Untagged";
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    int sceneHandle_ = 0;  // of roots; children follow their root
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    int worldIndex_ = -1;
};

}  // namespace engine

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace engine {

namespace detail {
// Whether the component is a T: the answer depends only on the component's own
// type, so it is kept for each type met (a few per T, the cast made again for
// a type whose place another took), and a look-up by type costs no cast.
template <class T>
bool IsA(const Component* c) {
    if (c == nullptr) return false;
    struct Known {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    thread_local Known known[16];
    const std::type_info* type = &typeid(*c);
    Known& k = known[(reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 60];
    if (k.type != type) {
        k.type = type;
        k.is = dynamic_cast<const T*>(c) != nullptr;
    }
    return k.is;
}
template <class T>
std::vector<Ref<T>> RefsOf(const std::vector<Component*>& found) {
    std::vector<Ref<T>> out;
    out.reserve(found.size());
    for (Component* c : found) out.emplace_back(static_cast<T*>(c));
    return out;
}
Component* FindFirstLoadedComponent(bool (*test)(const Component*));
void FindLoadedComponents(bool (*test)(const Component*), std::vector<Component*>& out);
SceneObject* InstantiateObject(SceneObject* original, Transform* parent, const Component* want, Component** found);
}  // namespace detail

template <class T>
Ref<T> SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    return Ref<T>(static_cast<T*>(AddComponentOfType(ComponentRegistry::Of<T>())));
}
template <class T>
Ref<T> SceneObject::GetComponent() const {
    return Ref<T>(static_cast<T*>(FindComponent(&detail::IsA<T>)));
}
template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Component*> found;
    CollectComponents(&detail::IsA<T>, found);
    return detail::RefsOf<T>(found);
}
template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    return Ref<T>(static_cast<T*>(FindInChildren(&detail::IsA<T>, includeInactive)));
}
template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren(&detail::IsA<T>, includeInactive, found);
    return detail::RefsOf<T>(found);
}
template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
    return Ref<T>(static_cast<T*>(FindInParent(&detail::IsA<T>, includeInactive)));
}

template <class T>
Ref<T> Component::AddComponent() {
    return object_->AddComponent<T>();
}
template <class T>
Ref<T> Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return object_->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}

template <class T>
Ref<T> Object::Instantiate(T* original, Transform* parent) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return Instantiate(static_cast<SceneObject*>(original), parent);
    } else {
        static_assert(std::is_base_of_v<Component, T>, "Instantiate copies scene objects or components");
        if (!original) return {};
        Component* found = nullptr;
        detail::InstantiateObject(original->gameObject(), parent, original, &found);
        return Ref<T>(static_cast<T*>(found));
    }
}
template <class T>
Ref<T> Object::FindObjectOfType() {
    return Ref<T>(static_cast<T*>(detail::FindFirstLoadedComponent(&detail::IsA<T>)));
}
template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType() {
    std::vector<Component*> found;
    detail::FindLoadedComponents(&detail::IsA<T>, found);
    return detail::RefsOf<T>(found);
}

}  // namespace engine
