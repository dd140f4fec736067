// The hero roster "ui_army" in its three modes and the team rows, on the
// hub of the sample character.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendData.h"
#include "data/player/GuildMemberData.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ERefresh.h"
#include "data/player/HeroAssignedData.h"
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/adventure/MapMazeUI.h"
#include "core/Service.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/HeroListLinks.h"
#include "ui/screens/hero/TriggerAvater.h"
#include "ui/screens/hero/TriggerAvaterChoose.h"
#include "ui/screens/hero/TriggerAvaterMainHero.h"
#include "ui/screens/hero/TriggerAvaterTeam.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>
#include "ui/screens/profile/UserUI.h"

namespace {

using TzUI::ArmyUI;
using TzUI::EArmyType;
using TzUI::ElementAvatar;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

// Fixture for tests that reach the roster from a screen. SetUp leaves the hub open with six
// heroes, 1002 as main hero and an empty request list; each test then opens the roster its own way
// and works it through the static helpers. The helpers look the screen up again on each call, so
// they also give an answer after the roster has closed.
class Roster : public herotest::HeroFixture {
protected:
    void SetUp() override {
        m_FixturesAs = {{"../../../content/sample/bundles/ui/ui_map_maze", "ui_map_maze"}};
        herotest::HeroFixture::SetUp();
        TzUI::RegisterAdventureComponents();
        // As the shell wires them.
        Service<TzUI::IArmyScreen>::Wire(std::make_shared<TzUI::ArmyScreenLink>());
        Service<TzUI::IHeroAvatarView>::Wire(std::make_shared<TzUI::HeroAvatarViewLink>());
        // The jobs cycle through four values: 1001 to 1006 get 1, 2, 3, 4, 1, 2, so two jobs have
        // two heroes and two have one. The last argument runs from 11 to 16. Changing the range or
        // the modulus changes the counts the tests expect, such as "6/200" and the single hero
        // under the heal tab.
        for (int id = 1001; id <= 1006; ++id) AddHero(id, static_cast<EBioJobType>(1 + (id - 1001) % 4), 10 + id % 10);
        Me().SetMainHero(1002);
        OpenHub();
        // Drops whatever was requested while the hub opened, so a test that reads the requests
        // starts from none.
        TakeRequests();
    }
    static ArmyUI* Army() { return MainUI::GetUI<ArmyUI>(EUI::ui_army); }
    // The grid's avatar of a hero.
    static ElementAvatar* Avatar(int hero) {
        // Gives null when no roster is open, when it has no grid yet, or when the grid holds no
        // element for the hero, for example because a job tab filters that hero out.
        ArmyUI* army = Army();
        if (army == nullptr || army->Grid() == nullptr) return nullptr;
        for (engine::SceneObject* e : army->Grid()->Elements())
            if (auto a = e->GetComponent<ElementAvatar>(); a && a->HeroTampleID == hero) return a.get();
        return nullptr;
    }
    static void Press(int hero) {
        ElementAvatar* a = Avatar(hero);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line. The streamed hero id tells which press of a loop failed.
        ASSERT_NE(a, nullptr) << hero;
        engine::PointerEventData data;
        a->GetComponent<TzUI::TriggerAvaterChoose>()->OnPointerDown(data);
    }
    static bool Picked(int hero) {
        // False covers two cases: the hero is shown without the pick effect, or has no avatar in
        // the grid at all. Pair it with Press, which fails on a missing avatar, when the
        // difference matters.
        ElementAvatar* a = Avatar(hero);
        return a != nullptr && a->EffectImage() != nullptr && a->EffectImage()->activeSelf();
    }
};

TEST_F(Roster, FromTheHubItShowsTheRosterWithTheTeamButtonAndTheCount) {
    // What the hub's roster entry sets on the arrived roster.
    m_Hub->ArmyBtnClick();
    Arrive();
    ArmyUI* army = Army();
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->Type, EArmyType::eMainMenu);
    EXPECT_EQ(army->ListType(), TzUI::EItemListType::eILT_Army);
    EXPECT_TRUE(Shown(army, "bottom/btn_team"));
    EXPECT_FALSE(Shown(army, "bottom/btn_confirm"));
    EXPECT_EQ(TextOf(army, "top/num_hero"), "6/200");
    ASSERT_EQ(army->Grid()->Elements().size(), 6u);
    // A job tab filters the grid.
    army->SetHeroType(eBJT_Heal);
    // One element is left because the heal job belongs to just one of the six heroes; a job held
    // by two of them would leave 2.
    EXPECT_EQ(army->Grid()->Elements().size(), 1u);
    // Closing it marks the new heroes read.
    GlobalPlayerSetting::instance()->UpdateHeroStatus(1004, GlobalPlayerSetting::eHS_New);
    // Hero 1004 was marked new while the roster was already open, so the change of status checked
    // below comes from closing the screen and not from opening it.
    MainUI::OnDestroyTopUI(true, true);
    Arrive();
    EXPECT_NE(GlobalPlayerSetting::instance()->GetHeroStatus(1004), GlobalPlayerSetting::eHS_New);
}

TEST_F(Roster, TheHubsBackButtonLiesInFrontOfTheGridAndTakesTheRosterHome) {
    // The grid keeps clear of the hub's bar: a finger on the back button
    // touches the button, not the first row of heroes, and goes home.
    m_Hub->ArmyBtnClick();
    Arrive();
    ArmyUI* army = Army();
    ASSERT_NE(army, nullptr);
    ASSERT_EQ(army->Grid()->Elements().size(), 6u);
    ASSERT_TRUE(Shown(m_Hub.get(), "btn_back"));
    engine::Ref<engine::SceneObject> back = m_Hub->gameObject()->FindChild("btn_back");
    // The rectangle is taken in world space and its middle is used as the touch point: x plus half
    // the width, y plus half the height.
    const engine::Rect rect = dynamic_cast<engine::RectTransform*>(back->transform())->worldRect();
    const std::vector<engine::RaycastResult> hits =
        engine::EventSystem::current()->RaycastAll(engine::Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2});
    // Has to stop the test when nothing was hit, since front() on an empty vector is undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.get(), back.get()) << "in front: " << hits.front().gameObject->name();
    CoolDown();
    ASSERT_TRUE(Tap(m_Hub.get(), "btn_back"));
    Arrive();
    EXPECT_EQ(Army(), nullptr);
    EXPECT_EQ(Stack(), std::vector<std::string>{"ui_menu"});
}

TEST_F(Roster, AvatarTapsHalfASecondApartAreAcceptedOnce) {
    ArmyUI::OpenFor(EArmyType::eMainMenu, engine::Ref<engine::Component>(m_Hub.get()));
    Arrive();
    ElementAvatar* a = Avatar(1003);
    ASSERT_NE(a, nullptr);
    engine::Ref<TzUI::TriggerAvater> tap = a->GetComponent<TzUI::TriggerAvater>();
    ASSERT_TRUE(tap);
    // A full second passes before the first tap, so the 0.4 s between the two taps is the only
    // short gap in the test.
    Frame(1.0f);
    tap->AvaterClick();
    Frame(0.4f);
    tap->AvaterClick();  // 0.4 s later: refused
    Arrive();
    const std::vector<std::string> stack = Stack();
    EXPECT_EQ(stack.back(), "ui_hero");
    // The check of the top entry would still pass with two hero screens stacked on each other;
    // counting the entries catches the second one.
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "ui_hero"), 1);
    // The order the hero screen steps through: the saved sort of the roster.
    EXPECT_EQ(TzUI::TriggerAvater::GetHeroDatas(TzUI::TriggerAvater::ETriggerUIType::eTUIT_Army).size(), 6u);
}

TEST_F(Roster, TheMazeGroupPicksAtMostFourHeroes) {
    MainUI::LoadUI<TzUI::UI>(EUI::ui_map_maze, true);
    Arrive();
    auto* maze = MainUI::GetUI<TzUI::MapMazeUI>(EUI::ui_map_maze);
    ASSERT_NE(maze, nullptr);
    ASSERT_EQ(maze->GroupIndex(), 0);
    // Starts the group with one hero, so the roster must open with 1001 already picked and has
    // room for three more.
    maze->GetHeroAssigned() = {1001};
    engine::Ref<engine::SceneObject> area = maze->gameObject()->FindChild("page_send/area_set/bottom");
    ASSERT_TRUE(area);
    ASSERT_TRUE(area->GetComponent<TzUI::TriggerAvaterTeam>());
    area->GetComponent<TzUI::TriggerAvaterTeam>()->AvaterTeamClick();
    Arrive();
    ArmyUI* army = Army();
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->Type, EArmyType::eMapMazeUI);
    EXPECT_TRUE(Shown(army, "bottom/btn_confirm"));
    EXPECT_FALSE(Shown(army, "bottom/btn_team"));
    EXPECT_TRUE(Picked(1001));
    // The picks grow from {1001} to {1001, 1002, 1003, 1004}; the group is then full and 1005 is
    // turned away.
    for (int hero : {1002, 1003, 1004, 1005}) Press(hero);  // the fifth changes nothing
    EXPECT_FALSE(Picked(1005));
    // A press on a picked hero takes it out, leaving {1001, 1003, 1004}. That frees a place, and
    // 1005, refused a moment ago, is now added at the end.
    Press(1002);  // unpicked
    Press(1005);
    EXPECT_EQ(*army->AssignedHeroTampleIDs, (std::vector<int>{1001, 1003, 1004, 1005}));
    army->BtnConfirmClick();
    Arrive();
    // Confirming hands the picks back to the maze screen in the order they were made. Index 1 of
    // its avatars is therefore 1003: the place of 1002 was closed up, not left empty.
    EXPECT_EQ(maze->GetHeroAssigned(), (std::vector<int>{1001, 1003, 1004, 1005}));
    ASSERT_EQ(maze->Avatars().size(), 4u);
    EXPECT_EQ(maze->Avatars()[1]->HeroTampleID, 1003);
    EXPECT_EQ(Army(), nullptr);
    // A group out on a hunt opens no roster.
    CharacterManager::GetHeroAssignedData()->GetHeroAssigned(0)->ItemID = 24007;
    // The item written into the record of group 0 makes the screen count that group as assigned.
    // The same tap that opened the roster earlier must now leave it closed.
    maze->Refresh(TzUI::ERefresh::eER_MapMaze_AssignUpdate);
    EXPECT_TRUE(maze->GetNowGroupIsAssigned());
    area->GetComponent<TzUI::TriggerAvaterTeam>()->AvaterTeamClick();
    Arrive();
    EXPECT_EQ(Army(), nullptr);
}

TEST_F(Roster, TheMainHeroChoiceIsSetRedrawnAndSent) {
    m_Hub->SelfDataBtnClick();
    Arrive();
    TzUI::UserUI* user = MainUI::GetUI<TzUI::UserUI>(EUI::ui_user);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->MainHeroAvatar(), nullptr);
    EXPECT_EQ(user->MainHeroAvatar()->HeroTampleID, 1002);
    engine::PointerEventData data;
    user->MainHeroAvatar()->GetComponent<TzUI::TriggerAvaterMainHero>()->OnPointerDown(data);
    Arrive();
    ArmyUI* army = Army();
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->Type, EArmyType::eUserUI);
    EXPECT_TRUE(Picked(1002));
    // The main hero is a single choice: picking 1005 takes the mark off 1002, unlike the maze
    // group, where picks add up.
    Press(1005);
    EXPECT_FALSE(Picked(1002));
    EXPECT_TRUE(Picked(1005));
    // Empties the list so that the comparison after the confirm sees just the requests it caused,
    // which must be exactly one.
    TakeRequests();
    army->BtnConfirmClick();
    Arrive();
    EXPECT_EQ(Me().MainHero(), 1005);
    EXPECT_EQ(user->MainHeroAvatar()->HeroTampleID, 1005);
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UISelectMainHero(1005)"}));
    EXPECT_EQ(Army(), nullptr);
}

// Fixture for team rows built on bare nodes, without a screen around them. The profile screen is
// opened only to borrow its avatar template, which every row made here uses for its slots.
class Rows : public herotest::HeroFixture {
protected:
    void SetUp() override {
        herotest::HeroFixture::SetUp();
        for (int id : {1001, 1002, 1003}) AddHero(id, eBJT_Melee, 20);
        OpenHub();
        m_Hub->SelfDataBtnClick();
        Arrive();
        TzUI::UserUI* user = MainUI::GetUI<TzUI::UserUI>(EUI::ui_user);
        m_Avatar = user->gameObject()->FindChild("clone_gameobj/element_avatar");
    }
    // Builds a row of the given class and fills it. The cases read the avatars straight after this
    // call without a redraw, so the template, show type and outside data must be set before Init.
    // The outside data is a std::any because its type depends on the show type: a friend card for
    // one, a guild member for another.
    template <class Row>
    Row* MakeRow(TzUI::ETeamShowType type, std::any outside = {}) {
        engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("row");
        Row* row = node->AddComponent<Row>().get();
        row->ElementAvatarPrefab = m_Avatar;
        row->TeamShowType = type;
        row->OutSideData = std::move(outside);
        row->Init();
        return row;
    }
    static std::vector<int> Ids(const TzUI::ElementCrew& row) {
        std::vector<int> ids;
        // Keeps two kinds of empty apart: -1 for a slot without an avatar object, 0 for an avatar
        // that shows no hero.
        for (const auto& a : row.Avatars()) ids.push_back(a ? a->HeroTampleID : -1);
        return ids;
    }
    engine::Ref<engine::SceneObject> m_Avatar;
};

TEST_F(Rows, EachShowTypeReadsItsTeam) {
    std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->GetTeamData(0);
    // Clears the record first, so that the fourth slot is surely empty and the expected row ends
    // in 0.
    team->ClearTeamInfo();
    team->SetTeamMember(0, 1002), team->SetTeamMember(1, 1001), team->SetTeamMember(2, 1003);
    auto card = std::make_shared<FriendData>();
    for (int id : {1005, 1006, 1007, 1008}) card->TeamData.push_back(std::make_shared<HeroData>(2, 0, id, 30, 2, 0u));
    auto member = std::make_shared<GuildMemberData>();
    auto war = std::make_shared<BioHeroPlayerData>();
    for (int id : {1009, 1010, 1011}) war->m_BioHeroData.push_back(std::make_shared<HeroData>(3, 0, id, 30, 2, 0u));
    member->SetGWarTeamData(war);
    using T = TzUI::ETeamShowType;
    // One row to build and the hero ids it must show, slot by slot; newer selects ElementCrewNew
    // instead of ElementCrew.
    struct Case {
        const char* what;
        T type;
        std::any outside;
        bool newer;
        std::vector<int> ids;
    };
    // The guild war pair uses the same member with three heroes: ElementCrew shows four empty
    // slots, while ElementCrewNew shows 1009, 1010, 1011 and one empty slot. The friend card has
    // four heroes and fills an ElementCrew.
    const Case cases[] = {
        {"own team of three", T::eTST_Self, {}, false, {1002, 1001, 1003, 0}},
        {"own team, newer row", T::eTST_Self, {}, true, {1002, 1001, 1003, 0}},
        {"friend", T::eTST_Friend, card, false, {1005, 1006, 1007, 1008}},
        {"guild war list of three", T::eTST_GWarAttack, member, false, {0, 0, 0, 0}},
        {"guild war list of three, newer row", T::eTST_GWarAttack, member, true, {1009, 1010, 1011, 0}},
        {"replay, newer row", T::eTST_PvpReviewAttack, {}, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case gets a new row, so nothing carries over from the case before.
        TzUI::ElementCrew* row = c.newer ? MakeRow<TzUI::ElementCrewNew>(c.type, c.outside)
                                         : MakeRow<TzUI::ElementCrew>(c.type, c.outside);
        EXPECT_EQ(Ids(*row), c.ids) << c.what;
    }
    // A redraw after the team lost a hero; a team index without a record
    // keeps the row as it was.
    TzUI::ElementCrew* row = MakeRow<TzUI::ElementCrew>(T::eTST_Self);
    // Empties the first slot, which held 1002. The redrawn row shows no gap there: 1001 and 1003
    // move to the front and the empty slots come last.
    team->SetTeamMember(0, 0);
    row->RefreshElement();
    EXPECT_EQ(Ids(*row), (std::vector<int>{1001, 1003, 0, 0}));
    row->TeamID = 40;
    row->RefreshElement();
    EXPECT_EQ(Ids(*row), (std::vector<int>{1001, 1003, 0, 0}));
    // Exactly one entry is expected, because a single redraw ran with team index 40.
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "TeamID:40 not found!"), 1);
}

}  // namespace
