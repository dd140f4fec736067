// The abyss expedition screen on the sample character, against the sample
// server: the hub's abyss button asks for the expedition and the server's
// data opens the screen on the stage to fight next, with its rival, cost and
// reward; the layers come from the transport rows, five stages each; a
// fallen hero or a stage other than the next one disables the start; keys
// equal to the cost start the fight, which the server turns into the battle
// mode; fewer keys tell the player the activity keys' recovery time; after a
// won stage the selection moves on to the next floor; the rival pop-up shows
// the rival's heroes with their hit points and the stage's drops.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/ExpeditionData.h"
#include "data/player/ExpeditionRival.h"
#include "data/player/ExpeditionSimpleHeroProtocol.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "net/bridge/SendData.h"
#include "stage/modes/ExpeditionSceneStragtegy.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/social/AbyssLoopTableViewController.h"
#include "ui/screens/social/AbyssUI.h"
#include "ui/screens/social/ElementAbyss.h"
#include "ui/screens/social/ElementFloor.h"
#include "ui/screens/social/WindowAbyss.h"
#include "world/scene/ISceneMode.h"

using socialtest::SocialFixture;
using TzUI::AbyssUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

constexpr int kFirst = 9001;
constexpr int kRival1 = 3201;  // the sample server's rival of the first stage

class Abyss : public SocialFixture {
protected:
    void SetUp() override {
        m_Texts[3000] = "System";
        m_Texts[3139] = "keys back in {0} h";
        SocialFixture::SetUp();
        m_OnLoad = EventNote::Message<std::shared_ptr<ISceneMode>>::FromCallable(
            [this](std::shared_ptr<ISceneMode> mode) { m_Loads.push_back(std::move(mode)); });
        EventNote::Add(EventKeys::LOAD_SCENE, m_OnLoad);
    }
    void TearDown() override {
        EventNote::Remove(EventKeys::LOAD_SCENE, m_OnLoad);
        SocialFixture::TearDown();
    }
    // The sample's stages 9001..9010 (or up to m_LastStage) on transport rows
    // from 7001, five a row; each costs one arena key and drops the tome.
    void AddTables(tztest::TestTables& tables) override {
        m_Parameters.push_back({523, std::to_string(kFirst)});
        m_Parameters.push_back({524, std::to_string(m_LastStage)});
        m_Parameters.push_back({520, "20"});
        m_Parameters.push_back({51, "7200"});
        m_Parameters.push_back({49, "10800"});
        m_Parameters.push_back({136, "1"});
        SocialFixture::AddTables(tables);
        for (int row = 0; kFirst + 5 * row <= m_LastStage; ++row) {
            TransportQueryRow layer;
            layer.m_ID = 7001 + row;
            layer.m_areaName = "Layer " + std::to_string(row + 1);
            layer.m_areaMapIcon = "areamap_7001";
            layer.m_subSceneData.resize(6);
            for (int k = 0; k < 5 && kFirst + 5 * row + k <= m_LastStage; ++k) {
                layer.m_subSceneData[static_cast<std::size_t>(k)].subsceneNo = kFirst + 5 * row + k;
                layer.m_subSceneData[static_cast<std::size_t>(k)].subsceneButton = "btn_area_7001";
                layer.m_subSceneData[static_cast<std::size_t>(k)].position = engine::Vector2(100.0f * k, 40.0f * (k % 2));
            }
            tables.Row<TransportQueryTable>(std::move(layer));
        }
        for (int id = kFirst; id <= m_LastStage; ++id) {
            SceneQueryRow scene;
            scene.m_ID = id;
            scene.m_sceneName = "Stage " + std::to_string(id - kFirst + 1);
            scene.m_CostAP = 1;
            scene.m_Variable1 = std::vector<std::string>{"24002"};
            scene.m_Variable2 = std::vector<std::string>{"2"};
            tables.Row<SceneQueryTable>(std::move(scene));
        }
        // The rivals' heroes, for their avatars.
        for (int id = 1005; id <= 1008; ++id) {
            HeroQueryRow hero;
            hero.m_Id = id;
            hero.m_HeroIcon = "hero_" + std::to_string(id);
            tables.Row<HeroQueryTable>(std::move(hero));
        }
        ItemQueryRow tome;
        tome.m_ID = 24002;
        tome.m_Name = "Hero Tome";
        tome.m_Icon = "item_24002";
        tables.Row<ItemQueryTable>(std::move(tome));
    }

    static ExpeditionData& Data() { return *DB::instance()->ExpeditionDB()->ExpedIdionData; }
    static void SetTeam11(std::vector<int> heroes) {
        auto team = std::make_shared<TeamData>();
        for (std::size_t k = 0; k < heroes.size(); ++k) team->SetID(static_cast<int>(k), heroes[k]);
        DB::instance()->TeamDB()->SetTeamData(AbyssUI::kAbyssTeam, team);
    }
    static AbyssUI* Screen() { return MainUI::GetUI<AbyssUI>(EUI::ui_abyss); }
    // The screen as the hub's abyss button opens it: the request, the
    // server's data, then the screen.
    AbyssUI* OpenAbyss() {
        OpenHub();
        CoolDown();
        m_Hub->ClickAbyssButton();
        for (int k = 0; k < 100 && Screen() == nullptr; ++k) Run(0.1f);
        if (Screen() == nullptr) return nullptr;
        Arrive();
        // The sample's heroes have no table rows here, so no maximum hit
        // points: the team's are recorded (the server's data cleared them).
        for (int hero = 1001; hero <= 1004; ++hero) Data().SetHeroNowHp(hero, 100);
        MainUI::OnRefresh(TzUI::ERefresh::eER_Team_Change);
        return Screen();
    }
    static bool Usable(engine::Component* root, const std::string& path) {
        engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
        engine::Ref<engine::Button> b = node ? node->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable();
    }
    static TzUI::ElementAbyss* Layer(AbyssUI* screen) { return screen->Loop()->GetNowData(); }

    int m_LastStage = kFirst + 9;
    std::vector<std::shared_ptr<ISceneMode>> m_Loads;
    EventNote::Message<std::shared_ptr<ISceneMode>> m_OnLoad;
};

class AbyssTwelve : public Abyss {
protected:
    void SetUp() override {
        m_LastStage = kFirst + 11;
        Abyss::SetUp();
    }
};

TEST_F(AbyssTwelve, TwelveStagesMakeThreeLayersAndAShortLayerHidesItsSpareFloors) {
    OpenHub();
    CoolDown();
    m_Hub->OpenAbyssUI();
    Arrive();
    AbyssUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->LayerCount(), 3);
    ASSERT_EQ(screen->Layers().size(), 3u);
    const std::size_t nodes[] = {5, 5, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(screen->Layers()[i].m_ID, 7001 + static_cast<int>(i));
        EXPECT_EQ(screen->Layers()[i].NodeMaps.size(), nodes[i]) << i;
        EXPECT_EQ(screen->Layers()[i].NodeMaps[0].m_SceneID, kFirst + 5 * static_cast<int>(i));
    }
    // Nothing cleared: the first stage of the first layer.
    EXPECT_EQ(screen->m_SceneID, kFirst);
    EXPECT_EQ(TextOf(screen, "title/txt_title"), "Layer 1");
    screen->Loop()->MoveToIndex(2);
    Frame();
    TzUI::ElementAbyss* last = Layer(screen);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->Floors().size(), 5u);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(last->Floors()[k]->gameObject()->activeSelf(), k < 2) << k;
    EXPECT_EQ(last->Floors()[1]->ID, kFirst + 11);
}

TEST_F(Abyss, TheServersDataOpensTheScreenOnTheNextStageWithItsRivalCostAndReward) {
    SetTeam11({1001, 1002, 1003, 1004});
    AbyssUI* screen = OpenAbyss();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Count(Sent(), "UIDoExpedition(0,0,0)"), 1);
    EXPECT_EQ(Data().m_NowLevel, -1);
    EXPECT_EQ(screen->m_SceneID, kFirst);
    EXPECT_EQ(TextOf(screen, "title/txt_title"), "Layer 1");
    EXPECT_EQ(TextOf(screen, "scene/area_info/user_info/name/txt_name"), "Abyss Rival 1");
    EXPECT_EQ(TextOf(screen, "scene/area_info/user_info/force/num_force"), "4100");
    EXPECT_EQ(TextOf(screen, "bottom/txt_key"), "1");
    EXPECT_EQ(TextOf(screen, "scene/area_info/area_reward/txt_reward"), "Hero Tome");
    TzUI::ElementAbyss* layer = Layer(screen);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->Floors().size(), 5u);
    EXPECT_TRUE(layer->Floors()[0]->gameObject()->FindChild("target")->activeSelf());
    EXPECT_FALSE(layer->Floors()[1]->gameObject()->FindChild("target")->activeSelf());
    EXPECT_TRUE(Usable(screen, "bottom/btn_start"));
}

TEST_F(Abyss, TheHubsBackButtonLiesInFrontOfTheMapAndTakesTheAbyssHome) {
    // The map keeps clear of the hub's bar: a finger on the back button
    // touches the button, not the map, and goes home.
    ASSERT_NE(OpenAbyss(), nullptr);
    EXPECT_TRUE(TheBackButtonTakesHome());
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(Abyss, AnEmptyTeamOrAFallenHeroDisablesTheStart) {
    AbyssUI* screen = OpenAbyss();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Usable(screen, "bottom/btn_start")) << "team 11 is empty";
    SetTeam11({1001, 1002, 1003, 1004});
    MainUI::OnRefresh(TzUI::ERefresh::eER_Team_Change);
    EXPECT_TRUE(Usable(screen, "bottom/btn_start"));
    Data().SetHeroNowHp(1004, 0);
    MainUI::OnRefresh(TzUI::ERefresh::eER_Team_Change);
    EXPECT_FALSE(Usable(screen, "bottom/btn_start"));
    EXPECT_FALSE(AbyssUI::CheckTeamAlive());
    Data().SetHeroNowHp(1004, 1);
    MainUI::OnRefresh(TzUI::ERefresh::eER_Team_Change);
    EXPECT_TRUE(Usable(screen, "bottom/btn_start"));
}

TEST_F(Abyss, KeysEqualToTheCostStartTheFightAndFewerTellTheActivityKeysRecovery) {
    SetTeam11({1001, 1002, 1003, 1004});
    AbyssUI* screen = OpenAbyss();
    ASSERT_NE(screen, nullptr);
    Sent();
    Me().SetPVPKey(0);
    CoolDown();
    ASSERT_TRUE(Press(screen, "bottom/btn_start"));
    Arrive();
    EXPECT_EQ(BoxText(), "keys back in 3 h") << "parameter 49 (10800 s), not 51";
    EXPECT_EQ(Count(Sent(), "UIFightExpeditionStart(1,9001)"), 0);
    MainUI::OnDestroyWindowUI(MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default)->gameObject());
    Arrive();

    Me().SetPVPKey(1);
    const int activityKeys = Me().ActivitiesKey();
    Frame(1.1f);  // the screen's press cool-down is a second
    ASSERT_TRUE(Press(screen, "bottom/btn_start"));
    EXPECT_FALSE(Usable(screen, "bottom/btn_start")) << "held until the battle";
    EXPECT_EQ(Count(Sent(), "UIFightExpeditionStart(1,9001)"), 1);
    ASSERT_TRUE(Net([this] { return !m_Loads.empty(); }));
    // The server spends one of its three arena keys; the activity keys stay.
    ASSERT_TRUE(Net([] { return Me().PVPKey() == 2; }));
    EXPECT_EQ(Me().ActivitiesKey(), activityKeys);
    ASSERT_EQ(m_Loads.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<ExpeditionSceneStragtegy>(m_Loads[0]), nullptr);
    ExpeditionDB& store = *DB::instance()->ExpeditionDB();
    EXPECT_EQ(store.AttackSceneID, kFirst);
    EXPECT_EQ(store.AttackRivalUID, kRival1);
    ASSERT_NE(store.FightEnemy, nullptr);
    EXPECT_EQ(store.FightEnemy->m_BioHeroData.size(), 4u);
}

TEST_F(Abyss, AWonStageSelectsTheNextFloorAndAClearedFloorCannotStart) {
    SetTeam11({1001, 1002, 1003, 1004});
    AbyssUI* screen = OpenAbyss();
    ASSERT_NE(screen, nullptr);
    Me().SetPVPKey(1);
    CoolDown();
    ASSERT_TRUE(Press(screen, "bottom/btn_start"));
    ASSERT_TRUE(Net([this] { return !m_Loads.empty(); }));
    // The battle mode reports the win with both sides' hit points.
    SendData::luaFightExpeditionEnd(kRival1, {{1001, 50}, {1002, 60}, {1003, 70}, {1004, 80}},
                                    {{1005, 0}, {1006, 0}, {1007, 0}, {1008, 0}});
    // The data comes again from its base record, which clears it, through the
    // hit points to the rivals: wait for the next floor's rival.
    ASSERT_TRUE(Net([] { return Data().m_NowLevel == 0 && Data().GetRivalBySceneID(kFirst + 1) != nullptr; }));
    Frame();
    EXPECT_EQ(Data().GetHeroHp(1001), 50);
    MainUI::OnRefresh(TzUI::ERefresh::eER_BackMainScene);
    EXPECT_EQ(screen->m_SceneID, kFirst + 1);
    EXPECT_EQ(TextOf(screen, "scene/area_info/user_info/name/txt_name"), "Abyss Rival 2");
    TzUI::ElementAbyss* layer = Layer(screen);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->Floors()[0]->Cleared());
    EXPECT_FALSE(layer->Floors()[1]->Cleared());
    EXPECT_TRUE(layer->Floors()[1]->gameObject()->FindChild("target")->activeSelf());
    EXPECT_TRUE(Usable(screen, "bottom/btn_start"));
    // Tapping the cleared floor shows its rival but leaves the start off.
    layer->ClickUpSceneButton(layer->Floors()[0]->gameObject());
    EXPECT_EQ(screen->m_SceneID, kFirst);
    EXPECT_EQ(TextOf(screen, "scene/area_info/user_info/name/txt_name"), "Abyss Rival 1");
    EXPECT_FALSE(Usable(screen, "bottom/btn_start"));
    // The spot button goes back to the stage to fight next.
    screen->ClickSpotButton();
    EXPECT_EQ(screen->m_SceneID, kFirst + 1);
}

TEST_F(Abyss, WithTheLastStageClearedTheEndStaysSelectedAndCannotStart) {
    SetTeam11({1001, 1002, 1003, 1004});
    AbyssUI* screen = OpenAbyss();
    ASSERT_NE(screen, nullptr);
    Data().m_NowLevel = 9;
    screen->ClickSpotButton();
    EXPECT_EQ(screen->m_SceneID, kFirst + 9);
    EXPECT_EQ(TextOf(screen, "title/txt_title"), "Layer 2");
    EXPECT_FALSE(Usable(screen, "bottom/btn_start"));
}

TEST_F(Abyss, TheInfoButtonOpensTheRivalWindowWithTheStagesDrops) {
    SetTeam11({1001, 1002, 1003, 1004});
    AbyssUI* screen = OpenAbyss();
    ASSERT_NE(screen, nullptr);
    CoolDown();
    ASSERT_TRUE(Press(screen, "bottom/btn_info"));
    Arrive();
    auto* window = MainUI::GetWindowUI<TzUI::WindowAbyss>(EUI::window_abyss);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_SceneID, kFirst);
    ASSERT_NE(window->Crew(), nullptr);
    // The row shows the rival's four heroes with their hit points.
    const auto& avatars = window->Crew()->Avatars();
    ASSERT_EQ(avatars.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(avatars[k]->HeroTampleID, 1005 + static_cast<int>(k)) << k;
        EXPECT_FLOAT_EQ(avatars[k]->Blood, 100.0f) << k;
        EXPECT_EQ(avatars[k]->AvatarDataSource(), TzUI::EAvatarDataSource::eADS_AbyssEnemy) << k;
    }
    // A rival of two heroes: the two avatars past its list stay empty, and
    // only the filled ones read the rival's data.
    std::shared_ptr<ExpeditionRival> rival = AbyssUI::SelectedRival();
    ASSERT_TRUE(rival);
    const auto heroes = rival->m_RivalHeroList;
    rival->m_RivalHeroList.resize(2);
    window->Crew()->RefreshData();
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(avatars[k]->HeroTampleID, k < 2 ? 1005 + static_cast<int>(k) : 0) << k;
        EXPECT_EQ(avatars[k]->AvatarDataSource() == TzUI::EAvatarDataSource::eADS_AbyssEnemy, k < 2) << k;
    }
    rival->m_RivalHeroList = heroes;
    window->Crew()->RefreshData();
    // The newer row on the same rival gives its avatars only their data source:
    // they show no hero.
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("newer row");
    engine::Ref<TzUI::ElementCrewNew> newer = node->AddComponent<TzUI::ElementCrewNew>();
    newer->ElementAvatarPrefab = window->Crew()->ElementAvatarPrefab;
    newer->TeamShowType = TzUI::ETeamShowType::eTST_AbyssEnemy;
    newer->Init();
    ASSERT_EQ(newer->Avatars().size(), 4u);
    for (const auto& avatar : newer->Avatars()) EXPECT_EQ(avatar->HeroTampleID, 0);
    engine::Ref<engine::SceneObject> list = window->gameObject()->FindChild("window/scrollview");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetComponent<TzUI::ListItemTableViewController>()->GetTableDataCount(), 1);
    ASSERT_TRUE(Press(window, "window/buttons/btn_admit"));
    Arrive();
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowAbyss>(EUI::window_abyss), nullptr);
}

// The server's rivals named with tags and a format item: the rival's name
// line and the rival pop-up show them as typed.
class TaggedAbyss : public Abyss {
protected:
    void SetUp() override {
        m_ServerArgs = {"--tagged-names"};
        Abyss::SetUp();
    }
};

TEST_F(TaggedAbyss, TheRivalsTagsAndFormatItemReachNoLabelUnbroken) {
    SetTeam11({1001, 1002, 1003, 1004});
    AbyssUI* screen = OpenAbyss();
    ASSERT_NE(screen, nullptr);
    Frame();
    EXPECT_NE(TextOf(screen, "scene/area_info/user_info/name/txt_name").find("{0}Abyss Rival 1"), std::string::npos)
        << TextOf(screen, "scene/area_info/user_info/name/txt_name");
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>());
}

}  // namespace
