#pragma once
// engine::Button: a control that runs its click listeners when clicked.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    UIEvent<void()> onClick;

    // A click reaches the listeners only while the button is active and interactable.
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
