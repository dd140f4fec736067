/*
 * Steps m_nowIndex through the list built in Awake: with five children, the first five fixed steps
 * show them and the sixth destroys the component. A child that has gone meanwhile still uses up
 * its step.
 */
#include "ui/screens/mainmenu/MenuAnimation.h"

#include "engine/Transform.h"

namespace TzUI {

void PopInAnimation::Awake() {
    m_childs.clear();
    m_childs.reserve(5);
    engine::Transform* node = transform();
    for (int i = 0; i < node->childCount(); ++i) {
        engine::SceneObject* child = node->GetChild(i)->gameObject();
        child->SetActive(false);
        m_childs.emplace_back(child);
    }
}

void PopInAnimation::Start() { m_nowIndex = 0; }

void PopInAnimation::FixedUpdate() {
    if (m_nowIndex >= static_cast<int>(m_childs.size())) {
        engine::Object::Destroy(this);
        return;
    }
    if (engine::SceneObject* child = m_childs[static_cast<size_t>(m_nowIndex)].get()) child->SetActive(true);
    ++m_nowIndex;
}

}  // namespace TzUI
