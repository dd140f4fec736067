#include "core/TransformExtension.h"

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

engine::Ref<engine::Transform> TransformExtension::FindChildByRecursive(const engine::Transform* transform,
                                                                       std::string_view name) {
    if (transform == nullptr) return {};
    if (engine::Ref<engine::Transform> direct = transform->Find(name)) return direct;
    // The children walked in place (no copy of the list at every level).
    for (int i = 0; i < transform->childCount(); ++i) {
        if (engine::Ref<engine::Transform> hit = FindChildByRecursive(transform->GetChild(i).get(), name)) return hit;
    }
    return {};
}

void TransformExtension::ResetPosAndRotate(engine::Transform* transform) {
    if (transform == nullptr) return;
    transform->SetLocalPosition(engine::Vector3::zero());
    transform->SetLocalRotation(engine::Quaternion::identity());
}
