// The maze screen's treasure hunts, the field chest's window and the explore
// windows played by taps against the sample server: a map item used from
// the bag lands in the first free group, a send writes the heroes and the
// request, a quicken is priced and charged, a finished hunt is taken; the
// chest's window takes keys, else gems; the explore question counts down to
// its middle answer and the result raises its actors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mall/MallFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroAssignedData.h"
#include "ui/framework/ERefresh.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ESceneType.h"
#include "data/tables/ExploreQueryTable.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/net/BridgeTestSupport.h"
#include "support/TestTables.h"
#include "net/bridge/SendData.h"
#include "tools/tableimport/TableImport.h"
#include "ui/lists/ItemListContent.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/IMazeScreen.h"
#include "ui/lists/ItemUI.h"
#include "ui/lists/ItemWindowItem.h"
#include "ui/screens/adventure/ExploreWindowsLink.h"
#include "ui/screens/adventure/MapMazeUI.h"
#include "ui/screens/adventure/WindowExplore.h"
#include "ui/screens/stage/StageScreens.h"
#include "ui/screens/stage/WindowTreasure.h"
#include "world/field/IFieldStage.h"

namespace mazetest {
namespace {

using TzUI::MainUI;
using TzUI::MapMazeUI;
using EUI = TzUI::UIName::EUI;

constexpr int kMapSlot = 7;    // the sample bag's maze map (item 24007)
constexpr int kKeySlot = 53;   // its treasure keys (item 18026)
constexpr const char* kSend = "page_send/area_set/";

class MazeRoad : public malltest::MallFixture {
protected:
    void SetUp() override {
        m_Parameters.emplace_back(222, "5");  // gems per started hour of a quicken
        m_Parameters.emplace_back(101, "30");
        m_Parameters.emplace_back(140, "1");
        m_Texts[1] = "{0}";
        m_Texts[90001] = "{0} h {1} min {2} s";
        m_Texts[83] = "Send";
        m_Texts[354] = "Finish";
        malltest::MallFixture::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        malltest::MallFixture::AddTables(tables);
        for (const char* sheet : {"Item", "DropItem", "Explore"}) AddSheet(tables, sheet);
    }
    static void AddSheet(tztest::TestTables& tables, const std::string& name) {
        std::string text;
        ASSERT_TRUE(TableImport::ReadFile(std::string(TZ_SOURCE_DIR) + "/content/sample/tables/" + name + ".tsv", text));
        const QueryTableType* type = QueryTableTypes::FindByAsset("C_" + name);
        ASSERT_NE(type, nullptr) << name;
        std::shared_ptr<IQueryTableInfo> table = TableImport::ImportSheet(text, name + ".tsv", *type);
        ASSERT_NE(table, nullptr) << name;
        tables.Add(table, "C_" + name);
    }
    MapMazeUI* OpenMaze() {
        m_Hub->ClickMazeButton();
        EXPECT_TRUE(Until([] {
            MapMazeUI* maze = MainUI::GetUI<MapMazeUI>(EUI::ui_map_maze);
            return maze != nullptr && maze->IsSendReady();
        }));
        return MainUI::GetUI<MapMazeUI>(EUI::ui_map_maze);
    }
    // The bag item panel's use of the map, as the bag opened from the maze does it.
    void UseMap(int slot) {
        engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("item_window");
        engine::Ref<TzUI::ItemWindowItem> panel = holder->AddComponent<TzUI::ItemWindowItem>();
        panel->ItemData = DB::instance()->ItemDB()->GetItem(static_cast<EItemContainerType>(1), slot);
        ASSERT_TRUE(panel->ItemData);
        panel->UseMapMaze();
        Run(0.2f);
        engine::Object::Destroy(holder.get());
    }
    static std::string Label(MapMazeUI* maze, const std::string& path) { return TextOf(maze, kSend + path); }
    static engine::Button* ButtonAt(MapMazeUI* maze, const std::string& path) {
        engine::Ref<engine::SceneObject> node = maze->gameObject()->FindChild(kSend + path);
        return node ? node->GetComponent<engine::Button>().get() : nullptr;
    }
    static std::vector<std::string> Named(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : Sent())
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
};

TEST_F(MazeRoad, AHuntIsPickedSentQuickenedAndFinished) {
    MapMazeUI* maze = OpenMaze();
    ASSERT_NE(maze, nullptr);
    // Opened from the hub with no pick: the send page, group 1.
    EXPECT_EQ(maze->GetNowTab(), MapMazeUI::EMapMazePageType::eMMPT_Send);
    EXPECT_EQ(maze->GroupIndex(), 0);
    EXPECT_TRUE(Shown(maze, std::string(kSend) + "area_send/area_hints"));

    // The bag's map lands in the free group selected, with its minutes and rewards.
    ASSERT_TRUE(TapAndRun(maze, std::string(kSend) + "area_send/btn_pickup"));
    TzUI::ItemUI* bag = MainUI::GetUI<TzUI::ItemUI>(EUI::ui_item);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->ItemTabType, TzUI::ItemUI::EItemTabType::eITT_Map);
    UseMap(kMapSlot);
    ASSERT_EQ(MainUI::GetUI<TzUI::ItemUI>(EUI::ui_item), nullptr);
    maze = MainUI::GetUI<MapMazeUI>(EUI::ui_map_maze);
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(maze->Groups()[0].ItemUID, kMapSlot);
    EXPECT_EQ(Label(maze, "area_send/txt_title02"), "Maze Map");
    EXPECT_EQ(Label(maze, "area_send/area_time/area_timing/txt_time"), "0 h 10 min 0 s");
    EXPECT_EQ(maze->SendRewards().size(), 2u + 1u);  // the two normal drops and the first extra one
    EXPECT_FALSE(ButtonAt(maze, "bottom/btn_start")->interactable());  // no heroes yet

    // Two heroes, then the send: the heroes go into "HeroAssigneds" first.
    maze->GetHeroAssigned() = {1001, 1002};
    maze->SetHeroAssigned();
    EXPECT_TRUE(ButtonAt(maze, "bottom/btn_start")->interactable());
    Sent();
    ASSERT_TRUE(TapAndRun(maze, std::string(kSend) + "bottom/btn_start"));
    const std::vector<std::string> sent = Named("UIFindTreasure");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rfind("UIFindTreasure(0,24007,2,", 0), 0u) << sent[0];
    EXPECT_EQ(tztest::RunLua("if HeroAssigneds[1] ~= 1001 or HeroAssigneds[2] ~= 1002 or HeroAssigneds[3] ~= nil then "
                             "error('HeroAssigneds holds ' .. tostring(HeroAssigneds[1]) .. ',' .. "
                             "tostring(HeroAssigneds[2])) end"),
              "");
    ASSERT_TRUE(Until([&] { return maze->Groups()[0].IsAssigned(); }));
    EXPECT_EQ(maze->Groups()[0].ItemID, 24007);
    EXPECT_EQ(maze->Groups()[0].HerosAssigneds, (std::vector<int>{1001, 1002}));
    EXPECT_TRUE(Shown(maze, std::string(kSend) + "bottom/btn_stop"));
    EXPECT_FALSE(Shown(maze, std::string(kSend) + "bottom/btn_start"));
    EXPECT_TRUE(ButtonAt(maze, "area_send/area_time/btn_quicktime")->interactable());
    EXPECT_EQ(DB::instance()->ItemDB()->GetItem(static_cast<EItemContainerType>(1), kMapSlot)->Amount(), 2 * kMapSlot - 1);

    // The next map lands in the first free group, the selected one running
    // (the bag opened over the maze, its pick button being off now).
    EXPECT_FALSE(ButtonAt(maze, "area_send/btn_pickup")->interactable());
    MainUI::LoadUI<TzUI::ItemUI>(EUI::ui_item, true);
    ASSERT_TRUE(Until([] { return MainUI::GetUI<TzUI::ItemUI>(EUI::ui_item) != nullptr; }));
    UseMap(kMapSlot);
    maze = MainUI::GetUI<MapMazeUI>(EUI::ui_map_maze);
    EXPECT_EQ(maze->Groups()[1].ItemUID, kMapSlot);
    EXPECT_EQ(maze->Groups()[0].ItemUID, -1);

    // A send with a hero already away says so and sends nothing.
    maze->SetGroupTab(1);
    maze->GetHeroAssigned() = {1001, 1003};
    maze->SetHeroAssigned();
    engine::Log::ClearCaptured();
    Sent();
    Run(1.0f);  // the screen's press cool-down
    ASSERT_TRUE(TapAndRun(maze, std::string(kSend) + "bottom/btn_start"));
    EXPECT_TRUE(Named("UIFindTreasure").empty());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "hero 1001 of group 1 is away"));

    // Quicken group 1's ten minutes: 5 gems, charged by the server.
    maze->SetGroupTab(0);
    const int gems = Me().Diamond();
    ASSERT_TRUE(TapAndRun(maze, std::string(kSend) + "area_send/area_time/btn_quicktime"));
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default) != nullptr; }));
    TzUI::WindowCheck* box = MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
    EXPECT_EQ(box->cost(), "5");
    EXPECT_FALSE(box->GemNotEnough);
    Sent();
    box->OnConfirm();
    ASSERT_TRUE(Until([&] { return maze->Groups()[0].IsAssigned() && maze->Groups()[0].IsDone(); }));
    EXPECT_EQ(Named("UIQuickTreasure"), std::vector<std::string>{"UIQuickTreasure(0)"});
    ASSERT_TRUE(Until([&] { return Me().Diamond() == gems - 5; }));
    // The rebuild kept group 2's unsent map and its still-free hero.
    EXPECT_EQ(maze->Groups()[1].ItemUID, kMapSlot);
    EXPECT_EQ(maze->Groups()[1].HerosAssigneds, std::vector<int>{1003});
    EXPECT_EQ(Label(maze, "bottom/btn_start/txt_start"), "Finish");
    EXPECT_TRUE(ButtonAt(maze, "bottom/btn_start")->interactable());

    // The finished hunt is taken and the group is free again.
    Run(1.0f);
    ASSERT_TRUE(TapAndRun(maze, std::string(kSend) + "bottom/btn_start"));
    EXPECT_EQ(Named("UIFinishTreasure"), std::vector<std::string>{"UIFinishTreasure(0)"});
    ASSERT_TRUE(Until([&] { return !maze->Groups()[0].IsAssigned(); }));
    EXPECT_EQ(Label(maze, "bottom/btn_start/txt_start"), "Send");
}

TEST_F(MazeRoad, AHuntOfADayOrMoreShowsAndCostsItsDays) {
    struct Case {
        int seconds, gems;
    };
    for (const Case& c : {Case{600, 5}, Case{3630, 10}, Case{3600, 5}, Case{0, 0}, Case{25 * 3600 + 1, 130}})
        EXPECT_EQ(MapMazeUI::QuickenCost(c.seconds), c.gems) << c.seconds << " s";
    MapMazeUI* maze = OpenMaze();
    ASSERT_NE(maze, nullptr);
    std::shared_ptr<AssignData> record = CharacterManager::GetHeroAssignedData()->GetHeroAssigned(0);
    record->ItemID = 24007;
    record->LeftTime = 25 * 3600 + 61;
    record->Heros = {1001, 0, 0, 0};
    maze->Refresh(TzUI::ERefresh::eER_MapMaze_AssignUpdate);
    EXPECT_EQ(Label(maze, "area_send/area_time/area_timing/txt_time"), "25 h 1 min 1 s");
}

TEST_F(MazeRoad, TheChestTakesKeysElseGems) {
    TzUI::StageScreens screens;
    std::vector<int> answers;
    auto open = [&](int generateID) {
        screens.OpenTreasureWindow(
            generateID, [&](int id, int cost) { answers.push_back(id * 1000 + cost); }, [&] { answers.push_back(-1); });
        auto ready = [generateID] {
            TzUI::WindowTreasure* w = MainUI::GetWindowUI<TzUI::WindowTreasure>(EUI::window_default);
            return w != nullptr && w->GenerateID == generateID ? w : nullptr;
        };
        EXPECT_TRUE(Until([&] { return ready() != nullptr; }));
        return ready();
    };
    auto keys = [] {
        std::shared_ptr<ItemData> key = DB::instance()->ItemDB()->GetItem(static_cast<EItemContainerType>(1), kKeySlot);
        return key ? key->Amount() : 0;
    };
    const int held = keys();
    ASSERT_GT(held, 0);
    // Keys pay: OK passes no gems, and the server takes a key.
    TzUI::WindowTreasure* window = open(7);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TzUI::WindowTreasure::GetCostType(), TzUI::WindowTreasure::ECostType::eCT_Key);
    Run(1.1f);
    window->OnOk();
    SendData::luaOpenTreasure(7);
    ASSERT_TRUE(Until([&] { return keys() == held - 1; }));
    EXPECT_EQ(answers, std::vector<int>{7000});

    // Without keys gems pay: OK passes their price, and the server takes them.
    SendData::luaHandleItemSell(static_cast<EItemContainerType>(1), kKeySlot, static_cast<std::int16_t>(held - 1), 0);
    ASSERT_TRUE(Until([&] { return keys() == 0; }));
    const int gems = Me().Diamond();
    ASSERT_GE(gems, 30);
    Run(1.1f);
    window = open(8);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TzUI::WindowTreasure::GetCostType(), TzUI::WindowTreasure::ECostType::eCT_Gem);
    Run(1.1f);
    window->OnOk();
    SendData::luaOpenTreasure(8);
    ASSERT_TRUE(Until([&] { return Me().Diamond() == gems - 30; }));
    EXPECT_EQ(answers, (std::vector<int>{7000, 8030}));

    // A tap outside the window answers close.
    Run(1.1f);
    window = open(9);
    ASSERT_NE(window, nullptr);
    window->ClickWindowOutSide();
    Run(1.0f);
    EXPECT_EQ(answers, (std::vector<int>{7000, 8030, -1}));
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowTreasure>(EUI::window_default), nullptr);
}

// A field stage of one scene for the explore windows.
class ExploreStage : public IFieldStage {
public:
    explicit ExploreStage(ESceneType type) { m_Scene.m_sceneType = type; }
    bool HasStage() override { return true; }
    const SceneQueryRow* StageScene() override { return &m_Scene; }

private:
    SceneQueryRow m_Scene;
};

class ExploreRoad : public MazeRoad {
protected:
    void SetUp() override {
        m_Parameters.emplace_back(489, "3");  // the story scenes' countdown
        MazeRoad::SetUp();
        Service<IFieldStage>::Wire(std::make_shared<ExploreStage>(ESceneType::eST_Normal));
        EventNote::Add(EventKeys::EVENT_SELECT, EventNote::Message<int>::FromCallable([this](int k) { m_Selected.push_back(k); }));
        EventNote::Add(EventKeys::USE_ACTOR, EventNote::Message<int>::FromCallable([this](int k) { m_Actors.push_back(k); }));
        EventNote::Add(EventKeys::TRANSFER_TO_BATTLE,
                       EventNote::Message<int>::FromCallable([this](int k) { m_Battles.push_back(k); }));
    }
    static const ExploreQueryRow* Row(int id) {
        const ExploreQueryTable* table = QueryDB::ExploreInfo();
        return table != nullptr ? table->GetDataByID(id) : nullptr;
    }
    std::vector<int> m_Selected, m_Actors, m_Battles;
};

TEST_F(ExploreRoad, TheCountdownTakesTheMiddleAnswerAndATapOutsideDoesNothing) {
    const ExploreQueryRow* row = Row(2);
    ASSERT_NE(row, nullptr);
    MainUI::LoadWindowUI<TzUI::WindowExplore>(EUI::window_mission, [row](TzUI::WindowExplore* w) {
        if (w == nullptr) return;
        w->SetContent(row->m_exploreTextIndex);
        for (int k = 0; k < 3; ++k)
            w->SetButton(static_cast<TzUI::EExploreBtn>(k), row->m_exploreResult[static_cast<std::size_t>(k)]);
        w->Init();
    });
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowExplore>(EUI::window_mission) != nullptr; }));
    TzUI::WindowExplore* window = MainUI::GetWindowUI<TzUI::WindowExplore>(EUI::window_mission);
    ASSERT_EQ(window->Choices().size(), 3u);
    EXPECT_EQ(window->TimeText()->text(), "03");
    window->ClickWindowOutSide();
    Run(0.1f);
    ASSERT_EQ(MainUI::GetWindowUI<TzUI::WindowExplore>(EUI::window_mission), window);
    EXPECT_TRUE(m_Selected.empty());
    Run(4.5f);
    EXPECT_EQ(m_Selected, std::vector<int>{1});
    ASSERT_TRUE(window->IsShowingResult());
    // Answer 2 of row 2 is a monster fight: the plain result says so.
    EXPECT_TRUE(window->Choices()[1].m_noneTs->activeSelf());
    Run(2.5f);
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowExplore>(EUI::window_mission), nullptr);
}

TEST_F(ExploreRoad, TheResultRaisesTheActorsOfTheEventsAnswers) {
    ExploreResult fight;
    fight.m_triggerType = eTET_MonsterFight;
    fight.m_resultTextIndex = 39990;
    TzUI::ExploreWindowsLink link;
    bool ended = false;
    ASSERT_TRUE(link.ShowExploreResultWindow(fight, true, 30901, 2 + 10 * 12, [&] { ended = true; }));
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowExploreResult>(EUI::window_default) != nullptr; }));
    Run(3.5f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(m_Battles, std::vector<int>{122});
    EXPECT_EQ(m_Actors, (std::vector<int>{120, 121, 122}));
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowExploreResult>(EUI::window_default), nullptr);

    // Without the stage's result level the window is never filled: it closes
    // at once, ends the event and raises nothing.
    ended = false;
    ASSERT_TRUE(link.ShowExploreResultWindow(fight, false, 0, 2 + 10 * 12, [&] { ended = true; }));
    Run(0.5f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(m_Actors, (std::vector<int>{120, 121, 122}));
    EXPECT_EQ(m_Battles, std::vector<int>{122});
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowExploreResult>(EUI::window_default), nullptr);
}

}  // namespace
}  // namespace mazetest
