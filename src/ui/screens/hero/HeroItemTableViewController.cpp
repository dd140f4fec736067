/*
 * Builds the records behind the team screens' hero table and fills its cells. SetData gathers the
 * job filter, the sort settings and the war teams, turns the matching heroes into id records and
 * has the table redraw. TeamType has to be set before Init, since it decides whether war team
 * members are dropped.
 */
#include "ui/screens/hero/HeroItemTableViewController.h"

#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/TeamUI.h"

namespace TzUI {

void HeroItemTableViewController::SetData() {
    m_tableData.clear();
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    const int sortType = settings != nullptr ? settings->HeroSortType() : 0;
    const int sequence = settings != nullptr ? settings->HeroSortSequence() : 0;
    EBioJobType job = eBJT_None;
    if (TeamUI* team = MainUI::GetUI<TeamUI>(UIName::EUI::ui_team)) job = team->ClassSort;
    TeamUI* abyss = MainUI::GetUI<TeamUI>(UIName::EUI::ui_abyss_team);
    // The abyss team screen's filter wins when both screens are loaded.
    if (abyss != nullptr) job = abyss->ClassSort;
    const bool war = TeamType == ETeamType::eTT_FamilyFightAttack || TeamType == ETeamType::eTT_FamilyFightDefend;
    std::shared_ptr<TeamData> attack = war ? CharacterManager::GetTeamData(7) : nullptr;
    std::shared_ptr<TeamData> defend = war ? CharacterManager::GetTeamData(8) : nullptr;
    if (HeroDB* heroes = CharacterManager::GetHeroDB()) {
        std::vector<std::shared_ptr<HeroData>> list = heroes->GetHeroBySort(job, sequence, sortType);
        if (abyss != nullptr) HeroDB::SortByAbyssBlood(list);
        for (const std::shared_ptr<HeroData>& hero : list) {
            if (!hero) continue;
            const int id = hero->GetHeroID();
            // A result of 0 or more counts as membership. Being in either war team is enough to be
            // left out, whichever of the two is edited.
            if (war && ((attack && attack->IsTeam(id) >= 0) || (defend && defend->IsTeam(id) >= 0))) continue;
            m_tableData.push_back(ElementHeroData{id});
        }
    }
    // Runs even without a hero database, so the emptied list still replaces the old cells.
    UpdateContents(true);
}

void HeroItemTableViewCell::UpdateContent(ElementHeroData itemData) {
    engine::Ref<ElementHero> hero = GetComponent<ElementHero>();
    if (!hero) return;
    // Init is not told the hero, so the id has to be in place first.
    hero->HeroTampleID = itemData.m_TampleID;
    hero->Init(nullptr);
}

}  // namespace TzUI
