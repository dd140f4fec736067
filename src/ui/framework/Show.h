#pragma once
// Show and ShowOf: how a screen shows or hides a node of its template that
// may be missing (a template without it, a node already destroyed): the node
// itself, or the node a component sits on. A missing one is passed over.
#include <type_traits>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace TzUI {

// A node, or a component's node.
template <class T>
void Show(T* node, bool visible) {
    if (node == nullptr) return;
    if constexpr (std::is_same_v<T, engine::SceneObject>) node->SetActive(visible);
    else node->gameObject()->SetActive(visible);
}
template <class T>
void Show(const engine::Ref<T>& node, bool visible) {
    Show(node.get(), visible);
}

// A component's node.
template <class T>
void ShowOf(const engine::Ref<T>& component, bool visible) {
    static_assert(!std::is_same_v<T, engine::SceneObject>, "ShowOf takes a component; a node goes to Show");
    Show(component.get(), visible);
}

}  // namespace TzUI
