#pragma once
// Node lookups of the battle HUD pieces: a node or its component by slash
// path below a root (none when either is missing), and showing a node that
// may be missing.
#include <string_view>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace TzTurnBattle::HUDNodes {

inline engine::Ref<engine::SceneObject> Node(const engine::Transform* root, std::string_view path) {
    if (root == nullptr) return {};
    return root->gameObject()->FindChild(path);
}

template <class T>
engine::Ref<T> Get(const engine::Transform* root, std::string_view path) {
    engine::Ref<engine::SceneObject> node = Node(root, path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

template <class T>
void Show(const engine::Ref<T>& node, bool visible) {
    if (!node) return;
    if constexpr (std::is_same_v<T, engine::SceneObject>) node->SetActive(visible);
    else node->gameObject()->SetActive(visible);
}

}  // namespace TzTurnBattle::HUDNodes
