/*
 * Lets a guild member be dragged as a floating card from a list row or a team slot onto a slot.
 * Beginning a drag requests the card template, and m_Pointer keeps the latest position so that a
 * card arriving late appears under the finger. The receiving slot's OnDrop changes the teams
 * through WindowGwar::SetTeam, and the source's OnEndDrag removes the card. Between two slots
 * m_dataChange carries the outcome, which relies on OnDrop running before OnEndDrag.
 */
#include "ui/screens/guild/DragSlotPlayer.h"

#include "assets/ILoadAdapter.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/guild/WindowGwar.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/profile/ElementUser.h"

namespace TzUI {

namespace {

WindowGwar* Popup() { return MainUI::GetWindowUI<WindowGwar>(UIName::EUI::window_gwar); }

// Empties the reference as well, so a later Drop, such as OnDestroy after OnEndDrag, does nothing.
void Drop(engine::Ref<ElementDragSlotPlayer>& card) {
    if (card) engine::Object::Destroy(card->gameObject());
    card = {};
}

// Asks for the card template and hands it to `made` when it arrives.
template <class F>
void RequestCard(engine::Component& owner, F made) {
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    // The template may arrive after the owner is gone; the Ref is tested in the callback so that
    // `made` does not run on a destroyed owner.
    engine::Ref<engine::Component> self(&owner);
    loader->RequestUI(UIName::EUI::element_user, [self, made](ObjectTemplatePtr tpl) {
        if (self && tpl) made(tpl);
    });
}

}  // namespace

// ---------------------------------------------------------------- the card

engine::Ref<ElementDragSlotPlayer> ElementDragSlotPlayer::Make(const ObjectTemplatePtr& card,
                                                               const engine::Vector2& pointer) {
    WindowGwar* popup = Popup();
    engine::Ref<engine::SceneObject> copy =
        engine::ObjectTemplate::Instantiate(*card, popup != nullptr ? popup->transform() : nullptr, false);
    if (!copy) return {};
    engine::Ref<ElementDragSlotPlayer> slot = mall::Ensure<ElementDragSlotPlayer>(copy);
    // Kept hidden until Fill has given it a member, so no blank card flashes up.
    copy->SetActive(false);
    Show(mall::Node(copy.get(), "level"), false);
    slot->MoveTo(pointer);
    return slot;
}

void ElementDragSlotPlayer::Fill(std::shared_ptr<::GuildMemberData> member, EMemberShowType type) {
    // The member and show type are stored before Init, and the card is shown only after it.
    GuildMemberData = std::move(member);
    m_MemeberShowType = type;
    Init(nullptr);
    gameObject()->SetActive(true);
}

void ElementDragSlotPlayer::LoadData(ILoadAdapter* loader) {
    if (loader == nullptr) loader = MainUI::CommonLoader();
    engine::Ref<engine::Image> icon = mall::Find<engine::Image>(gameObject(), "icon_hero");
    if (loader != nullptr && icon && !UserImageName.empty()) loader->RequestIcon(UserImageName, icon);
}

void ElementDragSlotPlayer::MoveTo(const engine::Vector2& screenPosition) {
    // The screen position is used directly as the world position, without a camera conversion.
    transform()->SetPosition({screenPosition.x, screenPosition.y, 0.0f});
}

void ElementDragSlotPlayer::OnApplicationPause(bool paused) {
    // Keeps a card from being left hanging if the drag ends while the application is in the
    // background.
    if (paused) engine::Object::Destroy(gameObject());
}

// ---------------------------------------------------------------- a member row

void DragSlotPlayer::OnBeginDrag(engine::PointerEventData& eventData) {
    m_Pointer = eventData.position;
    engine::Ref<DragSlotPlayer> self(this);
    RequestCard(*this, [self](const ObjectTemplatePtr& tpl) {
        // Removes a card left from an earlier request, so a row holds at most one.
        Drop(self->m_dragSlot);
        self->m_dragSlot = ElementDragSlotPlayer::Make(tpl, self->m_Pointer);
        if (self->m_dragSlot && self->m_ElementMember)
            self->m_dragSlot->Fill(self->m_ElementMember->GuildMemberData, self->m_ElementMember->m_MemeberShowType);
    });
}

void DragSlotPlayer::OnDrag(engine::PointerEventData& eventData) {
    m_Pointer = eventData.position;
    if (m_dragSlot) m_dragSlot->MoveTo(m_Pointer);
}

void DragSlotPlayer::OnEndDrag(engine::PointerEventData&) {
    // The row changes no team itself; the slot's OnDrop has done that, and this only refreshes the
    // window.
    if (WindowGwar* popup = Popup()) popup->Refresh(ERefresh::eER_WindowGwar_Change);
    Drop(m_dragSlot);
}

void DragSlotPlayer::OnDestroy() { Drop(m_dragSlot); }

// ---------------------------------------------------------------- a slot

void DropSlotPlayer::Awake() { m_Avatar = mall::Node(gameObject(), "pos_member"); }

void DropSlotPlayer::Start() {
    // Of the slot's pictures only its member's place takes the pointer.
    for (const engine::Ref<engine::Image>& image : gameObject()->GetComponentsInChildren<engine::Image>(true))
        if (image) image->raycastTarget = m_Avatar && image->gameObject() == m_Avatar.get();
}

ElementUser* DropSlotPlayer::Member() const {
    // Looked up on each call and not cached, so a replaced "member" node is found.
    engine::Ref<engine::SceneObject> member = m_Avatar ? mall::Node(m_Avatar.get(), "member") : nullptr;
    return member ? member->GetComponent<ElementUser>().get() : nullptr;
}

void DropSlotPlayer::OnDrop(engine::PointerEventData& eventData) {
    WindowGwar* popup = Popup();
    ElementUser* mine = Member();
    engine::SceneObject* dragged = eventData.pointerDrag.get();
    if (popup == nullptr || mine == nullptr || dragged == nullptr) return;
    // A list row only fills this slot. A drag from another slot, handled below, exchanges the two
    // members.
    if (engine::Ref<DragSlotPlayer> row = dragged->GetComponent<DragSlotPlayer>()) {
        if (ElementMember* member = row->GetElementMember(); member != nullptr && member->GuildMemberData)
            popup->SetTeam(SlotID, member->GuildMemberData->ID);
        return;
    }
    engine::Ref<DropSlotPlayer> source = dragged->GetComponent<DropSlotPlayer>();
    ElementUser* theirs = source ? source->Member() : nullptr;
    if (theirs == nullptr || !theirs->MemberData) return;
    // Tells the source's OnEndDrag that the member was placed; otherwise it would clear the source
    // slot and undo the exchange.
    source->m_dataChange = true;
    // Copied before the first SetTeam, which may change what the source slot holds.
    const int heroID = theirs->MemberData->ID;
    // With member 15 in slot 2 dropped on slot 5 holding 40, slot 2 gets 40 and slot 5 gets 15. A
    // target without a visible member gives 0, which empties slot 2.
    popup->SetTeam(source->SlotID, mine->MemberData && mine->gameObject()->activeSelf() ? mine->MemberData->ID : 0);
    popup->SetTeam(SlotID, heroID);
    if (GuildMemberTableViewController* list = popup->MemberList()) list->UpdateContents(false);
}

void DropSlotPlayer::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!m_Avatar) return;
    m_dataChange = false;
    m_Pointer = eventData.position;
    ElementUser* member = Member();
    // An ID of 0 or less counts as an empty slot, so no card is requested.
    if (member == nullptr || !member->MemberData || member->MemberData->ID <= 0) return;
    engine::Ref<DropSlotPlayer> self(this);
    RequestCard(*this, [self](const ObjectTemplatePtr& tpl) {
        Drop(self->DragSlot);
        // Read again when the template arrives, since the slot's member may have changed since the
        // drag began.
        ElementUser* held = self->Member();
        self->DragSlot = ElementDragSlotPlayer::Make(tpl, self->m_Pointer);
        if (self->DragSlot && held != nullptr && held->MemberData)
            self->DragSlot->Fill(held->MemberData, EMemberShowType::EMST_Playerwar_WindowSet);
    });
}

void DropSlotPlayer::OnDrag(engine::PointerEventData& eventData) {
    m_Pointer = eventData.position;
    if (DragSlot) DragSlot->MoveTo(m_Pointer);
}

void DropSlotPlayer::OnEndDrag(engine::PointerEventData&) {
    // A drop back on the same slot also sets m_dataChange, so the member stays where it was.
    WindowGwar* popup = Popup();
    // Released anywhere but a slot: the member leaves the castle.
    if (popup != nullptr && Member() != nullptr && !m_dataChange) popup->SetTeam(SlotID, 0);
    Drop(DragSlot);
}

void DropSlotPlayer::OnDestroy() { Drop(DragSlot); }

}  // namespace TzUI
