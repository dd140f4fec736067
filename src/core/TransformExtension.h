#pragma once
// Shortcuts on transforms.
#include <string_view>

#include "engine/Ref.h"
#include "engine/Transform.h"

struct TransformExtension {
    // The node at `name` (a name or slash path) directly below the transform;
    // otherwise the same search in each child in child order, depth first.
    // The first hit, or none.
    static engine::Ref<engine::Transform> FindChildByRecursive(const engine::Transform* transform,
                                                              std::string_view name);
    // Local position zero and local rotation identity.
    static void ResetPosAndRotate(engine::Transform* transform);
};
