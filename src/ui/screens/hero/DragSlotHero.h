#pragma once
// TzUI::DragSlotHero: the drag source on the portrait of a team screen's hero
// cell. A drag start requests the portrait "dragslot_hero" and, when it
// arrives, shows it at the pointer under the team screen with the page's
// drop highlights for the hero (not for a hero without HP on the abyss team
// screen); it follows the pointer and goes at the drag end, when the screen
// redraws for the team change.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/Component.h"
#include "ui/screens/hero/ElementDragSlotHero.h"
#include "ui/screens/hero/ElementHero.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace TzUI {

class TeamUI;

class DragSlotHero : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    DragSlotHero() = default;
    DragSlotHero(const DragSlotHero&) = default;

    ElementHero* GetElementHero() const { return m_ElementHero.get(); }
    void SetElementHero(ElementHero* hero);
    bool IsDrag() const { return static_cast<bool>(m_dragSlot); }
    ElementDragSlotHero* DragSlot() const { return m_dragSlot.get(); }

    void SetData();
    void LoadDragUI(const nlohmann::json& dragTemplate);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

    // The team screens loaded now: the team screen, then the abyss team
    // screen.
    static std::vector<TeamUI*> TeamScreens();
    // The screen whose page a drag edits: the team screen, else the abyss
    // team screen (null when neither is loaded).
    static TeamUI* EditedScreen();
    // The drag portrait from its template, hidden, under every loaded team
    // screen at the pointer (null when the copy fails).
    static engine::Ref<ElementDragSlotHero> MakePortrait(const nlohmann::json& dragTemplate,
                                                         const engine::Vector2& pointer);

private:
    engine::Ref<ElementHero> m_ElementHero;
    engine::Ref<ElementDragSlotHero> m_dragSlot;
    engine::Vector2 m_Pointer;
};

}  // namespace TzUI
