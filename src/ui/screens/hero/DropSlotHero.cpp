/*
 * One place of the team, acting as drop target, drag source and tap target. OnDrop runs on the
 * slot that receives the hero, and tells a roster cell from another slot by the component on the
 * dragged object. It edits the current page through SetTeam, while the drag methods only handle
 * the highlights and the portrait. The slot stores no hero of its own: HeroID reads it from the
 * avatar's "member" child at each call, so callers copy the id before they change the team.
 */
#include "ui/screens/hero/DropSlotHero.h"

#include "ui/screens/hero/HeroUI.h"

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "engine/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/screens/hero/DragSlotHero.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/ElementDragSlotHero.h"
#include "ui/screens/hero/ElementHero.h"
#include "ui/screens/hero/ElementTeam.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/hero/TeamUI.h"

namespace TzUI {

namespace {

bool AbyssTeamOpen() { return MainUI::IsExistUI(UIName::EUI::ui_abyss_team); }

// An owned hero without expedition HP left.
bool WithoutHp(int heroID) {
    // An id that belongs to no owned hero gives false, so it does not block a move.
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(heroID) : nullptr;
    return hero && hero->GetExpedNowHp() <= 0;
}

}  // namespace

void DropSlotHero::Awake() { m_Avatar = gameObject()->FindChild("avatar"); }

void DropSlotHero::Start() {
    // Only the portrait place takes the pointer, so drops and taps land there.
    for (const engine::Ref<engine::Image>& image : gameObject()->GetComponentsInChildren<engine::Image>(true))
        if (image) image->raycastTarget = image->gameObject() == m_Avatar.get();
}

void DropSlotHero::OnDestroy() {
    // The portrait is parented to the team screen, so it has to be destroyed separately from the
    // slot.
    if (DragSlot) engine::Object::Destroy(DragSlot->gameObject());
}

bool DropSlotHero::HasAvatar() const {
    if (!m_Avatar) return false;
    engine::Ref<engine::SceneObject> member = m_Avatar->FindChild("member");
    return member && member->GetComponent<ElementAvatar>();
}

// Returns 0 for an empty slot, which SetTeam is also given to vacate a place.
int DropSlotHero::HeroID() const {
    if (!m_Avatar) return 0;
    engine::Ref<engine::SceneObject> member = m_Avatar->FindChild("member");
    engine::Ref<ElementAvatar> avatar = member ? member->GetComponent<ElementAvatar>() : engine::Ref<ElementAvatar>();
    return avatar ? avatar->HeroTampleID : 0;
}

void DropSlotHero::OnDrop(engine::PointerEventData& eventData) {
    TeamUI* screen = DragSlotHero::EditedScreen();
    engine::SceneObject* dragged = eventData.pointerDrag.get();
    if (screen == nullptr || !m_Avatar || dragged == nullptr) return;
    ElementTeam* page = screen->NowTeam();
    if (page == nullptr) return;
    engine::Ref<DragSlotHero> fromList = dragged->GetComponent<DragSlotHero>();
    engine::Ref<DropSlotHero> fromSlot = dragged->GetComponent<DropSlotHero>();
    if (fromList && fromList->GetElementHero() != nullptr) {
        ElementHero* cell = fromList->GetElementHero();
        const int hero = cell->HeroTampleID;
        // The abyss team takes no hero without HP, whatever the drag start did.
        if (!(AbyssTeamOpen() && cell->Blood <= 0.0f)) {
            // A negative slot means the hero is not on the page yet, and he simply takes this
            // place over from whoever holds it.
            const int from = page->GetSlotIDByHero(hero);
            if (from < 0) {
                page->SetTeam(SlotID, hero);
            } else {
                // The hero already has a place, so the two swap. With hero 5 in slot 2 dropped on
                // slot 0 holding hero 8, slot 0 gets 5 and then slot 2 gets 8. The present holder
                // is read before the first SetTeam replaces him, and the second call is made only
                // if the first succeeds.
                const int here = page->GetHeroIDBySlot(SlotID);
                if (page->SetTeam(SlotID, hero)) page->SetTeam(from, here);
            }
        }
    } else if (fromSlot && fromSlot->HasAvatar()) {
        // Both ids are read before either slot changes. Dragging hero 5 from slot 1 onto slot 3
        // holding hero 8 puts 8 in slot 1, then 5 in slot 3. If slot 3 is empty, slot 1 gets 0 and
        // is vacated; the HP test skips that 0.
        const int hero = fromSlot->HeroID();
        const int here = HeroID();
        const bool refused = AbyssTeamOpen() && (WithoutHp(hero) || (here > 0 && WithoutHp(here)));
        if (!refused && page->SetTeam(fromSlot->SlotID, here)) page->SetTeam(SlotID, hero);
    }
    // Runs after a refused drop too, so the highlights do not depend on the outcome.
    page->TeamEffect(0);
}

void DropSlotHero::OnBeginDrag(engine::PointerEventData& eventData) {
    const int hero = HeroID();
    if (!HasAvatar() || hero <= 0) return;
    m_Pointer = eventData.position;
    if (TeamUI* team = MainUI::GetUI<TeamUI>(UIName::EUI::ui_team))
        if (ElementTeam* page = team->NowTeam()) page->TeamEffect(hero);
    if (TeamUI* abyss = MainUI::GetUI<TeamUI>(UIName::EUI::ui_abyss_team)) {
        // Returning here also skips the request below, so a hero without HP gets no portrait on
        // the abyss team screen.
        if (WithoutHp(hero)) return;
        if (ElementTeam* page = abyss->NowTeam()) page->TeamEffect(hero);
    }
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    engine::Ref<DropSlotHero> self(this);
    loader->RequestUI(UIName::EUI::dragslot_hero, [self](ObjectTemplatePtr tpl) {
        if (self && tpl) self->LoadDragUI(*tpl);
    });
}

// MakePortrait may return null, which SetDragData tests for. The hero id is read when the template
// arrives, not when the drag began.
void DropSlotHero::LoadDragUI(const nlohmann::json& dragTemplate) {
    if (DragSlot) engine::Object::Destroy(DragSlot->gameObject());
    DragSlot = DragSlotHero::MakePortrait(dragTemplate, m_Pointer);
    SetDragData();
}

void DropSlotHero::SetDragData() {
    ElementDragSlotHero* portrait = DragSlot.get();
    if (portrait == nullptr) return;
    portrait->HeroTampleID = HeroID();
    portrait->Init(nullptr);
    portrait->gameObject()->SetActive(true);
}

void DropSlotHero::OnDrag(engine::PointerEventData& eventData) {
    m_Pointer = eventData.position;
    if (ElementDragSlotHero* portrait = DragSlot.get()) portrait->MoveTo(m_Pointer);
}

void DropSlotHero::OnEndDrag(engine::PointerEventData&) {
    if (TeamUI* screen = DragSlotHero::EditedScreen())
        if (ElementTeam* page = screen->NowTeam()) page->TeamEffect(0);
    if (DragSlot) engine::Object::Destroy(DragSlot->gameObject());
    // OnPointerClick ignores taps while this is set, so clearing it lets the slot be tapped again.
    DragSlot = {};
}

// A tap opens the hero screen for the slot's hero. The load ends later, so the slot and the team
// screen are both looked up again on arrival, and the loaded screen is destroyed if either has
// gone. The hero id and the team list are filled in before SetUI shows it.
void DropSlotHero::OnPointerClick(engine::PointerEventData&) {
    if (DragSlot) return;
    TeamUI* screen = DragSlotHero::EditedScreen();
    if (screen == nullptr || HeroID() < 1) return;
    engine::Ref<DropSlotHero> self(this);
    MainUI::LoadUI<HeroUI>(UIName::EUI::ui_hero, false, [self](HeroUI* hero) {
        if (hero == nullptr) return;
        TeamUI* team = DragSlotHero::EditedScreen();
        if (!self || team == nullptr) {
            engine::Object::Destroy(hero->gameObject());
            return;
        }
        hero->m_HeroID = self->HeroID();
        hero->m_TeamHeros.clear();
        // Empty places are dropped, so members 5, none, 8 give the list {5, 8}, and an index in it
        // is not a slot number.
        for (const std::shared_ptr<HeroData>& member : team->NowTeamHeros())
            if (member) hero->m_TeamHeros.push_back(member->GetHeroID());
        MainUI::SetUI(hero);
    });
}

}  // namespace TzUI
