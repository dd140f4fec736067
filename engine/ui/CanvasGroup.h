#pragma once
// engine::CanvasGroup: alpha, interaction and raycast switches for a UI
// subtree. A group applies to its object and everything below; groups nest
// (alpha multiplies, the switches must all be on) until a group that ignores
// its parent groups.
//
// Template fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups on and above `object` let it be interacted with / hit.
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycast(const SceneObject* object);
    // Product of the alphas of the groups on and above `object`.
    static float EffectiveAlpha(const SceneObject* object);

    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
