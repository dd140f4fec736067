/*
 * Passes requests from the list code to the hero screens and turns list elements into hero
 * avatars. The two screen links look their screen up on each call and do nothing, or report no
 * filter, when it is absent. HeroListElement reuses components it finds, so it can run again on
 * the same element for another hero.
 */
#include "ui/screens/hero/HeroListLinks.h"

#include "engine/SceneObject.h"
#include "ui/lists/ItemListContent.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/TeamUI.h"
#include "ui/screens/hero/TriggerAvater.h"
#include "ui/screens/hero/TriggerAvaterChoose.h"

namespace TzUI {

void TeamScreenLink::SetTeamIndex(int page) {
    if (TeamUI* team = MainUI::GetUI<TeamUI>(UIName::EUI::ui_team)) team->SetTeamIndex(page);
}

EBioJobType ArmyScreenLink::ClassSort() {
    ArmyUI* army = MainUI::GetUI<ArmyUI>(UIName::EUI::ui_army);
    return army != nullptr ? army->ClassSort : eBJT_None;
}

void HeroAvatarViewLink::HeroListElement(engine::SceneObject& element, EItemListType type, int heroTampleID,
                                         bool isAvatarV2, const std::vector<engine::SceneObject*>& all) {
    engine::Ref<ElementAvatar> avatar = element.GetComponent<ElementAvatar>();
    // An avatar already on the element is kept whatever its style; isAvatarV2 counts only when one
    // has to be added.
    if (!avatar) {
        if (isAvatarV2) avatar = element.AddComponent<ElementAvatarNew>();
        else avatar = element.AddComponent<ElementAvatar>();
    }
    if (!avatar) return;
    avatar->HeroTampleID = heroTampleID;
    engine::Ref<TriggerAvaterChoose> choose;
    if (type == EItemListType::eILT_Army) {
        avatar->SetIsCheckNewHero(true);
        engine::Ref<TriggerAvater> tap = element.GetComponent<TriggerAvater>();
        if (!tap) tap = element.AddComponent<TriggerAvater>();
        tap->TriggerObj = engine::Ref<engine::SceneObject>(&element);
    } else {
        choose = element.GetComponent<TriggerAvaterChoose>();
        if (!choose) choose = element.AddComponent<TriggerAvaterChoose>();
        choose->Type = type == EItemListType::eILT_AssignedHeroChoose ? EArmyType::eMapMazeUI : EArmyType::eUserUI;
        // Cleared first because a reused component still holds its previous list. Only the eUserUI
        // kind is then given the elements; for eILT_AssignedHeroChoose the list stays empty.
        choose->ItemList.clear();
        if (choose->Type == EArmyType::eUserUI)
            for (engine::SceneObject* e : all) choose->ItemList.emplace_back(e);
    }
    avatar->Init(nullptr);
    avatar->UpdateAvatar();
    // Null for the roster, whose elements get TriggerAvater instead.
    if (choose) choose->SetClickEffect(true);
}

}  // namespace TzUI
