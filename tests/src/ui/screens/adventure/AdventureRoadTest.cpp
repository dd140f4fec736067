// The adventure map played by taps against the sample server: the hub's
// world button opens the world map, a map opens its stage list, a stage its
// entry window, and a start sends the node entry; the star window claims the
// star rewards; the result screen's bar and replay; the unlock animation of a
// newly reached map. The sample's own map, stage, mission, monster and
// achievement sheets are the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../mall/MallFixture.h"
#include "assets/ILoadAdapter.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/UtilTime.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/IBattleStage.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ActiviesData.h"
#include "data/player/ItemData.h"
#include "data/player/TeamDB.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/ETransportSceneType.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Toggle.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/ModelHelper.h"
#include "shell/GeneralExe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "native/sdk/SdkDevice.h"
#include "src/net/BridgeTestSupport.h"
#include "support/TestTables.h"
#include "tools/tableimport/TableImport.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ElementItem.h"
#include "ui/screens/adventure/AdventureScreensLink.h"
#include "ui/screens/adventure/MapRewardUI.h"
#include "ui/screens/adventure/MapSceneUI.h"
#include "ui/screens/adventure/MonsterItemTableViewController.h"
#include "ui/screens/adventure/RewardSpecialUI.h"
#include "ui/screens/adventure/MapStageUI.h"
#include "ui/screens/adventure/MapUI.h"
#include "ui/screens/adventure/WindowGo.h"
#include "ui/screens/adventure/WindowStar.h"
#include "world/MissionManager.h"
#include "world/scene/SceneCommonTool.h"

namespace adventuretest {

// Counts the times its node goes off (named: component types need a
// program-wide unique name).
struct OffCounter : engine::Component {
    int offs = 0;
    void OnDisable() override { ++offs; }
};

namespace {

using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

class AdventureRoad : public malltest::MallFixture {
protected:
    void AddTables(tztest::TestTables& tables) override {
        malltest::MallFixture::AddTables(tables);
        for (const char* sheet : {"Transport", "Scene", "Mission", "MonsterTeam", "Biology", "SceneInfo", "Achievement",
                                  "Item", "Activities"})
            AddSheet(tables, sheet, std::string("C_") + (std::string(sheet) == "Biology" ? "Biology" : sheet));
        tables.Parameter(136, "1");
        tables.Parameter(459, "60");
        tables.Parameter(431, "5");
        tables.Parameter(349, "2");
        tables.Parameter(67, "60");
        // The chiefs' fixed skill.
        BuffQueryRow skill;
        skill.m_BuffID = 212;
        skill.m_Tip = "Iron Skin";
        tables.Row<BuffQueryTable>(skill);
        for (const auto& [level, exp] : {std::pair{10, 1000}, {11, 2000}, {12, 3000}}) {
            LevelQueryRow row;
            row.m_Level = level;
            row.m_CharExp = exp;
            tables.Row<LevelQueryTable>(row);
        }
    }
    // A sample sheet imported as the client's import tool does; `extra` may
    // add rows before it is written.
    static void AddSheet(tztest::TestTables& tables, const std::string& name, const std::string& asset) {
        std::string text;
        ASSERT_TRUE(TableImport::ReadFile(std::string(TZ_SOURCE_DIR) + "/content/sample/tables/" + name + ".tsv", text));
        const QueryTableType* type = QueryTableTypes::FindByAsset(asset);
        ASSERT_NE(type, nullptr) << name;
        std::shared_ptr<IQueryTableInfo> table = TableImport::ImportSheet(text, name + ".tsv", *type);
        ASSERT_NE(table, nullptr) << name;
        if (name == "MonsterTeam") AddFollowingTeams(*table);
        if (name == "Scene") AddTeamStage(*table);
        tables.Add(table, asset);
    }
    // Stage 1099 fields team 39001.
    static void AddTeamStage(IQueryTableInfo& info) {
        auto* scenes = dynamic_cast<SceneQueryTable*>(&info);
        ASSERT_NE(scenes, nullptr);
        SceneQueryRow row;
        row.m_ID = 1099;
        row.m_sceneName = "Test Stage";
        row.m_sceneType = ESceneType::eST_Normal;
        row.m_monsterTeam = 39001;
        scenes->m_TableData.push_back(row);
        // Stage 1098 is a time-score stage: labels 100, 250, 400, 600, 1000.
        SceneQueryRow score;
        score.m_ID = 1098;
        score.m_sceneName = "Score Stage";
        score.m_sceneType = ESceneType::eST_Normal;
        score.m_LimitTimeItem = eTCT_NegCount;
        score.m_sceneFlag = {2};
        score.m_Variable1 = {"100", "250", "400", "600", "1000"};
        scenes->m_TableData.push_back(score);
        // Stage 1097 is a coin stage.
        SceneQueryRow coins;
        coins.m_ID = 1097;
        coins.m_sceneName = "Coin Stage";
        coins.m_sceneType = ESceneType::eST_Normal;
        coins.m_sceneFlag = {6};
        scenes->m_TableData.push_back(coins);
    }
    // Team 39001 (boss 10022 also in its boss list) is followed by [30012,
    // missing 39999, 30042]: only the first and what comes before the gap count.
    static void AddFollowingTeams(IQueryTableInfo& info) {
        auto* teams = dynamic_cast<MonsterTeamQueryTable*>(&info);
        ASSERT_NE(teams, nullptr);
        MonsterTeamQueryRow row;
        row.m_ID = 39001;
        row.m_BossID = 10022;
        row.m_NextTeams = {30012, 39999, 30042};
        row.m_NormalFightMonster = {0, 10001, 0, 0, 0};
        row.m_BossFightMonster = {10022, 10001, 0};
        row.m_OtherMonster = {0, 0, 0, 0};
        teams->m_TableData.push_back(row);
    }

    TzUI::MapUI* OpenMap() {
        m_Hub->WorldBtnClick();
        EXPECT_TRUE(Until([] {
            TzUI::MapUI* map = MainUI::GetUI<TzUI::MapUI>(EUI::ui_map);
            return map != nullptr && map->IsInitialised();
        }));
        return MainUI::GetUI<TzUI::MapUI>(EUI::ui_map);
    }
    TzUI::MapStageUI* OpenStages(TzUI::MapUI* map, int transport) {
        EXPECT_TRUE(Tap(map, "world/map/" + std::to_string(transport)));
        EXPECT_TRUE(Until([] {
            TzUI::MapStageUI* list = MainUI::GetUI<TzUI::MapStageUI>(EUI::ui_map_stage);
            return list != nullptr && list->IsInitialised();
        }));
        return MainUI::GetUI<TzUI::MapStageUI>(EUI::ui_map_stage);
    }
    TzUI::WindowGo* OpenEntry(TzUI::MapStageUI* list, int scene) {
        EXPECT_TRUE(Tap(list, "scene/" + std::to_string(scene)));
        EXPECT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowGo>(EUI::window_go) != nullptr; }));
        return MainUI::GetWindowUI<TzUI::WindowGo>(EUI::window_go);
    }
    static std::vector<std::string> Named(const std::vector<std::string>& sent, const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : sent)
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    static MissionManager& Missions() { return *CharacterManager::instance()->MissionManager(); }
    // A field stage of that node runs: its result screens may open.
    static void RunStage(int scene) {
        struct RunningStage : IBattleStage {
            explicit RunningStage(int id) : id(id) {}
            bool IsActive() override { return true; }
            int StageSceneID() override { return id; }
            ESceneType StageSceneType() override { return ESceneType::eST_Normal; }
            int id;
        };
        Service<IBattleStage>::Wire(std::make_shared<RunningStage>(scene));
        CharacterManager::SetSceneTransferData(std::make_shared<SceneTransferData>(
            scene, ESceneType::eST_Normal, 1, 4001, 0, 0, 0, 0, false, eBBTT_HomeTeam, nullptr));
    }
    // The overlay of the running stage's node, loaded and set as the scene
    // loader does.
    TzUI::MapSceneUI* OpenOverlay() {
        TzUI::AdventureScreensLink::ShowMapSceneUI("Stage", false, nullptr);
        EXPECT_TRUE(Until([] {
            TzUI::MapSceneUI* overlay = MainUI::GetUI<TzUI::MapSceneUI>(EUI::ui_map_scene);
            return overlay != nullptr && overlay->IsInitialised();
        }));
        return MainUI::GetUI<TzUI::MapSceneUI>(EUI::ui_map_scene);
    }
    // The chest model, loaded as the scene loader loads it with a field.
    bool LoadChest() {
        ILoadAdapter* loader = ResourceLoader::Adapter();
        if (loader == nullptr) return false;
        loader->AsyncRequestLoad(true)->AddBiology("m479");
        return Until([loader] { return loader->IsReady() && loader->FetchBio("m479") != nullptr; });
    }
};

TEST_F(AdventureRoad, TheWorldButtonOpensDifficultyOneWithTheCapitalFirstAndMarksFromTheMissions) {
    TzUI::MapUI* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_MapLevel, TzUI::eDT_Level1);
    std::vector<int> ids;
    for (const TzUI::MapUI::StageComponent& node : map->Nodes())
        if (node.m_Obj->activeSelf()) ids.push_back(node.m_ElementStage->ID);
    // The Capital (link group 99) first, then difficulty 1's maps in table order.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    // The sample character cleared 1010 and 1011: the forest is open with its
    // mark, the graveyard locked.
    EXPECT_FALSE(map->NodeOf(2)->IsLock);
    EXPECT_TRUE(map->NodeOf(2)->IsMission);
    EXPECT_TRUE(Shown(map, "world/map/2/icon_tip"));
    EXPECT_TRUE(map->NodeOf(3)->IsLock);
    EXPECT_TRUE(Shown(map, "world/map/3/area_lock"));
    // A tap on a locked map opens nothing.
    EXPECT_TRUE(Tap(map, "world/map/3"));
    Run(0.3f);
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_map_stage));
}

TEST_F(AdventureRoad, APendingMapGrowsInTwentyStepsAndOneNoOpenDifficultyHoldsIsToldAndCleared) {
    TzUI::MapUI* map = OpenMap();
    ASSERT_NE(map, nullptr);
    Sent();
    // A map of difficulty 2, which the player can open, stays pending on difficulty 1.
    ASSERT_TRUE(map->GetLevelState(TzUI::eDT_Level2));
    Missions().SetNextTransportID(10);
    map->SetMapState(TzUI::eDT_Level1);
    Run(0.1f);
    EXPECT_TRUE(Named(Sent(), "UINodeAnimation").empty());
    EXPECT_EQ(Missions().GetNextTransportID(), 10);
    // One that no difficulty the player can open holds is told and cleared at once.
    Missions().SetNextTransportID(9999);
    map->SetMapState(TzUI::eDT_Level1);
    Run(0.1f);
    EXPECT_EQ(Named(Sent(), "UINodeAnimation"), (std::vector<std::string>{"UINodeAnimation(9999)"}));
    EXPECT_EQ(Missions().GetNextTransportID(), 0);
    // So the stage list no longer closes itself after a stage.
    TzUI::MapStageUI::CheckEndStage();
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_map));
    // One of difficulty 1 grows in after a second, in 20 steps of 0.05.
    Missions().SetNextTransportID(3);
    map->SetMapState(TzUI::eDT_Level1);
    engine::SceneObject* node = map->NodeOf(3)->gameObject();
    EXPECT_EQ(node->transform()->localScale().x, 0.0f);
    EXPECT_EQ(Missions().GetNextTransportID(), 0);
    Run(0.2f);
    EXPECT_EQ(Named(Sent(), "UINodeAnimation"), (std::vector<std::string>{"UINodeAnimation(3)"}));
    ASSERT_NE(node->GetComponent<TzUI::NodeAnimation>(), nullptr);
    engine::Ref<TzUI::NodeAnimation> grow = node->GetComponent<TzUI::NodeAnimation>();
    Run(1.0f);
    EXPECT_TRUE(Until([&] { return !grow; }));
    EXPECT_EQ(node->transform()->localScale().x, 1.0f);
}

TEST_F(AdventureRoad, TheEntryWindowListsEachMonsterOnceBossFirstAndAStartWithAFriendSendsTheEntry) {
    TzUI::MapUI* map = OpenMap();
    TzUI::MapStageUI* list = OpenStages(map, 2);
    ASSERT_NE(list, nullptr);
    // The last stage complete or open is the current one.
    EXPECT_EQ(list->SceneID(), 1012);
    TzUI::WindowGo* window = OpenEntry(list, 1012);
    ASSERT_NE(window, nullptr);
    Run(0.3f);
    std::vector<std::string> sent = Sent();
    EXPECT_EQ(Named(sent, "UIBattlePasserRequest").size(), 1u);
    // The partner page lists the passers and friends the server sent (the
    // sample template's list), and its empty note is hidden.
    ASSERT_TRUE(Until([&] { return window->FriendRows() > 0; }));
    EXPECT_FALSE(window->gameObject()->FindChild("window/page_friend/area_empty")->activeSelf());
    // Each creature once, the boss first; of the following teams [30012,
    // missing, 30042] only 30012 is read.
    window->MonsterList()->LoadData(1099);
    std::vector<int> monsters;
    for (const TzUI::ElementMonsterData& row : window->MonsterList()->TableData()) monsters.push_back(row.m_TampleID);
    EXPECT_EQ(monsters, (std::vector<int>{10022, 10001, 10002, 10003}));
    // A start with a friend chosen sends the friend and forgets it.
    CharacterManager::GetCharData()->SetNodeFriendID(2001);
    const int team = DB::instance()->TeamDB()->NowSelectTeam();
    ASSERT_TRUE(Tap(window, "window/area_buttons/btn_start"));
    Run(0.1f);
    EXPECT_EQ(Named(Sent(), "UIEnterNode"),
              (std::vector<std::string>{"UIEnterNode(1012," + std::to_string(team) + ",2001,0,0,0)"}));
    EXPECT_EQ(CharacterManager::GetCharData()->NodeFriendID(), 0);
}

// A stage node gives its type and map icons back to the loader when it goes.
TEST_F(AdventureRoad, ADestroyedStageNodeReleasesItsTypeAndMapIcons) {
    TzUI::MapStageUI* list = OpenStages(OpenMap(), 2);
    ASSERT_NE(list, nullptr);
    engine::Ref<engine::SceneObject> node = list->gameObject()->FindChild("scene/1010");
    ASSERT_TRUE(node);
    Run(0.3f);
    ILoadAdapter* loader = ResourceLoader::Adapter();
    ASSERT_NE(loader, nullptr);
    const std::vector<std::string> icons = {"icon_map01", "icon_map02", "panel_map03", "panel_map04"};
    int loaded = 0;
    for (const std::string& icon : icons) loaded += loader->FetchIcon(icon) ? 1 : 0;
    ASSERT_GT(loaded, 0);
    engine::Object::DestroyImmediate(node.get());
    for (const std::string& icon : icons) EXPECT_FALSE(loader->FetchIcon(icon)) << icon;
}

TEST_F(AdventureRoad, TheStarWindowTotalsTheStarBitsAndClaimsTheClaimableInDisplayOrder) {
    TzUI::MapStageUI* list = OpenStages(OpenMap(), 2);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Tap(list, "scene/btn_star"));
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowStar>(EUI::window_star) != nullptr; }));
    TzUI::WindowStar* window = MainUI::GetWindowUI<TzUI::WindowStar>(EUI::window_star);
    Run(0.2f);
    // Stages 1010 (bits 0b11) and 1011 (0b10): three stars.
    EXPECT_EQ(TextOf(window, "window/area_star/area_panel/num_star"), "3");
    auto rows = [window] {
        std::vector<int> ids;
        for (const TzUI::ElementStarRewardData& row : window->List()->TableData()) ids.push_back(row.m_TampleID);
        return ids;
    };
    // The claimable first, then the running ones, each in table order.
    EXPECT_EQ(rows(), (std::vector<int>{17, 18, 19, 20}));
    EXPECT_EQ(window->List()->GetRewardIDs(), (std::vector<int>{17}));
    ASSERT_TRUE(window->GetButton()->interactable());
    Sent();
    ASSERT_TRUE(Tap(window, "window/btn_get"));
    // Interactable exactly while reward ids are left: still on until the answer.
    EXPECT_TRUE(window->GetButton()->interactable());
    EXPECT_EQ(tztest::LuaGlobal("AchievementRewards[1]"), "17");
    EXPECT_TRUE(Until([&] { return rows() == std::vector<int>{18, 19, 20, 17}; }));
    EXPECT_TRUE(window->List()->GetRewardIDs().empty());
    EXPECT_FALSE(window->GetButton()->interactable());
}

TEST_F(AdventureRoad, TheResultBarClimbsThroughOneLevelUpAndAnAutomaticRunReplaysAfterFourSeconds) {
    CharData& me = Me();
    me.SetLV(10), me.SetLV(11);
    me.SetEXP(1800), me.SetEXP(2300);
    me.SetIsAutoPlay(true);
    // A stage runs: its result screen may open.
    struct RunningStage : IBattleStage {
        bool IsActive() override { return true; }
        int StageSceneID() override { return 1010; }
    };
    Service<IBattleStage>::Wire(std::make_shared<RunningStage>());
    CharacterManager::SetSceneTransferData(std::make_shared<SceneTransferData>(
        1010, ESceneType::eST_Normal, 1, 4001, 0, 0, 0, 0, false, eBBTT_HomeTeam, nullptr));
    MainUI::LoadUI<TzUI::MapRewardUI>(EUI::ui_reward, false, [](TzUI::MapRewardUI* screen) {
        screen->MapType = EMapType::eEMT_Scene;
        MainUI::SetUI(screen);
    });
    ASSERT_TRUE(Until([] {
        TzUI::MapRewardUI* screen = MainUI::GetUI<TzUI::MapRewardUI>(EUI::ui_reward);
        return screen != nullptr && screen->IsInitialised();
    }));
    engine::Ref<TzUI::MapRewardUI> screen(MainUI::GetUI<TzUI::MapRewardUI>(EUI::ui_reward));
    EXPECT_EQ(screen->OldCharLv(), 10);
    EXPECT_FLOAT_EQ(screen->ExpBar()->value(), 0.8f);
    Sent();
    Run(0.05f);
    EXPECT_EQ(screen->AutoTime(), 4.0f);  // 5, and at once the first tick
    // Only stop-auto is offered while the countdown runs.
    EXPECT_TRUE(Shown(screen.get(), "btn_overauto"));
    EXPECT_FALSE(Shown(screen.get(), "btn_close"));
    Run(3.4f);
    // The bar went through 1 to the new level and stopped at its fraction.
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->ExpBarUpdating());
    EXPECT_EQ(screen->OldCharLv(), 11);
    EXPECT_NEAR(screen->ExpBar()->value(), 0.3f, 1e-4f);
    // One level-up on the way.
    const std::vector<native::SdkCall> levelUps = native::SdkDevice::CallsOf("Native_EventLog_levelup");
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0].args, (std::vector<std::optional<std::string>>{"11"}));
    EXPECT_TRUE(Named(Sent(), "UIEnterNode").empty());
    // At 0, 4 s after the opening, the stage is entered again, automatically.
    Run(1.0f);
    const int team = DB::instance()->TeamDB()->NowSelectTeam();
    EXPECT_EQ(Named(Sent(), "UIEnterNode"),
              (std::vector<std::string>{"UIEnterNode(1010," + std::to_string(team) + ",0,0,0,1)"}));
}

TEST_F(AdventureRoad, AnEventStageAtItsGroupLimitOpensText3140AndOneBelowStarts) {
    // Scene 20001 is alone in group 2, three entries a day.
    auto state = std::make_shared<NodeState>();
    state->SetNodeState(20001, 0, 0, 3);
    Me().GetNodeStates()[20001] = state;
    auto open = [this] {
        MainUI::LoadWindowUI<TzUI::WindowGo>(EUI::window_go, [](TzUI::WindowGo* window) {
            window->SceneID = 20001;
            window->MapType = ETransportSceneType::eTST_Activity;
            window->Init();
        });
        EXPECT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowGo>(EUI::window_go) != nullptr; }));
        return MainUI::GetWindowUI<TzUI::WindowGo>(EUI::window_go);
    };
    TzUI::WindowGo* window = open();
    ASSERT_NE(window, nullptr);
    // The count and the limit come from the data though the label has no format.
    EXPECT_EQ(window->LimitTimes(), 3);
    EXPECT_EQ(window->CurrentTimes(), 3);
    EXPECT_FALSE(Shown(window, "window/area_buttons"));
    Sent();
    ASSERT_TRUE(Tap(window, "window/btn_start02"));
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default) != nullptr; }));
    EXPECT_EQ(TextOf(MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default), "window/txt_content_mid"),
              "T3140");
    Run(0.2f);
    EXPECT_TRUE(Named(Sent(), "UIEnterNode").empty());
    MainUI::OnAllDestroyWindow();
    Run(1.2f);
    state->SetNodeState(20001, 0, 0, 2);
    window = open();
    ASSERT_NE(window, nullptr);
    Sent();
    ASSERT_TRUE(Tap(window, "window/btn_start02"));
    Run(0.1f);
    EXPECT_EQ(Named(Sent(), "UIEnterNode").size(), 1u);
}

// A map reached on difficulty 2 waits while difficulty 1 shows, and grows in
// (and the server hears of it) once difficulty 2 is chosen.
TEST_F(AdventureRoad, AMapReachedOnAnotherDifficultyGrowsInWhenThatDifficultyShows) {
    TzUI::MapUI* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The difficulty is open for this test whatever the lock says.
    engine::Ref<engine::SceneObject> level2 = map->gameObject()->FindChild("area_select/btn_level02");
    ASSERT_TRUE(level2);
    level2->GetComponent<engine::Toggle>()->SetInteractable(true);
    Sent();
    Missions().SetNextTransportID(10);
    map->SetMapState(TzUI::eDT_Level1);
    Run(0.3f);
    EXPECT_TRUE(Named(Sent(), "UINodeAnimation").empty());
    EXPECT_EQ(Missions().GetNextTransportID(), 10);
    map->SetMapState(TzUI::eDT_Level2);
    EXPECT_EQ(map->m_MapLevel, TzUI::eDT_Level2);
    EXPECT_EQ(Missions().GetNextTransportID(), 0);
    ASSERT_NE(map->NodeOf(10), nullptr);
    EXPECT_EQ(map->NodeOf(10)->gameObject()->transform()->localScale().x, 0.0f);
    Run(0.2f);
    EXPECT_EQ(Named(Sent(), "UINodeAnimation"), (std::vector<std::string>{"UINodeAnimation(10)"}));
}

// A difficulty 2 node keeps its carriage mark shown, never switched off, while
// difficulty 2 is chosen again; difficulty 1 takes it off.
TEST_F(AdventureRoad, ANodesDifficultyMarkStaysOnWhileItsDifficultyIsChosenAgain) {
    TzUI::MapUI* map = OpenMap();
    ASSERT_NE(map, nullptr);
    engine::Ref<engine::SceneObject> level2 = map->gameObject()->FindChild("area_select/btn_level02");
    ASSERT_TRUE(level2);
    level2->GetComponent<engine::Toggle>()->SetInteractable(true);
    map->SetMapState(TzUI::eDT_Level2);
    ASSERT_NE(map->NodeOf(10), nullptr);
    engine::Ref<engine::SceneObject> carriage = map->NodeOf(10)->gameObject()->FindChild("icon_carriage");
    ASSERT_TRUE(carriage);
    ASSERT_TRUE(carriage->activeInHierarchy());
    engine::Ref<OffCounter> offs = carriage->AddComponent<OffCounter>();
    map->SetMapState(TzUI::eDT_Level2);
    EXPECT_TRUE(carriage->activeInHierarchy());
    EXPECT_EQ(offs->offs, 0);
    map->SetMapState(TzUI::eDT_Level1);
    EXPECT_FALSE(carriage->activeInHierarchy());
    EXPECT_EQ(offs->offs, 1);
}

// A recycled monster row shows the skill of the creature it shows now, and
// none for a creature without one.
TEST_F(AdventureRoad, ARecycledMonsterRowDropsTheSkillTextOfTheCreatureBefore) {
    TzUI::WindowGo* window = OpenEntry(OpenStages(OpenMap(), 2), 1012);
    ASSERT_NE(window, nullptr);
    Run(0.3f);
    std::vector<engine::Ref<TzUI::MonsterItemTableViewCell>> cells =
        window->MonsterList()->gameObject()->GetComponentsInChildren<TzUI::MonsterItemTableViewCell>();
    ASSERT_FALSE(cells.empty());
    TzUI::MonsterItemTableViewCell& row = *cells.front();
    row.UpdateContent({10019});
    EXPECT_EQ(TextOf(&row, "txt_tip"), "Iron Skin");
    EXPECT_EQ(TextOf(&row, "txt_name"), "Goblin Chief");
    row.UpdateContent({10002});
    EXPECT_EQ(TextOf(&row, "txt_tip"), "");
    EXPECT_EQ(TextOf(&row, "txt_name"), "Wolf");
}

// Labels 100, 250, 400, 600 and 1000 make bands 100, 150, 150, 200 and 400;
// the labels sit at 0, 0.25, 0.5, 0.75 and 1 of the bar, the first band
// below it, and from the last label on the bar is full.
TEST_F(AdventureRoad, TheOverlayScoreBarPutsTheLabelsAtQuartersAndIsFullFromTheLastLabel) {
    RunStage(1098);
    TzUI::MapSceneUI* overlay = OpenOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(Shown(overlay, "time"));
    EXPECT_TRUE(Shown(overlay, "time/scorebar"));
    EXPECT_EQ(TextOf(overlay, "time/txt_title"), "T1152");
    EXPECT_EQ(TextOf(overlay, "time/scorebar/txt_stage05"), "1000");
    EXPECT_EQ(overlay->ScoreLevel(), (std::vector<int>{100, 150, 150, 200, 400}));
    for (const auto& [score, bar] : {std::pair{50.0f, -0.125f}, {100.0f, 0.0f}, {250.0f, 0.25f}, {500.0f, 0.625f},
                                      {999.0f, 0.999375f}, {1000.0f, 1.0f}, {5000.0f, 1.0f}})
        EXPECT_FLOAT_EQ(overlay->GetScorePercentage(score), bar) << score;
}

// The overlay's chest opening in the field: the chest in its holder, its
// opening action, the effect for 2 s, then all gone. Without the chest
// model the show ends at once and shows nothing.
TEST_F(AdventureRoad, TheOverlayOpensAFieldChestAndWithoutTheChestModelShowsNothing) {
    RunStage(1010);
    TzUI::MapSceneUI* overlay = OpenOverlay();
    ASSERT_NE(overlay, nullptr);
    engine::Ref<TzUI::MapSceneUI> ref(overlay);
    EXPECT_FALSE(overlay->StartRoutine(overlay->ShowTreasure()).IsRunning());
    EXPECT_FALSE(Shown(overlay, "area_trasure"));
    ASSERT_TRUE(LoadChest());
    engine::RoutineHandle show = ref->StartRoutine(ref->ShowTreasure());
    EXPECT_TRUE(show.IsRunning());
    EXPECT_TRUE(Shown(ref.get(), "area_trasure"));
    engine::Ref<engine::Transform> holder = ref->transform()->Find("area_trasure/area_model/camera_model");
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->childCount(), 1);
    engine::Ref<engine::Transform> chest = holder->GetChild(0);
    EXPECT_EQ(chest->localPosition(), engine::Vector3(0.0f, -1.75f, 45.0f));
    ASSERT_TRUE(chest->GetComponent<engine::Animator>());
    EXPECT_EQ(chest->GetComponent<engine::Animator>()->GetInteger("ActionID"), 401);
    EXPECT_FALSE(Shown(ref.get(), "area_trasure/area_model/s70058"));
    Run(0.6f);
    EXPECT_TRUE(Shown(ref.get(), "area_trasure/area_model/s70058"));
    Run(2.1f);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_FALSE(Shown(ref.get(), "area_trasure"));
    EXPECT_FALSE(chest);
}

// A first-clear chest pending when the overlay shows: the chest opens, the
// item flies out and shows on its element; the auto path is off for the
// show's length and walks on after it; the pending drop is cleared.
TEST_F(AdventureRoad, APendingFirstClearChestPlaysWhenTheOverlayShowsWithTheAutoPathOffMeanwhile) {
    RunStage(1010);
    ASSERT_TRUE(LoadChest());
    ASSERT_TRUE(GlobalPlayerSetting::IsValid());
    GlobalPlayerSetting::instance()->SetAutoPathFind(true);
    int walks = 0;
    const EventNote::Message<> walk = EventNote::Message<>::FromCallable([&walks] { ++walks; });
    EventNote::Add(EventKeys::DO_AUTO_PATH_MOVE, walk);
    CharacterManager::instance()->m_pkTreasureDrop = std::make_shared<ItemData>(77, 10001, 0, 3);
    engine::Ref<TzUI::MapSceneUI> overlay(OpenOverlay());
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(Shown(overlay.get(), "area_pktrasure"));
    EXPECT_TRUE(Shown(overlay.get(), "area_pktrasure/s70068"));
    EXPECT_FALSE(GlobalPlayerSetting::instance()->AutoPathFind());
    Run(1.5f + 0.7f);
    EXPECT_TRUE(Shown(overlay.get(), "area_pktrasure/s70062"));
    EXPECT_EQ(overlay->transform()->Find("area_pktrasure/s70062")->localScale().x, 1.5f);
    engine::Ref<TzUI::ElementItem> item =
        overlay->gameObject()->FindChild("area_pktrasure/s70062")->GetComponentInChildren<TzUI::ElementItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->transform()->localScale().x, 0.7f);
    EXPECT_EQ(walks, 0);
    Run(1.6f);
    EXPECT_FALSE(Shown(overlay.get(), "area_pktrasure"));
    EXPECT_EQ(CharacterManager::instance()->m_pkTreasureDrop, nullptr);
    EXPECT_TRUE(GlobalPlayerSetting::instance()->AutoPathFind());
    EXPECT_EQ(walks, 1);
    EventNote::Remove(EventKeys::DO_AUTO_PATH_MOVE, walk);
}

// The first-clear chest of the result screen: without the chest model there
// is no show, and the notices of the features the stage unlocked still come.
TEST_F(AdventureRoad, AResultWithoutTheChestModelSkipsTheChestAndStillShowsTheUnlocks) {
    RunStage(1010);
    CharacterManager::GetFirstDropItemList()->push_back(std::make_shared<ItemData>(77, 10001, 0, 3));
    CharacterManager::instance()->CurrentUnlockSystemList().push_back(static_cast<ESystemType>(1));
    MainUI::LoadUI<TzUI::MapRewardUI>(EUI::ui_reward, false, [](TzUI::MapRewardUI* screen) {
        screen->MapType = EMapType::eEMT_Scene;
        MainUI::SetUI(screen);
    });
    ASSERT_TRUE(Until([] {
        TzUI::MapRewardUI* screen = MainUI::GetUI<TzUI::MapRewardUI>(EUI::ui_reward);
        return screen != nullptr && screen->IsInitialised();
    }));
    engine::Ref<TzUI::MapRewardUI> screen(MainUI::GetUI<TzUI::MapRewardUI>(EUI::ui_reward));
    EXPECT_TRUE(Shown(screen.get(), "area_first"));
    // The chest the screen loaded is gone before its show.
    ResourceLoader::ReleaseResources(LoadingType::Bio);
    ASSERT_EQ(ResourceLoader::Adapter()->FetchBio("m479"), nullptr);
    Run(1.2f);
    EXPECT_FALSE(Shown(screen.get(), "area_first"));
    EXPECT_TRUE(screen->ShowingUnlock());
    EXPECT_TRUE(Shown(screen.get(), "area_unlock"));
    EXPECT_EQ(screen->gameObject()->FindChild("area_first/area_model/camera_model")->transform()->childCount(), 0);
}

// The effect of a field treasure spirals out from the treasure's screen
// point over the overlay and flies to its battle info button; without the
// overlay there is none.
TEST_F(AdventureRoad, AFieldTreasureFliesToTheOverlaysBattleInfoButton) {
    if (!engine::Camera::main()) {
        engine::Ref<engine::SceneObject> camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }
    if (!EffectManager::IsValid()) engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
    engine::SceneObject::Create("StartGame")->AddComponent<GeneralExe>();
    Run(0.1f);
    EventNote::Invoke(EventKeys::TREASURE_SHOW, engine::Vector3(0.0f, 0.0f, 10.0f));
    Run(0.1f);
    EXPECT_FALSE(engine::SceneObject::FindByName("TreasureFlyEffect"));
    RunStage(1010);
    engine::Ref<TzUI::MapSceneUI> overlay(OpenOverlay());
    ASSERT_TRUE(overlay);
    EventNote::Invoke(EventKeys::TREASURE_SHOW, engine::Vector3(0.0f, 0.0f, 10.0f));
    engine::Ref<engine::Transform> fly = overlay->transform()->Find("TreasureFlyEffect");
    ASSERT_TRUE(fly);
    const engine::Vector3 start = fly->position();
    const engine::Vector3 target = overlay->transform()->Find("btn_info")->position();
    Run(0.25f);
    ASSERT_TRUE(fly);
    EXPECT_NE(fly->position(), start);
    Run(0.85f);
    ASSERT_TRUE(fly);
    EXPECT_LT((fly->position() - target).Magnitude(), 0.1f * (start - target).Magnitude());
    Run(0.4f);
    EXPECT_FALSE(fly);
}

class CoinStage : public AdventureRoad {
protected:
    CoinStage() {
        m_Texts[1] = "{0}";
        m_Texts[3] = "{0}%";
    }
    void AddTables(tztest::TestTables& tables) override {
        AdventureRoad::AddTables(tables);
        for (const auto& [id, value] : {std::pair{22, "120"}, {24, "150"}, {26, "200"}, {28, "300"}})
            tables.Parameter(id, value);
    }
    TzUI::RewardSpecialUI* Open() {
        SceneCommonTool::ShowRewardUI();
        EXPECT_TRUE(Until([] {
            TzUI::RewardSpecialUI* screen = MainUI::GetUI<TzUI::RewardSpecialUI>(EUI::ui_reward_special);
            return screen != nullptr && screen->IsInitialised();
        }));
        return MainUI::GetUI<TzUI::RewardSpecialUI>(EUI::ui_reward_special);
    }
};

// A coin stage ends on the special reward screen: the bonus of the activity
// buff, the gold won, the chest with the coins half-way through its
// opening; close ends the stage and removes the screen.
TEST_F(CoinStage, ACoinStageEndsOnTheSpecialRewardWithTheBonusAndTheGold) {
    RunStage(1097);
    CharacterManager::GetActiviesData()->SetActiviesBuffIndex(3);
    CharacterManager::AddDropGold(450);
    engine::Ref<TzUI::RewardSpecialUI> screen(Open());
    ASSERT_TRUE(screen);
    EXPECT_EQ(MainUI::GetUI<TzUI::UI>(EUI::ui_reward), nullptr);
    EXPECT_EQ(TextOf(screen.get(), "event/area_info/num_bonus"), "200%");
    EXPECT_EQ(TextOf(screen.get(), "event/area_info/num_money"), "450");
    for (const auto& [index, bonus] : {std::pair{-1, 100}, {0, 100}, {1, 120}, {4, 300}, {5, 100}})
        EXPECT_EQ(screen->Bonus(index), bonus) << index;
    Run(0.2f);
    ASSERT_NE(screen->Model()->GetGameObj(), nullptr);
    EXPECT_EQ(screen->Model()->GetAction(), 401);
    EXPECT_EQ(screen->Model()->GetGameObj()->transform()->parent().get(),
              screen->transform()->Find("event/area_model/camera_model").get());
    const float half = screen->Model()->GetActionTime() * 0.5f;
    ASSERT_GT(half, 0.2f);
    EXPECT_FALSE(Shown(screen.get(), "event/area_model/s70029"));
    Run(half + 0.1f);
    EXPECT_TRUE(Shown(screen.get(), "event/area_model/s70029"));
    int ends = 0;
    const EventNote::Message<float> end = EventNote::Message<float>::FromCallable([&ends](float) { ++ends; });
    EventNote::Add(EventKeys::STAGE_END, end);
    ASSERT_TRUE(Tap(screen.get(), "event/btn_close"));
    Run(0.1f);
    EventNote::Remove(EventKeys::STAGE_END, end);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(CharacterManager::GetDropGold(), 0);
    EXPECT_FALSE(screen);
}

// Without an activity buff the bonus is 100; no gold won shows 0.
TEST_F(CoinStage, WithoutAnActivityBuffTheBonusIsAHundred) {
    RunStage(1097);
    CharacterManager::GetActiviesData()->SetActiviesBuffIndex(-1);
    engine::Ref<TzUI::RewardSpecialUI> screen(Open());
    ASSERT_TRUE(screen);
    EXPECT_EQ(TextOf(screen.get(), "event/area_info/num_bonus"), "100%");
    EXPECT_EQ(TextOf(screen.get(), "event/area_info/num_money"), "0");
}

}  // namespace
}  // namespace adventuretest
