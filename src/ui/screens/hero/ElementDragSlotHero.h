#pragma once
// TzUI::ElementDragSlotHero: the small portrait that follows the pointer
// while a hero is dragged ("avatar", "frame", "edge" below its root). It
// destroys itself when the application loses focus.
#include "engine/ApplicationFocus.h"
#include "engine/Vector2.h"
#include "ui/screens/hero/SlotHero.h"

namespace TzUI {

class ElementDragSlotHero : public SlotHero, public engine::IApplicationFocusHandler {
public:
    ElementDragSlotHero() = default;
    ElementDragSlotHero(const ElementDragSlotHero&) = default;

    void LoadData(ILoadAdapter* loader) override;
    // Places the portrait at a screen position.
    void MoveTo(const engine::Vector2& screenPosition);
    // The portrait goes when the application loses focus.
    void OnApplicationFocus(bool focused) override;
};

}  // namespace TzUI
