#pragma once
// TzUI::AbyssTeamUI: the formation screen "ui_abyss_team" of the abyss team
// (team 11): the team formation screen with one row, for team 11 whatever
// the team kind says, whose power line counts only the heroes with
// expedition hit points left. Its automatic formation leaves out fallen
// heroes; with three or fewer left it tells the player (text 3171) and
// leaves the team as it was.
#include "ui/screens/hero/TeamUI.h"

namespace TzUI {

class AbyssTeamUI : public TeamUI {
public:
    static constexpr int kAbyssTeam = 11;  // eTT_Abyss

    AbyssTeamUI() = default;
    AbyssTeamUI(const AbyssTeamUI& other) : TeamUI(other) {}

    bool Init(IRequestAsset& request) override;
    void LoadElementTeam() override;
    int GetTeamID() const override { return TeamIndex + kAbyssTeam; }
    void ChangeForce() override;
    void AutoBtnClick() override;
};

}  // namespace TzUI
