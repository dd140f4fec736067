#pragma once
// Shortcuts on transforms.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

struct TransformExtension {
    // The node at `name` (a name or slash path) directly below the transform;
    // otherwise the same search in each child in child order, depth first.
    // The first hit, or none.
    static engine::Ref<engine::Transform> FindChildByRecursive(const engine::Transform* transform,
                                                              std::string_view name);
    // FindChildByRecursive for each of `names`, in one walk of the tree for
    // the plain names (a slash path is searched on its own): the same hits.
    static std::vector<engine::Ref<engine::Transform>> FindChildrenByRecursive(const engine::Transform* transform,
                                                                              const std::vector<std::string>& names);
    // Local position zero and local rotation identity.
    static void ResetPosAndRotate(engine::Transform* transform);
};
