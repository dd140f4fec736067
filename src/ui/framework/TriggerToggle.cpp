/*
 * Mirrors a toggle onto two images by polling it each frame; Awake looks the references up and
 * applies the state once, before any Update.
 */
#include "ui/framework/TriggerToggle.h"

#include "engine/SceneObject.h"

namespace TzUI {

void TriggerToggle::Awake() {
    m_Toggle = GetComponent<engine::Toggle>();
    if (engine::Ref<engine::SceneObject> n = gameObject()->FindChild("unlock")) m_Unlock = n->GetComponent<engine::Image>();
    if (engine::Ref<engine::SceneObject> n = gameObject()->FindChild("unlock/locked"))
        m_Locked = n->GetComponent<engine::Image>();
    Apply();
}

void TriggerToggle::Update() { Apply(); }

void TriggerToggle::Apply() {
    engine::Toggle* toggle = m_Toggle.get();
    if (toggle == nullptr) return;
    const bool on = toggle->isOn();
    // Only the image component is switched, not its node: "locked" is a child of "unlock" and
    // would vanish with a deactivated parent.
    if (engine::Image* i = m_Unlock.get()) i->SetEnabled(!on);
    if (engine::Image* i = m_Locked.get()) i->SetEnabled(on);
}

}  // namespace TzUI
