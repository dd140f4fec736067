/*
 * Answers what the canvas groups on an object and its ancestors allow, and how opaque they make
 * it. The three queries share one upward walk and differ in the visitor they pass. Nothing is
 * cached, so a changed group shows in the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"

namespace engine {

namespace {
// Visits enabled groups from the object upwards until the visitor returns false. A null object
// visits nothing, so the queries return true or 1.
template <class F>
void WalkGroups(const SceneObject* object, F&& visit) {
    for (const SceneObject* o = object; o != nullptr;) {
        for (const Ref<CanvasGroup>& g : o->GetComponents<CanvasGroup>()) {
            if (!g || !g->enabled()) continue;
            if (!visit(*g)) return;
            // Tested after the visit, so the group that ignores its parents still counts itself. A
            // disabled group is skipped before this and does not cut off the parents.
            if (g->ignoreParentGroups) return;
        }
        Ref<Transform> parent = o->transform()->parent();
        o = parent ? parent->gameObject() : nullptr;
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.interactable) ok = false;
        // The first group that forbids it settles the answer and ends the walk.
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsRaycast(const SceneObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) ok = false;
        return ok;
    });
    return ok;
}

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float a = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        // The walk goes on because further groups still multiply in: 0.5 under 0.5 gives 0.25.
        return true;
    });
    return a;
}

void CanvasGroup::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("alpha"); it != fields.end() && it->is_number()) alpha = it->get<float>();
    if (auto it = fields.find("interactable"); it != fields.end() && it->is_boolean()) interactable = it->get<bool>();
    if (auto it = fields.find("blocksRaycasts"); it != fields.end() && it->is_boolean())
        blocksRaycasts = it->get<bool>();
    if (auto it = fields.find("ignoreParentGroups"); it != fields.end() && it->is_boolean())
        ignoreParentGroups = it->get<bool>();
}

}  // namespace engine
