/*
 * Turns a press on a choice-list avatar into a pick stored in ArmyUI, so the avatars of a list
 * share one state. Presses and the initial marking go through SetClickEffect, which branches on
 * Type and does nothing without an avatar element or an open roster screen.
 */
#include "ui/screens/hero/TriggerAvaterChoose.h"

#include <algorithm>

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/adventure/MapMazeUI.h"

namespace TzUI {

void TriggerAvaterChoose::OnPointerDown(engine::PointerEventData&) { SetClickEffect(false); }

void TriggerAvaterChoose::SetClickEffect(bool init) {
    engine::Ref<ElementAvatar> avatar = GetComponent<ElementAvatar>();
    ArmyUI* army = MainUI::GetUI<ArmyUI>(UIName::EUI::ui_army);
    if (!avatar || army == nullptr) return;
    m_armyUI = engine::Ref<ArmyUI>(army);
    const int hero = avatar->HeroTampleID;
    if (Type == EArmyType::eMapMazeUI) {
        MapMazeUI* maze = MainUI::GetUI<MapMazeUI>(UIName::EUI::ui_map_maze);
        if (maze == nullptr) return;
        // Each init call replaces the roster's picks with the maze's current assignment. It only
        // turns the marker on; an unpicked avatar's marker is left as it was.
        if (init) {
            army->AssignedHeroTampleIDs = maze->GetHeroAssigned();
            const std::vector<int>& picked = *army->AssignedHeroTampleIDs;
            if (std::find(picked.begin(), picked.end(), hero) != picked.end()) avatar->SetEffectImage(true);
            return;
        }
        if (!army->AssignedHeroTampleIDs) army->AssignedHeroTampleIDs.emplace();
        std::vector<int>& picked = *army->AssignedHeroTampleIDs;
        // With heroes 3, 5, 7 and 9 picked, pressing 5 removes it, while pressing 11 changes
        // nothing because the list is full.
        if (auto it = std::find(picked.begin(), picked.end(), hero); it != picked.end()) {
            picked.erase(it);
            avatar->SetEffectImage(false);
        } else if (picked.size() < 4) {
            picked.push_back(hero);
            avatar->SetEffectImage(true);
        }
        return;
    }
    if (Type == EArmyType::eUserUI) {
        if (!MainUI::IsExistUI(UIName::EUI::ui_user)) return;
        if (init) {
            std::shared_ptr<CharData> me = CharacterManager::GetCharData();
            army->MainHeroTampleID = me ? me->MainHero() : 0;
            if (hero == army->MainHeroTampleID) avatar->SetEffectImage(true);
            return;
        }
        // Clearing comes first: done after marking, it would wipe this avatar's own marker when
        // the avatar is in ItemList.
        for (const engine::Ref<engine::SceneObject>& item : ItemList)
            if (item)
                if (engine::Ref<ElementAvatar> other = item->GetComponent<ElementAvatar>()) other->SetEffectImage(false);
        army->MainHeroTampleID = hero;
        avatar->SetEffectImage(true);
    }
}

}  // namespace TzUI
