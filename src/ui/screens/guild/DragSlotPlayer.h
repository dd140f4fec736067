#pragma once
// The castle defence editor's dragging, in the war target pop-up:
// - TzUI::DragSlotPlayer, on a guild member row's portrait: a drag shows the
//   member card under the pop-up at the pointer; its drop on a slot places
//   the member there (DropSlotPlayer); at its end the card goes.
// - TzUI::DropSlotPlayer, one defence slot: a drop of a member row places
//   that member; a drop of another slot swaps the two (or moves the member
//   to an empty slot); a drag of its member released anywhere but a slot
//   takes the member out of the castle.
// - TzUI::ElementDragSlotPlayer, the card that follows the pointer; it goes
//   when the application loses focus.
#include <memory>

#include "assets/RequestItem.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "ui/screens/guild/ElementMember.h"

namespace TzUI {

class ElementUser;

class ElementDragSlotPlayer : public SlotMember {
public:
    ElementDragSlotPlayer() = default;
    ElementDragSlotPlayer(const ElementDragSlotPlayer&) : SlotMember() {}

    void LoadData(ILoadAdapter* loader) override;
    void MoveTo(const engine::Vector2& screenPosition);
    void OnApplicationPause(bool paused) override;

    // A card of the member template, hidden, under the open pop-up at the
    // pointer (null when the copy fails).
    static engine::Ref<ElementDragSlotPlayer> Make(const ObjectTemplatePtr& card, const engine::Vector2& pointer);
    // Gives the card its member and shows it.
    void Fill(std::shared_ptr<::GuildMemberData> member, EMemberShowType type);
};

class DragSlotPlayer : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    DragSlotPlayer() = default;
    DragSlotPlayer(const DragSlotPlayer&) : engine::Component() {}

    ElementMember* GetElementMember() const { return m_ElementMember.get(); }
    void SetElementMember(ElementMember* row) { m_ElementMember = engine::Ref<ElementMember>(row); }
    ElementDragSlotPlayer* DragSlot() const { return m_dragSlot.get(); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    engine::Ref<ElementMember> m_ElementMember;
    engine::Ref<ElementDragSlotPlayer> m_dragSlot;
    engine::Vector2 m_Pointer;
};

class DropSlotPlayer : public engine::Component,
                       public engine::IDropHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerClickHandler {
public:
    DropSlotPlayer() = default;
    DropSlotPlayer(const DropSlotPlayer&) : engine::Component() {}

    int SlotID = 0;
    engine::Ref<ElementDragSlotPlayer> DragSlot;
    engine::Ref<engine::SceneObject> m_Avatar;  // "pos_member"
    bool m_dataChange = false;

    // The slot's member element ("pos_member/member"), null without one.
    ElementUser* Member() const;

    void OnDrop(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnDestroy() override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Vector2 m_Pointer;
};

}  // namespace TzUI
