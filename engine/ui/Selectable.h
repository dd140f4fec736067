#pragma once
// engine::Selectable: base of the controls the player operates (button,
// toggle, slider, input field). A control reacts only while it is enabled on
// an active object, `interactable` is on and the canvas groups above allow
// interaction.
//
// Template fields: "interactable" (bool).
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {

class RectTransform;

class Selectable : public Component {
public:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }

    bool IsActive() const { return isActiveAndEnabled(); }
    bool IsInteractable() const;
    RectTransform* rectTransform() const;

    void Deserialize(const nlohmann::json& fields) override;

private:
    bool m_Interactable = true;
};

}  // namespace engine
