// After a hero avatar's copy was tapped on a maze or tower map, the step opens
// the screen that comes next there: the roster for the maze, the tower's
// formation for the tower; elsewhere nothing.
#include <gtest/gtest.h>

#include "../ui/framework/UIFixture.h"
#include "../ui/screens/mainmenu/HubFixture.h"
#include "engine/SceneObject.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/TutorialComponents.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/adventure/MapMazeUI.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/hero/TeamUI.h"

namespace {

using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

// Each test starts on an opened hub with one step item whose end type is ENTE_UIComponent. The
// item gets no manager and no copied control, so what opens follows from the screens a test loads
// before it calls Trigger.
class FollowUpScreen : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        RegisterTutorialComponents();
        TzUI::RegisterAdventureComponents();
        OpenHub();
        ASSERT_TRUE(m_Hub);
        m_Item = engine::SceneObject::Create("end")->AddComponent<NoviceTeachingEndItem>();
        m_Item->m_endType = ENoviceTeachingEndType::ENTE_UIComponent;
    }
    void Trigger() {
        // UITrigger is called directly in place of a tap on a copy. Arrive follows so that a
        // screen the step asked for is there before the checks look for it.
        m_Item->UITrigger();
        Arrive();
    }
    engine::Ref<NoviceTeachingEndItem> m_Item;
};

TEST_F(FollowUpScreen, OnTheTowerMapTheTowersFormationOpens) {
    // A FixtureScreen under the tower map's key is enough here, while the maze test loads the real
    // MapMazeUI because it reads the group's state from it.
    MainUI::LoadUI<uitest::FixtureScreen>(EUI::ui_map_tower, true);
    Arrive();
    ASSERT_TRUE(MainUI::IsTopUI(EUI::ui_map_tower));
    Trigger();
    auto* team = MainUI::GetUI<TzUI::TeamUI>(EUI::ui_team);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->TeamType, ETeamType::eTT_Tower);
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_team));
}

TEST_F(FollowUpScreen, OnAMazeGroupWithoutItsHeroTheRosterOpensForTheMaze) {
    MainUI::LoadUI<TzUI::MapMazeUI>(EUI::ui_map_maze, true);
    Arrive();
    auto* maze = MainUI::GetUI<TzUI::MapMazeUI>(EUI::ui_map_maze);
    ASSERT_NE(maze, nullptr);
    ASSERT_TRUE(MainUI::IsTopUI(EUI::ui_map_maze));
    // This guards the precondition: the roster is expected for a group with no hero assigned.
    ASSERT_FALSE(maze->GetNowGroupIsAssigned());
    Trigger();
    auto* army = MainUI::GetUI<TzUI::ArmyUI>(EUI::ui_army);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->Type, TzUI::EArmyType::eMapMazeUI);
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_army));
}

TEST_F(FollowUpScreen, ElsewhereNothingOpens) {
    const std::vector<std::string> before = Stack();
    Trigger();
    EXPECT_EQ(Stack(), before);
    // Nor on the stage list of a map.
    MainUI::LoadUI<uitest::FixtureScreen>(EUI::ui_map_stage, true);
    Arrive();
    // Loading the stage list changed the stack, so a new snapshot is needed.
    const std::vector<std::string> onStage = Stack();
    Trigger();
    EXPECT_EQ(Stack(), onStage);
}

}  // namespace
