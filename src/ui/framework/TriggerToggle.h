#pragma once
// TzUI::TriggerToggle: the lock-toggle widget. Every frame it follows its
// toggle: the image "unlock" shows while the toggle is off, the image
// "unlock/locked" while it is on.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace TzUI {

class TriggerToggle : public engine::Component {
public:
    TriggerToggle() = default;
    TriggerToggle(const TriggerToggle&) = default;

    void Awake() override;
    void Update() override;
    // Applies the toggle's state now.
    void Apply();

private:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::Image> m_Unlock;
    engine::Ref<engine::Image> m_Locked;
};

}  // namespace TzUI
