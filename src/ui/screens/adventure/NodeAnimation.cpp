/*
 * Grows a map node by a repeating timer call. InitAnimation shrinks the node to zero and starts
 * the timer, and UpdateAnimation adds one step per tick until the node is full size.
 */
#include "ui/screens/adventure/NodeAnimation.h"

#include <algorithm>

#include "ui/screens/adventure/ElementStage.h"

namespace TzUI {

// The timer finds the method by this name, so it must match the string given to InvokeRepeating
// and CancelInvoke.
NodeAnimation::NodeAnimation() { RegisterMethod("UpdateAnimation", &NodeAnimation::UpdateAnimation); }

void NodeAnimation::InitAnimation(engine::SceneObject* node) {
    if (node == nullptr) return;
    m_Stage = engine::Ref<engine::SceneObject>(node);
    m_scale = 0.0f;
    node->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    InvokeRepeating("UpdateAnimation", 1.0f, 0.02f);
}

void NodeAnimation::UpdateAnimation() {
    engine::SceneObject* node = m_Stage.get();
    if (node == nullptr) return;
    const engine::Vector3 scale = node->transform()->localScale();
    if (scale.x >= 1.0f && scale.y >= 1.0f && scale.z >= 1.0f) {
        if (engine::Ref<ElementStage> stage = node->GetComponent<ElementStage>()) {
            stage->PlayOpenStageEffect();
            CancelInvoke("UpdateAnimation");
        }
        engine::Object::Destroy(this);
        return;
    }
    m_scale += 0.05f;
    const float s = std::clamp(m_scale, 0.0f, 1.0f);
    node->transform()->SetLocalScale(engine::Vector3(s, s, m_scale));
}

void NodeAnimation::OnDestroy() {
    // If the component goes midway, say at scale 0.4, the node would otherwise stay that small.
    if (engine::SceneObject* node = m_Stage.get()) node->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    engine::Component::OnDestroy();
}

}  // namespace TzUI
