// The tower, its ranking, the stage information window and the event stages
// played by taps against the sample server, on the sample's own tower
// floors, event stages, activities and parameters: the hub's tower button
// opens the tower on the next floor and asks for the ranking, whose events
// put the ranked players on the floors; a start sends the floor's entry with
// the tower team or, short of keys, tells how long the keys take; the info
// button opens the stage information; the ranking's refresh is held back
// for parameter 84 minutes; the event screen lists the open activities by
// kind, shares one daily count across the daily levels and pays a bonus in
// gems before the entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mall/MallFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/RankManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/QueryTableTypes.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/TestTables.h"
#include "tools/tableimport/TableImport.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/adventure/ElementMapTower.h"
#include "ui/screens/adventure/MapEventUI.h"
#include "ui/screens/adventure/MapTowerUI.h"
#include "ui/screens/adventure/TowerRankUI.h"
#include "ui/screens/adventure/WindowStage.h"
#include "ui/screens/profile/ElementUser.h"
#include "ui/screens/social/ElementFloor.h"

namespace adventuretest {
namespace {

using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

// The fixture shared by the tests below. It adds the texts, sample sheets and parameters the
// screens read, and its helpers open a screen through the hub, wait until it is ready and look up
// what it shows. The Open helpers report a failed wait with EXPECT and may then return null, so a
// test has to ASSERT the pointer before using it.
class Tower : public malltest::MallFixture {
protected:
    // The texts are set before the base SetUp, so whatever it builds from them finds them. Each is
    // a short pattern that makes the expected box text exact: 3142 with 5 reads "wait 5 min", and
    // 3090 with 30 and 200 reads "pay 30 gems for 200%".
    void SetUp() override {
        m_Texts[3000] = "System";
        m_Texts[3139] = "keys back in {0} h";
        m_Texts[3140] = "no plays left";
        m_Texts[3142] = "wait {0} min";
        m_Texts[3090] = "pay {0} gems for {1}%";
        m_Texts[1148] = "{0}/{1}";
        m_Texts[946] = "-";
        m_Texts[4] = "Lv {0}";
        m_Texts[3] = "{0}%";
        m_Texts[323] = "{0}%";
        malltest::MallFixture::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        malltest::MallFixture::AddTables(tables);
        for (const char* sheet : {"Transport", "Scene", "MonsterTeam", "Biology", "SceneInfo", "Item", "Activities"})
            AddSheet(tables, sheet);
        // The tests rest on these values: 84 is the ranking's wait in minutes, 49 the key recovery
        // in seconds, and 26 and 27 hold the 200 percent and 30 gems that the third bonus shows. A
        // change here changes expected texts and sent calls further down.
        for (const auto& [id, value] : {std::pair{225, "4000"}, {226, "4006"}, {224, "0"}, {84, "5"}, {257, "20"},
                                        {49, "1800"}, {136, "1"}, {22, "120"}, {23, "10"}, {24, "150"}, {25, "20"},
                                        {26, "200"}, {27, "30"}, {28, "300"}, {29, "50"}})
            tables.Parameter(id, value);
    }
    // Reads one sample sheet from the source tree and adds it under its asset name, so "Item"
    // comes from Item.tsv and is stored as C_Item. The asset name also selects the column type for
    // the import. A failed ASSERT leaves only this helper: the loop in AddTables goes on with the
    // next sheet, and the test is marked as failed.
    static void AddSheet(tztest::TestTables& tables, const std::string& name) {
        std::string text;
        ASSERT_TRUE(TableImport::ReadFile(std::string(TZ_SOURCE_DIR) + "/content/sample/tables/" + name + ".tsv", text));
        const std::string asset = "C_" + name;
        const QueryTableType* type = QueryTableTypes::FindByAsset(asset);
        ASSERT_NE(type, nullptr) << name;
        std::shared_ptr<IQueryTableInfo> table = TableImport::ImportSheet(text, name + ".tsv", *type);
        ASSERT_NE(table, nullptr) << name;
        tables.Add(table, asset);
    }
    // Keeps the calls whose text begins with the name and an opening bracket. With the bracket in
    // the prefix, a longer call name that merely starts the same way is not counted.
    static std::vector<std::string> Named(const std::vector<std::string>& sent, const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : sent)
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    static RankManager& Ranks() { return *CharacterManager::instance()->RankMgr(); }
    // The tower team: the sample's first three heroes.
    static void FillTowerTeam() {
        // Slots 0 to 2 get heroes 1001 to 1003, and the new object replaces the whole stored team.
        // An open tower screen does not have to notice this by itself: fill the team before
        // OpenTower, or call Refresh afterwards.
        auto team = std::make_shared<TeamData>();
        for (int k = 0; k < 3; ++k) team->SetID(k, 1001 + k);
        DB::instance()->TeamDB()->SetTeamData(TzUI::MapTowerUI::kTowerTeam, team);
    }
    // The event team: the sample's first three heroes.
    static void FillEventTeam() {
        auto team = std::make_shared<TeamData>();
        for (int k = 0; k < 3; ++k) team->SetID(k, 1001 + k);
        DB::instance()->TeamDB()->SetTeamData(TzUI::MapEventUI::kEventTeam, team);
    }
    static TzUI::MapTowerUI* TowerScreen() { return MainUI::GetUI<TzUI::MapTowerUI>(EUI::ui_map_tower); }
    // The hub's tower button, then the ranking's answer.
    TzUI::MapTowerUI* OpenTower() {
        m_Hub->ClickTowerButton();
        // The pointer is fetched anew on each pass, because the screen may not exist yet when the
        // wait begins. Both conditions are needed, since a screen can be found before it is
        // initialised.
        EXPECT_TRUE(Until([] { return TowerScreen() != nullptr && TowerScreen()->IsInitialised(); }));
        // GetShowTopRank returns true once there is a ranking to show, which marks the server's
        // answer. It fills a list passed by reference; the list made here is thrown away when the
        // expression ends, as only the result matters.
        EXPECT_TRUE(Until([] { return Ranks().GetShowTopRank(*std::make_unique<RankManager::RankList>()); }));
        Run(0.3f);
        return TowerScreen();
    }
    static std::string BoxText() {
        TzUI::WindowCheck* box = MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
        return box != nullptr ? TextOf(box, "window/txt_content_mid") : "<none>";
    }
    // Finds the element of a floor by its scene ID, but only on the layer the loop shows now. With
    // the first layer shown, 4001 to 4005 can be found while 4006, on the second, gives null.
    // Inactive elements are skipped, so an ID left on a hidden one does not match.
    static TzUI::ElementFloor* Floor(TzUI::MapTowerUI* tower, int scene) {
        TzUI::ElementMapTower* layer = tower->Loop() ? tower->Loop()->GetNowData() : nullptr;
        if (layer == nullptr) return nullptr;
        for (const engine::Ref<TzUI::ElementFloor>& floor : layer->Floors())
            if (floor && floor->ID == scene && floor->gameObject()->activeSelf()) return floor.get();
        return nullptr;
    }
    static TzUI::MapEventUI* EventScreen() { return MainUI::GetUI<TzUI::MapEventUI>(EUI::ui_map_event); }
    TzUI::MapEventUI* OpenEvents() {
        // The team has to be in place before the screen opens, because the tests tap start without
        // refreshing the screen.
        FillEventTeam();
        m_Hub->ClickEventButton();
        EXPECT_TRUE(Until([] { return EventScreen() != nullptr && EventScreen()->IsInitialised(); }));
        Run(0.2f);
        return EventScreen();
    }
    // Turns the activity list until `activity` is shown.
    bool ShowActivity(TzUI::MapEventUI* events, int activity) {
        // Six turns are more than the four activities the list holds, so an activity that is not
        // listed ends the loop instead of hanging the test. The check after the loop also counts
        // the result of the last turn.
        for (int k = 0; k < 6 && events->NowActivity() != activity; ++k) {
            if (!Tap(events, "top/area_events/btn_next")) return false;
            Run(0.5f);
        }
        return events->NowActivity() == activity;
    }
};

TEST_F(Tower, TheLayersAreTheFloorsInFivesRoundedUp) {
    struct Case {
        int start, end, layers;
    };
    // Both ends count as floors here. 4000 to 4099 is 100 floors, which makes 20 layers, while
    // 4000 to 4100 is 101 and needs a 21st. Likewise 4000 to 4004 fills one layer exactly and 4005
    // opens the second.
    for (const Case& c : {Case{4000, 4099, 20}, Case{4000, 4100, 21}, Case{4000, 4004, 1}, Case{4000, 4005, 2},
                          Case{4000, 4006, 2}})
        EXPECT_EQ(TzUI::MapTowerUI::CountLayers(c.start, c.end), c.layers) << c.end;
    // The sample's floors 4001 to 4006 on its transport rows 4000 and 4001.
    TzUI::MapTowerUI* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    // 4000 to 4006 counts as seven, which rounds up to two layers. The layers themselves hold the
    // six real floors, five on the first and 4006 alone on the second.
    EXPECT_EQ(tower->LayerCount(), 2);
    ASSERT_EQ(tower->Layers().size(), 2u);
    EXPECT_EQ(tower->Layers()[0].m_ID, 4000);
    EXPECT_EQ(tower->Layers()[0].NodeMaps.size(), 5u);
    EXPECT_EQ(tower->Layers()[1].NodeMaps.size(), 1u);
    // Tower level 3: the next floor is 4004, on the first layer, selected.
    EXPECT_EQ(tower->m_SceneID, 4004);
    EXPECT_EQ(TextOf(tower, "title/txt_title"), "Endless Tower 1");
    ASSERT_NE(Floor(tower, 4003), nullptr);
    EXPECT_TRUE(Floor(tower, 4003)->Cleared());
    EXPECT_FALSE(Floor(tower, 4004)->Cleared());
    EXPECT_TRUE(Shown(Floor(tower, 4004), "icon_site"));
    EXPECT_FALSE(Shown(Floor(tower, 4003), "icon_site"));
    // Only the next floor is open (parameter 224 is not 1).
    EXPECT_TRUE(Floor(tower, 4003)->IsLock);
    EXPECT_FALSE(Floor(tower, 4004)->IsLock);
    // Opening the tower must ask for the ranking once, not once per layer or refresh.
    EXPECT_EQ(Named(Sent(), "UIGetTowerRank").size(), 1u);
}

// The screen's clone templates wait hidden (the clones are shown as they are
// made), so none of them lies over a floor or the start.
TEST_F(Tower, TheCloneTemplatesWaitHiddenAndAFingerReachesEachFloorAndTheStart) {
    // An empty team leaves the start button disabled, so the team is filled before the check that
    // a finger reaches it.
    FillTowerTeam();
    TzUI::MapTowerUI* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    EXPECT_FALSE(Shown(tower, "clone_gameobj"));
    TzUI::ElementMapTower* layer = tower->Loop() ? tower->Loop()->GetNowData() : nullptr;
    ASSERT_NE(layer, nullptr);
    int floors = 0;
    for (const engine::Ref<TzUI::ElementFloor>& floor : layer->Floors())
        if (floor && floor->gameObject()->activeSelf()) {
            ++floors;
            EXPECT_TRUE(TakesAFinger(floor.get(), "icon_panel")) << floor->ID;
        }
    // Counting the floors keeps the loop above from passing without having checked one. Five is
    // the full first layer.
    EXPECT_EQ(floors, 5);
    EXPECT_TRUE(TakesAFinger(tower, "bottom/btn_start"));
}

TEST_F(Tower, TheRankEventsPutEachRankedPlayerOnItsFloorFramedByRank) {
    TzUI::MapTowerUI* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    // Twelve ranked players on levels 1 to 4 and the player on level 3:
    // ranked from level 4 down, by power within a level.
    struct Case {
        int floor;
        std::vector<std::string> frames;
    };
    // The thirteen ranks split into 3, 4, 3 and 3 players on levels 4 to 1. The frames follow the
    // overall rank, not the place on the floor: ranks 1 to 3 have one each, 4 to 10 share tk04,
    // and from 11 it is tk05. Level 3 has four players for three spots, so one of them is not
    // shown.
    const Case cases[] = {
        {4004, {"tk01", "tk02", "tk03"}},  // ranks 1 to 3
        {4003, {"tk04", "tk04", "tk04"}},  // 4 to 7: the player among them
        {4002, {"tk04", "tk04", "tk04"}},
        {4001, {"tk05", "tk05", "tk05"}},  // 11 to 13
    };
    for (const Case& c : cases) {
        TzUI::ElementFloor* floor = Floor(tower, c.floor);
        ASSERT_NE(floor, nullptr) << c.floor;
        RankManager::RankList shown;
        // The ranking is asked by tower level and the screen by scene ID, hence the subtraction:
        // floor 4003 is level 3.
        ASSERT_TRUE(Ranks().GetShowTowerRank(c.floor - 4000, shown)) << c.floor;
        // The size is asserted before the loop, which indexes the spots 0 to 2.
        ASSERT_EQ(floor->Ranks().size(), 3u);
        EXPECT_TRUE(floor->RankArea()->activeSelf());
        std::vector<std::string> frames;
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(floor->Spot(k)->activeSelf()) << c.floor << " " << k;
            const TzUI::ElementUser& user = *floor->Ranks()[static_cast<std::size_t>(k)];
            frames.push_back(TzUI::ElementUser::FrameOfRank(user.Rank));
            // Each spot shows its own player.
            EXPECT_EQ(user.Icon, shown[static_cast<std::size_t>(k)]->Icon) << c.floor << " " << k;
            EXPECT_EQ(user.Gender, shown[static_cast<std::size_t>(k)]->Gender) << c.floor << " " << k;
        }
        EXPECT_EQ(frames, c.frames) << c.floor;
    }
    // Floor 5 holds only friends: the first framed as unranked, two spots for two... three friends.
    TzUI::ElementFloor* fifth = Floor(tower, 4005);
    ASSERT_NE(fifth, nullptr);
    // The frame for a player without a rank is "frame_hero", so friends on a floor do not look
    // like ranked players.
    EXPECT_EQ(TzUI::ElementUser::FrameOfRank(fifth->Ranks()[0]->Rank), "frame_hero");
    // A spot opens the display window on the ranking of its floor.
    engine::InputSource::TapOn(Floor(tower, 4003)->Ranks()[1]->gameObject());
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowDisplay>(EUI::window_display) != nullptr; }));
    TzUI::WindowDisplay* display = MainUI::GetWindowUI<TzUI::WindowDisplay>(EUI::window_display);
    EXPECT_EQ(display->ContenType, TzUI::WindowDisplay::EDisplayCotentType::eDCT_Rank);
    // The window is given the floor's scene ID, not the level that GetShowTowerRank takes.
    EXPECT_EQ(display->DisplayID, 4003);
    // The display window is closed first, so that it does not lie over the tower's ranking button
    // tapped next.
    MainUI::OnAllDestroyWindow();
    Run(0.1f);
    // The ranking screen lists the shown ranking with the player's own rank.
    ASSERT_TRUE(Tap(tower, "scene/btn_rank"));
    ASSERT_TRUE(Until([] { return MainUI::GetUI<TzUI::TowerRankUI>(EUI::ui_tower_rank) != nullptr; }));
    TzUI::TowerRankUI* rank = MainUI::GetUI<TzUI::TowerRankUI>(EUI::ui_tower_rank);
    Run(0.2f);
    // Twelve ranked players and the player's own entry make 13 rows.
    EXPECT_EQ(rank->List()->TableData().size(), 13u);
    EXPECT_EQ(TextOf(rank, "top/num_selfrank"), std::to_string(Ranks().GetCharacterRank(Me().ID())));
    EXPECT_NE(TextOf(rank, "top/num_selfrank"), "-");
}

TEST_F(Tower, ARankedNameIsShownAsTypedNotAsTags) {
    TzUI::MapTowerUI* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    RankManager::RankList top;
    ASSERT_TRUE(Ranks().GetShowTopRank(top));
    // The list holds pointers to the manager's own entries, so this renames the player in the
    // ranking itself. It has to happen before the ranking screen opens, because the rows are
    // filled from the entries then.
    top[0]->Name = "<color=red>Red</color>";
    ASSERT_TRUE(Tap(tower, "scene/btn_rank"));
    ASSERT_TRUE(Until([] { return MainUI::GetUI<TzUI::TowerRankUI>(EUI::ui_tower_rank) != nullptr; }));
    TzUI::TowerRankUI* rank = MainUI::GetUI<TzUI::TowerRankUI>(EUI::ui_tower_rank);
    Run(0.2f);
    engine::Ref<engine::SceneObject> content = rank->gameObject()->FindChild("bottom/scorllview/viewport/content");
    ASSERT_TRUE(content);
    bool found = false;
    for (int k = 0; k < content->transform()->childCount(); ++k) {
        engine::SceneObject* row = content->transform()->GetChild(k)->gameObject();
        // Inactive children are not rows the player sees, so they are passed over.
        if (!row->activeSelf()) continue;
        const std::string name = TextOf(row->transform(), "txt_name");
        if (name.find("Red") == std::string::npos) continue;
        found = true;
        // Nothing of it is taken as a tag.
        EXPECT_EQ(engine::Text::StripRichText(name), name);
        // The search leaves out the opening "<", so the test holds even if that character is
        // replaced to stop the tag, while the rest of the typed name must still be readable.
        EXPECT_NE(name.find("color=red>Red"), std::string::npos) << name;
    }
    // Without this the test would pass if no row carried the name.
    EXPECT_TRUE(found);
}

TEST_F(Tower, TheRankingRefreshWaitsParameter84Minutes) {
    TzUI::MapTowerUI* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(Tap(tower, "scene/btn_rank"));
    ASSERT_TRUE(Until([] { return MainUI::GetUI<TzUI::TowerRankUI>(EUI::ui_tower_rank) != nullptr; }));
    TzUI::TowerRankUI* rank = MainUI::GetUI<TzUI::TowerRankUI>(EUI::ui_tower_rank);
    Run(0.2f);
    // Reading the sent calls also empties them. Opening the tower has already asked for the
    // ranking once, and that call would otherwise be counted below.
    Sent();
    const int now = Me().CurrentServerTime();
    // Five minutes are 300 seconds, so a refresh 299 seconds ago is one second short and the tap
    // is refused. The box names the whole wait of 5 minutes, not the second that is left.
    Ranks().SetRefreshTime(now - 299);
    ASSERT_TRUE(Tap(rank, "top/btn_frash"));
    Run(0.3f);
    EXPECT_TRUE(Named(Sent(), "UIGetTowerRank").empty());
    EXPECT_EQ(BoxText(), "wait 5 min");
    MainUI::OnAllDestroyWindow();
    Run(0.1f);
    // The server time is read again because it has moved on since the first tap. At exactly 300
    // seconds the refresh is allowed, so the limit itself counts as waited out.
    Ranks().SetRefreshTime(Me().CurrentServerTime() - 300);
    ASSERT_TRUE(Tap(rank, "top/btn_frash"));
    Run(0.3f);
    EXPECT_EQ(Named(Sent(), "UIGetTowerRank").size(), 1u);
    // The accepted refresh stamps a new time. The value set above lies 300 seconds back and would
    // fail this check if it were still there.
    EXPECT_GE(Ranks().RefreshTime(), now);
}

TEST_F(Tower, AStartSendsTheFloorWithTheTowerTeamOrTellsHowLongTheKeysTake) {
    FillTowerTeam();
    TzUI::MapTowerUI* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    engine::Ref<engine::Button> start = tower->gameObject()->FindChild("bottom/btn_start")->GetComponent<engine::Button>();
    ASSERT_TRUE(start->interactable());
    // The entry costs one key, which is why 0 keys are refused below and 30 become 29.
    EXPECT_EQ(TextOf(tower, "bottom/txt_key"), "1");
    // Short of keys: the message, whose half hour of recovery is truncated to no hour.
    Sent();
    Run(1.1f);
    Me().SetActivitiesKey(0);
    ASSERT_TRUE(Tap(tower, "bottom/btn_start"));
    Run(0.3f);
    EXPECT_TRUE(Named(Sent(), "UIEnterNode").empty());
    // The 1800 seconds of parameter 49 divided by 3600 in whole numbers give 0.
    EXPECT_EQ(BoxText(), "keys back in 0 h");
    MainUI::OnAllDestroyWindow();
    // With the key: the entry, and the server takes the key.
    Run(1.1f);
    Me().SetActivitiesKey(30);
    ASSERT_TRUE(Tap(tower, "bottom/btn_start"));
    // The button is disabled by the tap itself, before the server has answered, so a second tap
    // cannot send the entry twice.
    EXPECT_FALSE(start->interactable());
    EXPECT_TRUE(Until([] { return Me().ActivitiesKey() == 29; }));
    // The list is compared as a whole, so a second entry would fail the test as well as a wrong
    // argument. The first argument is the selected floor.
    EXPECT_EQ(Named(Sent(), "UIEnterNode"), (std::vector<std::string>{"UIEnterNode(4004,4,0,0,0,0)"}));
}

TEST_F(Tower, AnEmptyTowerTeamOrAFloorOtherThanTheNextCannotStart) {
    // An empty team is stored on purpose, so the result does not depend on what the sample server
    // holds for this team.
    DB::instance()->TeamDB()->SetTeamData(TzUI::MapTowerUI::kTowerTeam, std::make_shared<TeamData>());
    TzUI::MapTowerUI* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    engine::Ref<engine::Button> start = tower->gameObject()->FindChild("bottom/btn_start")->GetComponent<engine::Button>();
    EXPECT_FALSE(start->interactable());
    FillTowerTeam();
    // The team was changed in the data only. The refresh makes the open screen look at it again
    // and enable the button.
    tower->Refresh(TzUI::ERefresh::eER_BackRefresh);
    EXPECT_TRUE(start->interactable());
    // A tap on another floor selects it, with its details; it is locked.
    tower->ClickUpSceneButton(Floor(tower, 4001)->gameObject());
    EXPECT_EQ(tower->m_SceneID, 4001);
    EXPECT_TRUE(Shown(Floor(tower, 4001), "icon_site"));
    EXPECT_FALSE(Shown(Floor(tower, 4004), "icon_site"));
    EXPECT_EQ(TextOf(tower, "scene/area_info/area_reward/txt_reward"), "Hero Tome");
    // The team is still filled, so it is the floor that disables the button here.
    EXPECT_FALSE(start->interactable());
    // The spot button goes back to the next floor.
    Run(1.1f);
    ASSERT_TRUE(Tap(tower, "scene/btn_spot"));
    // The spot button brings back the selection the screen opened with, so a player who has looked
    // at other floors can return to the one that can be played.
    EXPECT_EQ(tower->m_SceneID, 4004);
}

TEST_F(Tower, TheInfoWindowShowsATowerFloorInTheEventLayoutAndAStoryStageInTheNormalOne) {
    TzUI::MapTowerUI* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(Tap(tower, "bottom/btn_info"));
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowStage>(EUI::window_stage) != nullptr; }));
    TzUI::WindowStage* window = MainUI::GetWindowUI<TzUI::WindowStage>(EUI::window_stage);
    Run(0.1f);
    EXPECT_EQ(window->m_SceneID, 4004);
    EXPECT_EQ(TextOf(window, "window/txt_title"), "Tower Floor 4");
    EXPECT_EQ(TextOf(window, "window/area_level/area_panel/num_level"), "Lv 16");
    EXPECT_FALSE(Shown(window, "window/scrollview_normal"));
    EXPECT_TRUE(Shown(window, "window/scrollview_event"));
    // No drops: the drop area hides and the content is the monster area's height.
    EXPECT_FALSE(Shown(window, "window/scrollview_event/viewport/content/area_item"));
    // Reads the laid out height of an element by its path, so two areas can be compared without
    // writing a pixel value into the test.
    auto height = [window](const std::string& path) {
        auto* rect = dynamic_cast<engine::RectTransform*>(window->gameObject()->FindChild(path)->transform());
        return rect->sizeDelta().y;
    };
    EXPECT_FLOAT_EQ(height("window/scrollview_event/viewport/content"),
                    height("window/scrollview_event/viewport/content/area_monster"));
    ASSERT_TRUE(Tap(window, "window/btn_close"));
    Run(0.1f);
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowStage>(EUI::window_stage), nullptr);
    // A story stage (1010, two goals reached) in the normal layout with its stars.
    MainUI::LoadWindowUI<TzUI::WindowStage>(EUI::window_stage, [](TzUI::WindowStage* w) {
        // The scene ID is set before Init, so that the window is filled for this stage.
        w->m_SceneID = 1010;
        w->Init();
    });
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowStage>(EUI::window_stage) != nullptr; }));
    window = MainUI::GetWindowUI<TzUI::WindowStage>(EUI::window_stage);
    Run(0.1f);
    EXPECT_TRUE(Shown(window, "window/scrollview_normal"));
    EXPECT_FALSE(Shown(window, "window/scrollview_event"));
    const std::string stars = "window/scrollview_normal/viewport/content/area_goal/area_stars/";
    // Tells whether star i is lit. The stars are numbered from 1, and the number appears twice in
    // the path, as in txt_star02/star02.
    auto on = [window, &stars](int i) {
        return window->gameObject()
            ->FindChild(stars + "txt_star0" + std::to_string(i) + "/star0" + std::to_string(i))
            ->GetComponent<engine::Toggle>()
            ->isOn();
    };
    std::shared_ptr<NodeState> state = Me().GetNodeState(1010);
    ASSERT_TRUE(state);
    // The reached goals are bits, the lowest for the first star. A value of 3 lights stars 1 and
    // 2, and a value of 5 lights 1 and 3. The expectation is taken from the state, so the test
    // does not fix which two goals were reached.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(on(i), (state->AchieveStars() & (1 << (i - 1))) != 0) << i;
    EXPECT_FALSE(TextOf(window, stars + "txt_star01").empty());
}

TEST_F(Tower, TheEventListTakesTheOpenActivitiesByKind) {
    TzUI::MapEventUI* events = OpenEvents();
    ASSERT_NE(events, nullptr);
    // Open: experience (4), daily (1), gold (3), raid (5), challenge (6),
    // festival (2); listed: daily, festival, gold, experience.
    EXPECT_EQ(events->Activities(), (std::vector<int>{5, 6, 1, 2}));
    EXPECT_EQ(events->NowActivity(), 5);
    EXPECT_TRUE(Shown(events, "page_daily"));
    EXPECT_FALSE(Shown(events, "page_event"));
    EXPECT_EQ(TextOf(events, "top/key/num_key"), std::to_string(Me().ActivitiesKey()));
}

TEST_F(Tower, TheDailyLevelsShareOneCount) {
    // Each state is replaced before the screen opens, so plays already in the sample do not
    // disturb the sum: 1 + 0 + 2 + 0 = 3.
    for (auto [scene, times] : {std::pair{20011, 1}, {20012, 0}, {20013, 2}, {20014, 0}}) {
        auto state = std::make_shared<NodeState>();
        state->EnterTimes = times;
        Me().GetNodeStates()[scene] = state;
    }
    TzUI::MapEventUI* events = OpenEvents();
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->NowActivity(), 5);
    // Each level must show the sum and not its own count. Level 1 has no plays of its own and
    // still reads 3/5.
    for (int level = 0; level < 4; ++level) {
        events->ClickLevelBtn(level);
        EXPECT_EQ(events->CurrentTimes(), 3) << level;
        EXPECT_EQ(events->LimitTimes(), 5) << level;
        EXPECT_EQ(TextOf(events, "page_daily/times"), "3/5") << level;
    }
    // The last level clicked was 3, so levels 0 to 3 stand for scenes 20011 to 20014.
    EXPECT_EQ(events->NowSceneID(), 20014);
    // Two more plays fill the count: any level is refused.
    Me().GetNodeStates()[20012]->EnterTimes = 2;
    events->ClickLevelBtn(1);
    Sent();
    Run(1.6f);
    ASSERT_TRUE(Tap(events, "bottom/btn_start"));
    Run(0.3f);
    EXPECT_TRUE(Named(Sent(), "UIEnterNode").empty());
    EXPECT_EQ(BoxText(), "no plays left");
}

TEST_F(Tower, AnEventStageShortOfKeysTellsTheRecoveryHoursTruncated) {
    TzUI::MapEventUI* events = OpenEvents();
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->NowActivity(), 5);
    events->ClickLevelBtn(0);
    Me().SetActivitiesKey(0);
    Sent();
    Run(1.6f);
    ASSERT_TRUE(Tap(events, "bottom/btn_start"));
    Run(0.3f);
    EXPECT_TRUE(Named(Sent(), "UIEnterNode").empty());
    EXPECT_EQ(BoxText(), "keys back in 0 h");  // 1800 s of parameter 49
}

TEST_F(Tower, TheThirdBonusAsksForItsGemsAndSendsBonusThree) {
    TzUI::MapEventUI* events = OpenEvents();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(ShowActivity(events, 1));
    EXPECT_TRUE(Shown(events, "page_event"));
    EXPECT_EQ(TextOf(events, "page_event/list_buffer/btn_buffer03/num_cost03"), "30");
    ASSERT_TRUE(Tap(events, "page_event/list_buffer/btn_buffer03"));
    // The chosen bonus is kept as an index from 0, so the third button gives 2. The entry sent
    // later counts from 1.
    EXPECT_EQ(CharacterManager::GetActiviesData()->ActiviesBuffIndex(), 2);
    EXPECT_EQ(TextOf(events, "page_event/num_buffer"), "200%");
    // The gems are noted before the start, so the cost can be checked as a difference whatever the
    // sample player owns.
    const int gems = Me().Diamond();
    Sent();
    Run(1.6f);
    ASSERT_TRUE(Tap(events, "bottom/btn_start"));
    Run(0.3f);
    // The start only opens the question. The entry must wait until the player has agreed to pay.
    EXPECT_TRUE(Named(Sent(), "UIEnterNode").empty());
    EXPECT_EQ(BoxText(), "pay 30 gems for 200%");
    TzUI::WindowCheck* box = MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->WindowType, TzUI::WindowCheck::EWindowType::eWT_CostGem);
    EXPECT_EQ(box->cost(), "30");
    Run(1.6f);
    box->OnConfirm();
    EXPECT_TRUE(Until([gems] { return Me().Diamond() == gems - 30; }));
    // Index 2 is sent as bonus 3 in the fourth argument. An entry without a bonus has 0 there, as
    // the festival test shows.
    EXPECT_EQ(Named(Sent(), "UIEnterNode"), (std::vector<std::string>{"UIEnterNode(20001,3,0,3,0,0)"}));
    // Tapping the chosen bonus again drops it.
    ASSERT_TRUE(Tap(events, "page_event/list_buffer/btn_buffer03"));
    EXPECT_EQ(CharacterManager::GetActiviesData()->ActiviesBuffIndex(), 2);
}

TEST_F(Tower, AFestivalWithoutAnEntryLimitStartsWithoutACountCheck) {
    TzUI::MapEventUI* events = OpenEvents();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(ShowActivity(events, 6));
    EXPECT_TRUE(Shown(events, "page_festival"));
    // With no limit there is no count to show, so the counter is hidden instead of reading
    // something like 0/0.
    EXPECT_FALSE(Shown(events, "page_festival/times"));
    Sent();
    Run(1.6f);
    ASSERT_TRUE(Tap(events, "bottom/btn_start"));
    Run(0.3f);
    // No box at all may appear: neither a count, a key shortage nor a bonus payment stands between
    // the tap and the entry.
    EXPECT_EQ(BoxText(), "<none>");
    EXPECT_EQ(Named(Sent(), "UIEnterNode"), (std::vector<std::string>{"UIEnterNode(20021,3,0,0,0,0)"}));
}

}  // namespace
}  // namespace adventuretest
