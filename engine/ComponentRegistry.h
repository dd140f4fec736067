#pragma once
// engine::ComponentRegistry: component types by full name ("TzUI.MainUI").
// Object templates name their components this way, and game code may use it
// as "the class of a full class name" (look up, create).
//
// Every type used with AddComponent<T>() is entered on first use; types that
// templates name must be registered beforehand with Register<T>(). Entries
// are code, not state, so they survive a world reset.
//
// Give component types program-wide unique names, also in tests: some
// toolchains compare type identities by name, so two types called
// "(anonymous namespace).Probe" in different files can be taken for one
// another by lookups and dynamic_cast.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/TypeName.h"

namespace engine {

class Component;
class Transform;

// The lists the world keeps of the components of a few engine types, which a
// frame stage visits every frame (so it need not search the whole world). A
// type joins one by declaring `static constexpr FrameList kFrameList`; its
// derived types join it too.
enum class FrameList : int { None = -1, Cameras, AudioSources, Animators, Canvases, LayoutGroups, SizeFitters, Count };

struct ComponentType {
    std::string name;  // full name
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    // Copy of an existing component of this exact type; empty when the type
    // cannot be copied (clones then get a fresh one).
    std::function<std::unique_ptr<Component>(const Component&)> copy;
    bool isTransform = false;
    // Whether the type has its own FixedUpdate, Update, LateUpdate, OnGUI: the
    // frame runs each stage only over the components whose type has it. A
    // member the type declares out of reach (private) counts as its own.
    bool hasFixedUpdate = true;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    bool hasOnGUI = true;
    FrameList frameList = FrameList::None;
};


class ComponentRegistry {
public:
    // The entry of T (entered under its full name on first use).
    template <class T>
    static const ComponentType& Of();
    // Enters T under its full name, and also under `alias` when given.
    template <class T>
    static const ComponentType& Register(std::string_view alias = {});

    static const ComponentType* Find(std::string_view fullName);
    static const ComponentType* Find(const std::type_info& type);
    // A new loose component of that type, or null when unknown (prefer
    // SceneObject::AddComponent(name), which attaches it).
    static std::unique_ptr<Component> Create(std::string_view fullName);
    static std::vector<std::string> Names();

private:
    static const ComponentType& Enter(ComponentType type);
    static void Alias(const ComponentType& type, std::string_view alias);
};

template <class T>
const ComponentType& ComponentRegistry::Of() {
    static const ComponentType& entry = [] () -> const ComponentType& {
        ComponentType t{TypeName<T>(), std::type_index(typeid(T)), {}, {}, std::is_base_of_v<Transform, T>};
        using Stage = void (Component::*)();
        if constexpr (requires { static_cast<void>(&T::Update); })
            t.hasUpdate = !std::is_same_v<decltype(&T::Update), Stage>;
        if constexpr (requires { static_cast<void>(&T::LateUpdate); })
            t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Stage>;
        if constexpr (requires { static_cast<void>(&T::FixedUpdate); })
            t.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Stage>;
        if constexpr (requires { static_cast<void>(&T::OnGUI); })
            t.hasOnGUI = !std::is_same_v<decltype(&T::OnGUI), Stage>;
        if constexpr (requires { T::kFrameList; }) t.frameList = T::kFrameList;
        t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if constexpr (std::is_copy_constructible_v<T>) {
            t.copy = [](const Component& c) {
                return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
            };
        }
        return Enter(std::move(t));
    }();
    return entry;
}

template <class T>
const ComponentType& ComponentRegistry::Register(std::string_view alias) {
    const ComponentType& t = Of<T>();
    if (!alias.empty()) Alias(t, alias);
    return t;
}

}  // namespace engine
