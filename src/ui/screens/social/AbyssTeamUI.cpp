/*
 * Narrows the team formation screen to the abyss team's single row, with its own power figure and
 * automatic formation.
 */
#include "ui/screens/social/AbyssTeamUI.h"

#include <string>

#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

bool AbyssTeamUI::Init(IRequestAsset& request) {
    m_UIType = UIName::EUI::ui_abyss_team;
    return TeamUI::Init(request);
}

void AbyssTeamUI::LoadElementTeam() {
    // Exactly one row, for team 11; the base clears the rows first.
    TeamInit(1, kAbyssTeam);
}

void AbyssTeamUI::ChangeForce() {
    ElementTeam* page = NowTeam();
    if (TextForce() != nullptr && page != nullptr) TextForce()->SetText(std::to_string(page->GetAbyssTeamPower()));
}

void AbyssTeamUI::AutoBtnClick() {
    ElementTeam* page = NowTeam();
    // A missing page and a failed AutoTeam give the same message. The refresh below runs either
    // way, so the display matches the team after failure too.
    if (page == nullptr || !page->AutoTeam())
        heroview::ShowMessage(engine::Ref<engine::Component>(this), ETextIndex::eTI_3171_HeroNotEnough,
                              WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_Yes);
    Refresh(ERefresh::eER_Team_Change);
}

}  // namespace TzUI
