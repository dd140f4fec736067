#pragma once
// TzUI::DropSlotHero: one slot of a team page, a drop target for heroes
// dragged from the hero list or from another slot (placed, moved or
// exchanged through the page's SetTeam, which keeps the healer limit), a
// drag source for the hero it holds, and a tap that opens the hero detail
// screen with the team's heroes. On the abyss team screen a hero without HP
// is neither picked up nor dropped.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "ui/screens/hero/ElementDragSlotHero.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace TzUI {

class DropSlotHero : public engine::Component,
                     public engine::IDropHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerClickHandler {
public:
    DropSlotHero() = default;
    DropSlotHero(const DropSlotHero&) = default;

    int SlotID = 0;
    engine::Ref<ElementDragSlotHero> DragSlot;

    // The hero of this slot (0 when empty or without an avatar).
    int HeroID() const;
    bool HasAvatar() const;
    void LoadDragUI(const nlohmann::json& dragTemplate);
    void SetDragData();

    void OnDrop(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> m_Avatar;
    engine::Vector2 m_Pointer;
};

}  // namespace TzUI
