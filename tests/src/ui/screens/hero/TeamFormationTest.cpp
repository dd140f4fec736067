// Team formation on the sample's "ui_team" over the hub of the sample
// character: the pages, drops from the hero list and between slots, the
// healer limit, the automatic team, and what every way out sends or puts
// back (the requests reach the recorder in place of the protocol scripts).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "engine/ApplicationFocus.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/hero/DragSlotHero.h"
#include "ui/screens/hero/DropSlotHero.h"
#include "ui/screens/hero/ElementHero.h"
#include "ui/screens/hero/ElementTeam.h"
#include "ui/screens/hero/HeroItemTableViewController.h"
#include "ui/screens/hero/HeroListLinks.h"
#include "core/Service.h"
#include "ui/screens/hero/TeamUI.h"

namespace {

using TzUI::ElementTeam;
using TzUI::MainUI;
using TzUI::TeamUI;
using EUI = TzUI::UIName::EUI;

class TeamFormation : public herotest::HeroFixture {
protected:
    void SetUp() override {
        herotest::HeroFixture::SetUp();
        // As the shell wires it: the page view tells the screen its page.
        Service<TzUI::ITeamScreen>::Wire(std::make_shared<TzUI::TeamScreenLink>());
        CharacterManager::instance();
        // Tanks 1001, 1005; melee 1002; ranger 1003; healers 1004, 1008, 1012, 1016.
        for (int id : {1001, 1002, 1003, 1004, 1005, 1008, 1012, 1016})
            AddHero(id, static_cast<EBioJobType>(1 + (id - 1001) % 4));
        SetTeam(0, {1001, 1002, 1003, 1004});
        SetTeam(1, {1005, 1002, 1003, 1008});
        SetTeam(2, {1001, 1002, 1003, 1004});
        OpenHub();
        TakeRequests();
    }
    static void SetTeam(int id, std::vector<int> heroes) {
        std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->GetTeamData(id);
        team->ClearTeamInfo();
        for (int slot = 0; slot < static_cast<int>(heroes.size()); ++slot) team->SetTeamMember(slot, heroes[slot]);
        team->m_Dirty = false;
    }
    static std::vector<int> Team(int id) {
        std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->GetTeamData(id);
        return {team->GetID(0), team->GetID(1), team->GetID(2), team->GetID(3)};
    }
    // The team requests sent, then forgotten (the hub asks for its own data
    // when it is on top again).
    static std::vector<std::string> TeamRequests() {
        std::vector<std::string> sent = TakeRequests();
        std::erase_if(sent, [](const std::string& r) { return r.rfind("UITeam(", 0) != 0; });
        return sent;
    }
    static TeamUI* Screen() { return MainUI::GetUI<TeamUI>(EUI::ui_team); }
    static TzUI::WindowCheck* Box() { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default); }
    TeamUI* OpenFromHub() {
        m_Hub->TeamBtnClick();
        Arrive();
        return Screen();
    }
    // The hero list's cell of a hero.
    static TzUI::ElementHero* Cell(TeamUI* screen, int hero) {
        for (TzUI::TableViewCellBase* cell : screen->HeroList()->Cells())
            if (auto e = cell->GetComponent<TzUI::ElementHero>(); e && e->HeroTampleID == hero) return e.get();
        return nullptr;
    }
    // A drop on slot `to` of the page shown of what is dragged from `from`.
    static void Drop(TeamUI* screen, engine::SceneObject* from, int to) {
        engine::PointerEventData data;
        data.pointerDrag = engine::Ref<engine::SceneObject>(from);
        screen->NowTeam()->Slot(to)->OnDrop(data);
    }
    static void DropFromList(TeamUI* screen, int hero, int to) {
        TzUI::ElementHero* cell = Cell(screen, hero);
        ASSERT_NE(cell, nullptr) << hero;
        Drop(screen, cell->Portrait(), to);
    }
};

TEST_F(TeamFormation, TheHubsTeamButtonOpensTheSavedBattleTeamsPage) {
    GlobalPlayerSetting::instance()->SetBattleTeamIndex(2);
    TeamUI* screen = OpenFromHub();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Teams().size(), 3u);
    EXPECT_EQ(screen->TeamIndex, 2);
    EXPECT_EQ(screen->GetTeamID(), 2);
    EXPECT_EQ(screen->ScrollTeam()->startingPage, 2);
    // The page's avatars show the team; the list marks its members.
    ElementTeam* page = screen->NowTeam();
    EXPECT_EQ(page->Avatar(3)->HeroTampleID, 1004);
    EXPECT_TRUE(Cell(screen, 1004)->InTeamTag()->activeSelf());
    EXPECT_FALSE(Cell(screen, 1005)->InTeamTag()->activeSelf());
    EXPECT_EQ(Cell(screen, 1004)->HeroLevelText()->text(), "Lv10");
    // Swiping to page 0 saves it as the battle team at once.
    screen->ScrollTeam()->SetPage(0);
    EXPECT_EQ(GlobalPlayerSetting::instance()->BattleTeamIndex(), 0);
    EXPECT_EQ(screen->GetTeamID(), 0);
}

TEST_F(TeamFormation, DropsReplaceSwapAndKeepTheHealerLimit) {
    TeamUI* screen = OpenFromHub();
    ASSERT_NE(screen, nullptr);
    screen->SetTeamIndex(0);
    ElementTeam* page = screen->NowTeam();
    // A list hero onto an occupied slot: the slot's hero leaves the team.
    DropFromList(screen, 1005, 0);
    EXPECT_EQ(Team(0), (std::vector<int>{1005, 1002, 1003, 1004}));
    // A list hero already in the team onto another slot: the two exchange.
    DropFromList(screen, 1004, 1);
    EXPECT_EQ(Team(0), (std::vector<int>{1005, 1004, 1003, 1002}));
    // Two slots swapped.
    Drop(screen, page->Slot(0)->gameObject(), 2);
    EXPECT_EQ(Team(0), (std::vector<int>{1003, 1004, 1005, 1002}));
    EXPECT_EQ(page->Avatar(2)->HeroTampleID, 1005);
    // Three healers, then a fourth is refused with text 3097.
    DropFromList(screen, 1008, 0);
    DropFromList(screen, 1012, 2);
    EXPECT_EQ(Team(0), (std::vector<int>{1008, 1004, 1012, 1002}));
    EXPECT_FALSE(page->JobToggle(eBJT_Heal, 0)->isOn());
    EXPECT_TRUE(page->JobToggle(eBJT_Defense, 0)->isOn());
    DropFromList(screen, 1016, 3);
    Arrive();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), "T3097");
    EXPECT_EQ(Team(0), (std::vector<int>{1008, 1004, 1012, 1002}));
    Box()->OnConfirm();
    EXPECT_TRUE(DB::instance()->TeamDB()->GetTeamData(0)->m_Dirty);
}

TEST_F(TeamFormation, TheDragPortraitGoesWhenTheApplicationLosesFocus) {
    TeamUI* screen = OpenFromHub();
    ASSERT_NE(screen, nullptr);
    TzUI::ElementHero* cell = Cell(screen, 1005);
    ASSERT_NE(cell, nullptr);
    engine::Ref<TzUI::DragSlotHero> drag = cell->Portrait()->GetComponent<TzUI::DragSlotHero>();
    ASSERT_TRUE(drag);
    engine::PointerEventData data;
    drag->OnBeginDrag(data);
    Arrive();
    ASSERT_TRUE(drag->IsDrag());
    engine::ApplicationFocus::Set(true);  // no change: the portrait stays
    Frame();
    EXPECT_TRUE(drag->IsDrag());
    engine::ApplicationFocus::Set(false);
    Frame();
    EXPECT_FALSE(drag->IsDrag()) << "switched away during the drag";
    engine::ApplicationFocus::Set(true);
}

TEST_F(TeamFormation, TheAutoTeamTakesThreeHealersAndTheNextOther) {
    // Only four healers and a tank: by power (all equal here, so in the
    // order they were got) the healers come first.
    DB::instance()->HeroDB()->Clear();
    for (int id : {1004, 1008, 1012, 1016}) AddHero(id, eBJT_Heal);
    AddHero(1001, eBJT_Defense);
    TeamUI* screen = OpenFromHub();
    ASSERT_NE(screen, nullptr);
    screen->SetTeamIndex(1);
    screen->AutoBtnClick();
    EXPECT_EQ(Team(1), (std::vector<int>{1004, 1008, 1012, 1001}));
    EXPECT_TRUE(DB::instance()->TeamDB()->GetTeamData(1)->m_Dirty);
    // The power number changes once the tween is back at its start.
    screen->TextForce()->SetText("-");
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NE(screen->TextForce()->text(), "-");
}

TEST_F(TeamFormation, BackOnAnIncompleteTeamAsksThenSendsTheChangedFullTeamAndRevertsTheOther) {
    TeamUI* screen = OpenFromHub();
    ASSERT_NE(screen, nullptr);
    screen->SetTeamIndex(0);
    DropFromList(screen, 1005, 0);  // team 0 changed, still full
    screen->SetTeamIndex(1);
    screen->NowTeam()->SetTeam(3, 0);  // team 1 left with three heroes
    EXPECT_FALSE(DB::instance()->TeamDB()->GetTeamData(1)->m_Dirty);
    screen->BackBtnClick();
    Arrive();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), "T3095");
    EXPECT_TRUE(TeamRequests().empty());
    EXPECT_NE(Screen(), nullptr);
    Box()->OnConfirm();
    Arrive();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(TeamRequests(), (std::vector<std::string>{"UITeam(0)"}));
    EXPECT_EQ(Team(1), (std::vector<int>{1005, 1002, 1003, 1008})) << "put back as first shown";
    EXPECT_EQ(Team(0), (std::vector<int>{1005, 1002, 1003, 1004}));
}

TEST_F(TeamFormation, LeavingByHomeAfterAnAutoTeamOfThreeHealersSendsNothing) {
    DB::instance()->HeroDB()->Clear();
    for (int id : {1004, 1008, 1012, 1016}) AddHero(id, eBJT_Heal);
    SetTeam(0, {1004, 1008, 1012, 1016});  // as the server had it
    TeamUI* screen = OpenFromHub();
    ASSERT_NE(screen, nullptr);
    screen->SetTeamIndex(0);
    screen->AutoBtnClick();
    EXPECT_EQ(Team(0), (std::vector<int>{1004, 1008, 1012, 0}));
    EXPECT_FALSE(DB::instance()->TeamDB()->GetTeamData(0)->m_Dirty) << "three heroes are no changed team";
    m_Hub->HomeBtnClick();
    Arrive();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(TeamRequests().empty());
    EXPECT_EQ(Team(0), (std::vector<int>{1004, 1008, 1012, 1016})) << "the edited team is put back";
}

TEST_F(TeamFormation, TeamTypeEightOpensOnPageOneWithTheDefenceTitle) {
    TeamUI::Open(ETeamType::eTT_FamilyFightDefend);
    Arrive();
    TeamUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Teams().size(), 2u);
    EXPECT_EQ(screen->TeamIndex, 1);
    EXPECT_EQ(screen->GetTeamID(), 8);
    EXPECT_EQ(screen->ScrollTeam()->startingPage, 1);
    EXPECT_EQ(TextOf(screen, "top/txt_title"), "T1523");
    screen->SetTeamIndex(0);
    EXPECT_EQ(screen->GetTeamID(), 7);
    EXPECT_EQ(TextOf(screen, "top/txt_title"), "T1522");
    // Both war teams empty: the list holds every hero; after one joins team
    // 7 it is left out.
    const size_t all = screen->HeroList()->TableData().size();
    screen->NowTeam()->SetTeam(0, 1001);
    screen->HeroList()->Init();
    EXPECT_EQ(screen->HeroList()->TableData().size(), all - 1);
}

}  // namespace
