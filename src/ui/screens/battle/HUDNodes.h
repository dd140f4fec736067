#pragma once
// Node lookups of the battle HUD pieces: a node or its component by slash
// path below a root (none when either is missing).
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

}  // namespace TzTurnBattle::HUDNodes
