// The screen manager's guard of the raid screens: the raid pop-up
// "ui_befall" only opens while a battle stage runs (it shows a stage's end),
// while the friend raid screen "ui_raid" opens from the hub at any time.
// Both stand here on a framework fixture template under their names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mainmenu/HubFixture.h"
#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "ui/framework/MainUI.h"

using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

struct Stage : IBattleStage {
    bool running = false;
    bool IsActive() override { return running; }
};

class RaidScreensGuard : public hubtest::HubFixture {
protected:
    void SetUp() override {
        m_FixturesAs = {{"ui_hero", "ui_befall"}, {"ui_hero", "ui_raid"}};
        hubtest::HubFixture::SetUp();
    }
};

TEST_F(RaidScreensGuard, ThePopUpNeedsABattleStageAndTheRaidScreenDoesNot) {
    auto stage = std::make_shared<Stage>();
    Service<IBattleStage>::Wire(stage);
    ASSERT_NE(OpenHub(), nullptr);
    MainUI::LoadUI<TzUI::UI>(EUI::ui_befall, true);
    Arrive();
    EXPECT_EQ(Stack(), std::vector<std::string>{"ui_menu"}) << "no battle stage runs";
    MainUI::LoadUI<TzUI::UI>(EUI::ui_raid, true);
    Arrive();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_raid"}));
    stage->running = true;
    MainUI::LoadUI<TzUI::UI>(EUI::ui_befall, true);
    Arrive();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_raid", "ui_befall"}));
}

}  // namespace
