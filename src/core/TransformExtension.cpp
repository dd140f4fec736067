#include "core/TransformExtension.h"

#include <unordered_map>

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

namespace {

// The nodes in the order FindChildByRecursive tries them (a node's children,
// then the same in each child): the first node of each wanted name is its
// hit. Stops once every name has its hit.
struct OneWalk {
    std::unordered_map<std::string_view, std::vector<std::size_t>> wanted;  // name -> indexes of `hits`
    std::vector<engine::Ref<engine::Transform>>& hits;
    std::size_t left = 0;
    void Walk(const engine::Transform* t) {
        const int n = t->childCount();
        for (int i = 0; i < n && left > 0; ++i) {
            engine::Ref<engine::Transform> c = t->GetChild(i);
            auto it = wanted.find(c->gameObject()->name());
            if (it == wanted.end()) continue;
            for (std::size_t k : it->second) hits[k] = c;
            left -= it->second.size();
            wanted.erase(it);
        }
        for (int i = 0; i < n && left > 0; ++i) Walk(t->GetChild(i).get());
    }
};

}  // namespace

std::vector<engine::Ref<engine::Transform>> TransformExtension::FindChildrenByRecursive(
    const engine::Transform* transform, const std::vector<std::string>& names) {
    std::vector<engine::Ref<engine::Transform>> hits(names.size());
    if (transform == nullptr) return hits;
    OneWalk walk{{}, hits};
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string& name = names[k];
        // A path (or a name that is no plain node name) goes the single way.
        if (name.empty() || name.find('/') != std::string::npos || name == "..")
            hits[k] = FindChildByRecursive(transform, name);
        else {
            walk.wanted[name].push_back(k);
            ++walk.left;
        }
    }
    if (walk.left > 0) walk.Walk(transform);
    return hits;
}

void TransformExtension::ResetPosAndRotate(engine::Transform* transform) {
    if (transform == nullptr) return;
    transform->SetLocalPosition(engine::Vector3::zero());
    transform->SetLocalRotation(engine::Quaternion::identity());
}
