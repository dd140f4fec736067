/*
 * Exchanges the skins of two models renderer by renderer, or moves one model's animation on by a
 * given time within a single call.
 */
#include "presentation/actors/UtilModel.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Util {

void CharacterApplySkin(engine::SceneObject* target, engine::SceneObject* source) {
    if (target == nullptr || source == nullptr) return;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> to =
        target->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> from =
        source->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    // The shorter list sets the number of pairs: with three renderers on the target and two on the
    // source, the target's third is left alone.
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) {
        // The same renderer can turn up in both lists when the two models are one object or one
        // lies below the other; there is nothing to swap then.
        if (!to[i] || !from[i] || to[i].get() == from[i].get()) continue;
        // The target's mesh and materials are held here because the next two setters overwrite
        // them before the source can take them.
        std::shared_ptr<engine::Mesh> mesh = to[i]->sharedMesh();
        std::vector<std::shared_ptr<engine::Material>> materials = to[i]->sharedMaterials();
        to[i]->SetSharedMesh(from[i]->sharedMesh());
        to[i]->SetSharedMaterials(from[i]->sharedMaterials());
        from[i]->SetSharedMesh(std::move(mesh));
        from[i]->SetSharedMaterials(std::move(materials));
    }
}

void CharacterAnimUpdate(engine::SceneObject* model, float seconds) {
    if (model == nullptr) return;
    CharacterAnimUpdate(model->GetComponentInChildren<engine::Animator>(true).get(), seconds);
}

void CharacterAnimUpdate(engine::Animator* animator, float seconds) {
    if (animator == nullptr) return;
    animator->Update(0.0f);
    animator->Update(seconds);
}

}  // namespace Util
