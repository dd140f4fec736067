/*
 * Opens the hero screen when an avatar or hero cell is tapped. AvaterClick first filters out taps
 * that should not count, then loads the screen asynchronously and looks at TriggerObj again once
 * it has arrived. The kind of component on that object decides which hero is shown and which list
 * of hero IDs goes with it. If no hero can be taken from it, the loaded screen is destroyed.
 */
#include "ui/screens/hero/TriggerAvater.h"

#include "engine/Object.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "tutorial/NoviceTeachingManager.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/hero/DragSlotHero.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/ElementHero.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/hero/TeamUI.h"

namespace TzUI {

// One time stamp for all triggers, so a tap on one avatar also blocks the others for a moment. An
// application reset sets it back to 0.
float& TriggerAvater::m_BtnTime() {
    static float* time = [] {
        static float t = 0.0f;
        engine::App::RegisterReset([] { t = 0.0f; });
        return &t;
    }();
    return *time;
}

bool TriggerAvater::ButtonReactionTime() {
    const float now = engine::Time::realtimeSinceStartup();
    // More than half a second must have passed: after a tap at 10.0, one at 10.5 is refused and
    // one at 10.6 is taken. A refused tap does not move the stamp, so fast tapping cannot block
    // the button for good.
    if (now - m_BtnTime() <= 0.5f) return false;
    m_BtnTime() = now;
    return true;
}

std::vector<int> TriggerAvater::GetHeroDatas(ETriggerUIType type) {
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    EBioJobType job = eBJT_None;
    if (type == ETriggerUIType::eTUIT_Team) {
        if (TeamUI* team = MainUI::GetUI<TeamUI>(UIName::EUI::ui_team)) job = team->ClassSort;
        // Checked second, so the abyss team screen's filter wins when both screens exist. With
        // neither open the job stays eBJT_None.
        if (TeamUI* abyss = MainUI::GetUI<TeamUI>(UIName::EUI::ui_abyss_team)) job = abyss->ClassSort;
    } else if (ArmyUI* army = MainUI::GetUI<ArmyUI>(UIName::EUI::ui_army)) {
        job = army->ClassSort;
    }
    std::vector<int> ids;
    HeroDB* heroes = CharacterManager::GetHeroDB();
    if (heroes == nullptr) return ids;
    // Without settings, sequence and type are both 0. Empty entries and heroes with ID 0 are left
    // out.
    for (const std::shared_ptr<HeroData>& hero : heroes->GetHeroBySort(
             job, settings != nullptr ? settings->HeroSortSequence() : 0, settings != nullptr ? settings->HeroSortType() : 0))
        if (hero && hero->GetHeroID() != 0) ids.push_back(hero->GetHeroID());
    return ids;
}

void TriggerAvater::OnPointerClick(engine::PointerEventData&) { AvaterClick(); }

void TriggerAvater::AvaterClick() {
    // ButtonReactionTime has to be the last test, because it stores the time when it succeeds.
    // Placed earlier, a tap refused for another reason would block the next one.
    if (!MainUI::IsLastUI(UIName::EUI::ui_menu) || !TriggerObj || !ButtonReactionTime()) return;
    // During the team formation lesson a tap on an avatar opens nothing.
    if (NoviceTeachingManager::IsValid() && NoviceTeachingManager::Instance()->m_nowType == ENoviceType::eNT_TeamFormation)
        return;
    // A click that belongs to a drag must not open the screen.
    if (engine::Ref<DragSlotHero> drag = GetComponent<DragSlotHero>(); drag && drag->IsDrag()) return;
    engine::Ref<TriggerAvater> self(this);
    MainUI::LoadUI<HeroUI>(UIName::EUI::ui_hero, false, [self](HeroUI* screen) {
        if (screen == nullptr) return;
        // The tapped object may have gone while the screen was loading; target is null then.
        TriggerAvater* trigger = self.get();
        engine::SceneObject* target = trigger != nullptr ? trigger->TriggerObj.get() : nullptr;
        bool shown = false;
        if (target != nullptr) {
            // Hero ID and list are set before SetUI shows the screen. An avatar gets the list
            // filtered by the army screen, a hero cell the one filtered by the team screen.
            if (engine::Ref<ElementAvatar> avatar = target->GetComponent<ElementAvatar>()) {
                screen->m_HeroID = avatar->HeroTampleID;
                screen->m_TeamHeros = GetHeroDatas(ETriggerUIType::eTUIT_Army);
                MainUI::SetUI(screen);
                if (MainUI* manager = MainUI::main()) manager->SetSceneTextShow(false);
                shown = true;
            } else if (engine::Ref<ElementHero> cell = target->GetComponent<ElementHero>();
                       cell && !MainUI::IsLastUI(UIName::EUI::ui_map_maze)) {
                screen->m_HeroID = cell->HeroTampleID;
                screen->m_TeamHeros = GetHeroDatas(ETriggerUIType::eTUIT_Team);
                MainUI::SetUI(screen);
                shown = true;
            }
        }
        if (shown) return;
        // A target gone, or one the hero screen cannot serve.
        engine::Object::Destroy(screen->gameObject());
        // SetUI was not called on this path, so the wait display is switched off here.
        LoadingRoll::ShowWaitLoading(false);
    });
}

}  // namespace TzUI
