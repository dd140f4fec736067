/*
 * Runs the click listeners for left-button clicks and drops the others before checking the
 * button's state.
 */
#include "engine/ui/Button.h"

#include "engine/ui/EventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
