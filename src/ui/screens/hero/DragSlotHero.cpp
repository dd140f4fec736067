/*
 * Drags a hero out of the roster cells of a team screen. OnBeginDrag requests the portrait
 * template, LoadDragUI builds the portrait when it arrives, OnDrag moves it and OnEndDrag removes
 * it. The team itself is not changed here: the drop target reads the hero through GetElementHero.
 * The static helpers also serve drags that start on a team slot.
 */
#include "ui/screens/hero/DragSlotHero.h"

#include "engine/Object.h"
#include "assets/ILoadAdapter.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/EventData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/ElementDragSlotHero.h"
#include "ui/screens/hero/ElementHero.h"
#include "ui/screens/hero/ElementTeam.h"
#include "ui/screens/hero/TeamUI.h"

namespace TzUI {

// The order matters, as EditedScreen takes the first entry.
std::vector<TeamUI*> DragSlotHero::TeamScreens() {
    std::vector<TeamUI*> screens;
    for (UIName::EUI ui : {UIName::EUI::ui_team, UIName::EUI::ui_abyss_team})
        if (TeamUI* screen = MainUI::GetUI<TeamUI>(ui)) screens.push_back(screen);
    return screens;
}

TeamUI* DragSlotHero::EditedScreen() {
    std::vector<TeamUI*> screens = TeamScreens();
    return screens.empty() ? nullptr : screens.front();
}

engine::Ref<ElementDragSlotHero> DragSlotHero::MakePortrait(const nlohmann::json& dragTemplate,
                                                            const engine::Vector2& pointer) {
    engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(dragTemplate, nullptr, false);
    if (!copy) return {};
    engine::Ref<ElementDragSlotHero> portrait = copy->GetComponent<ElementDragSlotHero>();
    if (!portrait) portrait = copy->AddComponent<ElementDragSlotHero>();
    copy->SetActive(false);
    // With both screens loaded the last SetParent wins, so the portrait ends under the abyss team
    // screen. It is moved after each change of parent, so its place is worked out under the new
    // one.
    for (TeamUI* screen : TeamScreens()) {
        copy->transform()->SetParent(screen->transform(), false);
        portrait->MoveTo(pointer);
    }
    return portrait;
}

void DragSlotHero::SetElementHero(ElementHero* hero) { m_ElementHero = engine::Ref<ElementHero>(hero); }

void DragSlotHero::OnBeginDrag(engine::PointerEventData& eventData) {
    ElementHero* hero = m_ElementHero.get();
    if (hero == nullptr) return;
    if (MainUI::IsExistUI(UIName::EUI::ui_abyss_team) && hero->Blood <= 0.0f) return;
    // Kept because the template arrives later; OnDrag goes on updating it, so the portrait appears
    // at the latest pointer position.
    m_Pointer = eventData.position;
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    engine::Ref<DragSlotHero> self(this);
    loader->RequestUI(UIName::EUI::dragslot_hero, [self](ObjectTemplatePtr tpl) {
        if (self && tpl) self->LoadDragUI(*tpl);
    });
}

void DragSlotHero::LoadDragUI(const nlohmann::json& dragTemplate) {
    // A portrait left from an earlier request is destroyed first, so this source holds one at
    // most.
    if (m_dragSlot) engine::Object::Destroy(m_dragSlot->gameObject());
    m_dragSlot = MakePortrait(dragTemplate, m_Pointer);
    if (!m_dragSlot) return;
    if (ElementHero* hero = m_ElementHero.get())
        for (TeamUI* screen : TeamScreens())
            if (ElementTeam* page = screen->NowTeam()) page->TeamEffect(hero->HeroTampleID);
    SetData();
}

// The id goes in before Init, and the portrait is shown last, already filled. If the hero cell has
// gone it stays hidden.
void DragSlotHero::SetData() {
    ElementDragSlotHero* portrait = m_dragSlot.get();
    ElementHero* hero = m_ElementHero.get();
    if (portrait == nullptr || hero == nullptr) return;
    portrait->HeroTampleID = hero->HeroTampleID;
    portrait->Init(nullptr);
    portrait->gameObject()->SetActive(true);
}

void DragSlotHero::OnDrag(engine::PointerEventData& eventData) {
    m_Pointer = eventData.position;
    if (ElementDragSlotHero* portrait = m_dragSlot.get()) portrait->MoveTo(m_Pointer);
}

void DragSlotHero::OnEndDrag(engine::PointerEventData&) {
    for (TeamUI* screen : TeamScreens()) {
        screen->Refresh(ERefresh::eER_Team_Change);
        if (ElementTeam* page = screen->NowTeam()) page->TeamEffect(0);
    }
    if (m_dragSlot) engine::Object::Destroy(m_dragSlot->gameObject());
    // Clearing the reference makes IsDrag false and stops OnDrag from moving anything.
    m_dragSlot = {};
}

// The portrait hangs under the team screen, not under this cell, so destroying the cell would not
// take it along.
void DragSlotHero::OnDestroy() {
    if (m_dragSlot) engine::Object::Destroy(m_dragSlot->gameObject());
}

}  // namespace TzUI
