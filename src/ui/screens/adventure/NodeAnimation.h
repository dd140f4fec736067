#pragma once
// TzUI::NodeAnimation: the unlock animation of a newly reached map node. It
// grows the node from nothing to full size in 20 steps of 0.02 s after a
// pause of 1 s, then starts the node's open effect and removes itself.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace TzUI {

class NodeAnimation : public engine::Component {
public:
    NodeAnimation();
    NodeAnimation(const NodeAnimation&) = default;

    void InitAnimation(engine::SceneObject* node);
    void UpdateAnimation();

    float Scale() const { return m_scale; }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> m_Stage;
    float m_scale = 0.0f;
};

}  // namespace TzUI
