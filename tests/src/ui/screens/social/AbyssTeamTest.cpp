// The abyss team screen on the sample character: one row for team 11, a
// power line of the living heroes only, and an automatic formation that
// leaves the fallen out: with three living heroes it tells the player and
// leaves team 11 as it was, with four it fills the team.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "SocialFixture.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/social/AbyssTeamUI.h"

using socialtest::SocialFixture;
using TzUI::AbyssTeamUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

class AbyssTeam : public SocialFixture {
protected:
    void SetUp() override {
        m_Texts[3171] = "not enough heroes";
        SocialFixture::SetUp();
    }
    // The sample's twelve heroes 1001..1012: the first `living` keep 100
    // hit points, the others have fallen.
    static void Living(int living) {
        ExpeditionData& data = *DB::instance()->ExpeditionDB()->ExpedIdionData;
        for (int k = 0; k < 12; ++k) data.SetHeroNowHp(1001 + k, k < living ? 100 : 0);
    }
    static std::vector<int> Team11() {
        std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->GetTeamData(AbyssTeamUI::kAbyssTeam);
        if (!team) return {};
        const auto ids = team->GetTeamInfo();
        return std::vector<int>(ids.begin(), ids.begin() + 4);
    }
    // The screen as the abyss team row opens it.
    AbyssTeamUI* Open() {
        MainUI::LoadUI<TzUI::TeamUI>(EUI::ui_abyss_team, false, [](TzUI::TeamUI* screen) {
            if (screen == nullptr) return;
            screen->TeamType = ETeamType::eTT_Abyss;
            MainUI::SetUI(screen);
        });
        Arrive();
        return MainUI::GetUI<AbyssTeamUI>(EUI::ui_abyss_team);
    }
};

TEST_F(AbyssTeam, TheAutomaticFormationLeavesTheFallenOutAndNeedsFourLivingHeroes) {
    DB::instance()->TeamDB()->SetTeamData(AbyssTeamUI::kAbyssTeam, std::make_shared<TeamData>(1009, 1010, 1011, 1012));
    Living(3);
    AbyssTeamUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Teams().size(), 1u);
    EXPECT_EQ(screen->Teams()[0]->TeamID, 11);
    EXPECT_EQ(screen->GetTeamID(), 11);
    EXPECT_EQ(TextOf(screen, "top/area_force/num_force"), "0") << "a team of fallen heroes has no power";
    screen->AutoBtnClick();
    Arrive();
    EXPECT_EQ(BoxText(), "not enough heroes");
    EXPECT_EQ(Team11(), (std::vector<int>{1009, 1010, 1011, 1012}));
    MainUI::OnDestroyWindowUI(MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default)->gameObject());
    Arrive();
    // With four living heroes the formation takes exactly them.
    Living(4);
    screen->AutoBtnClick();
    Arrive();
    std::vector<int> team = Team11();
    std::sort(team.begin(), team.end());
    EXPECT_EQ(team, (std::vector<int>{1001, 1002, 1003, 1004}));
}

}  // namespace
