// The hub's parts: the notice window and its rows' links, the notice markers,
// the announcement ticker, the market area, the menu panel's pop-in and the
// key offers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "support/TestTables.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EItemContainerType.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/ItemmallData.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvpDB.h"
#include "data/player/RunScrollData.h"
#include "data/player/SShelvesInfoData.h"
#include "data/tables/EItemType.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PointQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/screens/hero/GearComponents.h"
#include "ui/screens/social/SocialComponents.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mainmenu/MenuAnimation.h"
#include "ui/screens/mainmenu/RunScroll.h"
#include "ui/screens/mainmenu/WindowPoint.h"
#include "ui/screens/social/SocialComponents.h"

using TzUI::MainMenu;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// Builds a notice row that differs only in id, type and link. All rows share text 900, which SetUp
// fills with "news", so a test can check the tip of any cell against that one word.
PointQueryRow Point(int id, int type, int link) {
    PointQueryRow row;
    row.m_ID = id;
    row.m_Type = type;
    row.m_TextIndex = 900;
    row.m_LinkPos = link;
    return row;
}

// Adds to the hub fixture the data its parts need: three notices of different types, a scene with
// a key cost, a gold key item and the market layout. The numbers belong together: the key offers
// rest on the scene cost, the item and the price per key, the market tests on the position
// parameters.
class HubParts : public hubtest::HubFixture {
protected:
    void AddTables(tztest::TestTables& tables) override {
        HubFixture::AddTables(tables);
        // Types whose notices hold without further data.
        tables.Row<PointQueryTable>(Point(11, eHT_Hero, 1));
        // Link 22 is the raid entry, while the type is the one ClickPVPButton clears, so this
        // notice serves both the window test and the entry test.
        tables.Row<PointQueryTable>(Point(12, eHT_PVPKey, 22));
        // No test here follows link 99. The notice is there to be listed and to stay pending until
        // all are cleared.
        tables.Row<PointQueryTable>(Point(13, eHT_Gem, 99));
        SceneQueryRow scene;
        scene.m_ID = 3001;
        // Against the 3 keys the sample character holds, a cost of 5 leaves a shortage of 2, the
        // number both key offers are built on.
        scene.m_CostAP = 5;
        tables.Row<SceneQueryTable>(std::move(scene));
        ItemQueryRow key;
        key.m_ID = 801;
        key.m_ItemType = EItemType::eIT_GoldKey;
        key.m_ExtVar1 = 1;
        key.m_StackLimit = 99;
        tables.Row<ItemQueryTable>(std::move(key));
    }
    // Texts and parameters are filled in first and the base SetUp runs last, because the fixture
    // takes m_Parameters as they stand when it sets up.
    void SetUp() override {
        m_Texts[900] = "news";
        m_Texts[3087] = "use gold keys";
        // Parameter 368 is the price of one key, so 2 missing keys cost 40. Each market parameter
        // names the button for one position, counted from 1: type 5 is index 4 of the button list.
        // Position 6 names 7, so button 6 is named nowhere and gets no place.
        m_Parameters = {{static_cast<int>(EParamIndex::e368_BuyApCost), "20"},
                        {static_cast<int>(EParamIndex::e472_Pos1MarketBtnType), "1"},
                        {static_cast<int>(EParamIndex::e473_Pos2MarketBtnType), "2"},
                        {static_cast<int>(EParamIndex::e474_Pos3MarketBtnType), "3"},
                        {static_cast<int>(EParamIndex::e475_Pos4MarketBtnType), "4"},
                        {static_cast<int>(EParamIndex::e476_Pos5MarketBtnType), "5"},
                        {static_cast<int>(EParamIndex::e519_Pos6MarketBtnType), "7"}};
        HubFixture::SetUp();
    }
    static PointManager& Points() { return *CharacterManager::instance()->PointMgr(); }
    // Opens the notice window and returns it, or null when it did not come up. Loading ends later,
    // so Init runs in the callback, which gets null when the load fails, and Arrive must run
    // before the window can be looked up.
    TzUI::WindowPoint* OpenNotices() {
        MainUI::LoadWindowUI<TzUI::WindowPoint>(EUI::window_point, [](TzUI::WindowPoint* w) {
            if (w != nullptr) w->Init();
        });
        Arrive();
        return MainUI::GetWindowUI<TzUI::WindowPoint>(EUI::window_point);
    }
    // Looks the message box up anew on each call and gives null while none is open, so a test
    // notices when one box has gone and another has come.
    static TzUI::WindowCheck* Box() { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default); }
};

TEST_F(HubParts, TheNoticeButtonShowsWhilePointsArePendingOrOffersTheFreeKeys) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(Shown(hub, "hitArea/btn_point")) << "no points";
    EXPECT_FALSE(Shown(hub, "tweener_point"));
    Points().AddPointID(11);
    // The manager was changed directly, so the test has the hub redraw before it looks at the
    // button.
    hub->SetPointUI();
    EXPECT_TRUE(Shown(hub, "hitArea/btn_point"));
    EXPECT_TRUE(Shown(hub, "hitArea/btn_point/btn_shop"));
    EXPECT_TRUE(Shown(hub, "tweener_point"));
    EXPECT_FALSE(Shown(hub, "hitArea/btn_point/ap"));
    // The same button now stands for the free daily keys: the "ap" mark appears and a tap sends
    // the key request, although notice 11 is still pending.
    Points().SetPointUIType(ePUIT_DailyFreeAP);
    hub->SetPointUI();
    EXPECT_TRUE(Shown(hub, "hitArea/btn_point/ap"));
    // Drops what was sent up to here, so the next comparison sees nothing but the requests of the
    // tap.
    TakeRequests();
    MainMenu::bar().m_BtnPoint->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{"UIGetDailyFreeAP()"});
}

TEST_F(HubParts, TheNoticeWindowListsThePointsAndAGoButtonOpensAndClearsItsNotice) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    for (int id : {11, 13, 12}) Points().AddPointID(id);
    TzUI::WindowPoint* window = OpenNotices();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_TxtPointNum->text(), "3");
    Frame();
    ASSERT_EQ(window->m_Items->TableData().size(), 3u);
    EXPECT_EQ(window->m_Items->TableData()[0].m_ID, 11) << "by type, then arrival";
    TzUI::TableViewCellBase* cell = window->m_Items->CellAt(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(cell, "area_tip/txt_tip"), "news");
    TakeRequests();
    // The raid entry is a press under the hub's cool-down, so that has to run out before the link
    // is followed.
    CoolDown();
    engine::Ref<TzUI::ElementPoint> row = cell->gameObject()->GetComponent<TzUI::ElementPoint>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->m_ID, 12);
    // The raid screen's components must be registered before its template is built, hence before
    // the click.
    TzUI::RegisterSocialComponents();
    row->ClickGO();  // link 22: the raid entry
    Arrive();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIGetFriendBattleList()", "UIPointBeSee(12)"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_raid"}));
    EXPECT_EQ(MainUI::GetWindowUI("window_point"), nullptr) << "the window closes";
    // Following a link clears that one notice; the others stay pending and are what the second
    // window lists.
    EXPECT_EQ(Points().GetPointIDs(), (std::vector<int>{11, 13}));
    // Clear all: each pending notice reported once, then none left.
    window = OpenNotices();
    ASSERT_NE(window, nullptr);
    window->ClickClearAll();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIPointBeSee(11)", "UIPointBeSee(13)"}));
    EXPECT_TRUE(Points().GetPointIDs().empty());
}

TEST_F(HubParts, AnEntryClearsItsNoticeTypeAndTheMarkersRedraw) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    Points().AddPointID(12);
    hub->SetPointUI();
    EXPECT_TRUE(Shown(hub, "hitArea/btn_point"));
    TakeRequests();
    CoolDown();
    // The entry is pressed directly, without the notice window: it finds the pending notice by its
    // type and reports it. The test does not call SetPointUI after this, so the marker can only
    // vanish through the update event.
    hub->ClickPVPButton();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{"UIPointBeSee(12)"});
    EXPECT_TRUE(Points().GetPointIDs().empty());
    EXPECT_FALSE(Shown(hub, "hitArea/btn_point")) << "eER_Point_Update reached the hub";
}

// Drives a single row component, outside any window, through the link numbers. Links that open a
// screen are checked by the absence of the load error, the rest by the screen stack and the home
// scene event.
TEST_F(HubParts, NoticeLinksReachTheirEntries) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    struct Case {
        int link;
        const char* opens;   // the screen or window asked for by name
        bool built = false;  // it has its template
    };
    const Case cases[] = {
        {1, "ui_activity", true}, {2, "ui_achievement", true}, {3, "ui_achievement", true}, {4, "ui_achievement", true},
        {10, "ui_gem", true}, {11, "ui_accessory", true},  {12, "ui_friend", true}, {20, "ui_ability", true},
        {21, "ui_user_refine", true}, {22, "ui_raid", true}, {23, "ui_map_maze", true}, {24, "ui_map", true},
        {25, "ui_map_tower", true}, {27, "window_star", true},  // 26 opens the arena screen (below)
        // 28 opens the sample's bag (below).
    };
    TzUI::RegisterGearComponents();
    TzUI::RegisterSocialComponents();
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("element_point");
    engine::Ref<TzUI::ElementPoint> row = holder->AddComponent<TzUI::ElementPoint>();
    for (const Case& c : cases) {
        // Id and type stay the same for every case, so the link alone decides what opens. The row
        // holds a plain pointer to this local, which therefore has to live until the click has
        // been handled.
        PointQueryRow point = Point(50, eHT_Mail, c.link);
        row->PointQuery = &point;
        // The captured log is emptied per link, or an error from an earlier case would count
        // against this one.
        engine::Log::ClearCaptured();
        CoolDown();
        row->ClickGO();
        Arrive();
        EXPECT_EQ(engine::Log::HasCaptured(engine::LogType::Error,
                                           std::string("UI template ") + c.opens + " could not be loaded."),
                  !c.built)
            << "link " << c.link;
    }
    // Closes the windows and feature screens the first loop left open, so that the stack checked
    // below starts again from the hub alone.
    MainUI::OnAllDestroyWindow();
    MainUI::OnAllDestroyUI(true);
    Arrive();
    // Link 9 opens the roster; 30 asks for the tower scene; others only clear.
    std::vector<int> asked;
    EventNote::Add(EventKeys::CHANGE_HOME, EventNote::Message<int>::FromCallable([&](int k) { asked.push_back(k); }));
    // The stack and the event list are checked once after the loop: link 9 must leave the roster
    // on top, link 30 must raise the event exactly once with scene 1, and 0, -1 and 35 must add
    // nothing to either.
    for (int link : {9, 30, 0, -1, 35}) {
        PointQueryRow point = Point(50, eHT_Mail, link);
        row->PointQuery = &point;
        engine::Log::ClearCaptured();
        CoolDown();
        row->ClickGO();
        Arrive();
        EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "could not be loaded.")) << link;
    }
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_army"}));
    EXPECT_EQ(asked, std::vector<int>{1});
    PointQueryRow bag = Point(50, eHT_Mail, 28);
    row->PointQuery = &bag;
    row->ClickGO();
    Arrive();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_item"})) << "the bag replaces the roster";
    // Link 30 stored this index when it asked for the tower scene, and opening the bag leaves it
    // alone.
    EXPECT_EQ(GlobalPlayerSetting::instance()->MainSceneCameraIndex(), 1);
    // Link 26 opens the arena screen, whose template ships, in place of the bag.
    TzUI::RegisterSocialComponents();
    PointQueryRow arena = Point(50, eHT_Mail, 26);
    row->PointQuery = &arena;
    engine::Log::ClearCaptured();
    CoolDown();
    row->ClickGO();
    Arrive();
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "could not be loaded."));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_pvp_main"}));
    // The row outlives the local it points to, as locals are destroyed in reverse order, so the
    // pointer is cleared first.
    row->PointQuery = nullptr;
}

TEST_F(HubParts, HidingTheNoticesLastsUntilTheNextResetByTheServerClock) {
    OpenHub();
    TzUI::WindowPoint* window = OpenNotices();
    ASSERT_NE(window, nullptr);
    window->SelectHide(true);
    EXPECT_TRUE(Points().Hide());
    const double moment = GlobalPlayerSetting::instance()->GetResetTime(GlobalPlayerSetting::eRT_Point);
    // The stored moment is in milliseconds: with a server time of 1000 s and 500 s left until the
    // reset it is 1500000. The comparison is exact, so no frame should run between SelectHide and
    // this line.
    EXPECT_EQ(moment, (static_cast<double>(Me().CurrentServerTime()) + Me().DiffResetTime()) * 1000.0);
    // Only the flag is dropped and the stored moment stays, so the flag can come back only if
    // InitResetTime derives it from that moment.
    Points().SetHide(false);
    GlobalPlayerSetting::instance()->InitResetTime();
    EXPECT_TRUE(Points().Hide()) << "before the reset";
    // Moves the server clock to 60 s past the reset, after which the same call has to leave the
    // notices visible.
    Me().SetServerTime(Me().ServerTime() + Me().DiffResetTime() + 60.0);
    GlobalPlayerSetting::instance()->InitResetTime();
    EXPECT_FALSE(Points().Hide()) << "after it: " << moment << " against " << Me().CurrentServerTime();
    window->SelectHide(false);
    // Zero stands for no hiding, so a later InitResetTime has no moment to wait for.
    EXPECT_EQ(GlobalPlayerSetting::instance()->GetResetTime(GlobalPlayerSetting::eRT_Point), 0.0);
}

TEST_F(HubParts, AMessageCrossesTheTickerInThirtyFiveSecondsAndTheNextFollows) {
    // The message is queued before the hub opens, so the ticker finds it during set-up and starts
    // at once.
    Me().PushMsg(std::make_shared<RunScrollData>(1, 1, "Welcome", 0, 0));
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    TzUI::RunScroll* ticker = hub->ScrollText.get();
    ASSERT_NE(ticker, nullptr);
    ASSERT_TRUE(ticker->m_RunScroll);
    // Keeps a reference to the first text object. It tests false once that object is destroyed,
    // which is how the end of the crossing is seen below.
    engine::Ref<engine::SceneObject> first = ticker->m_RunScroll;
    EXPECT_EQ(first->GetComponent<engine::Text>()->text(), "Welcome");
    EXPECT_NEAR(first->transform()->localPosition().x, 570.0f, 20.0f) << "starts at the right";
    EXPECT_EQ(ticker->m_RunTime, 35) << "no Parameter 456";
    for (int i = 0; i < 35; ++i) Frame(0.5f);  // 17.5 s
    // Half of the 35 s has passed, and the text has gone from 570 to -500, half of a way of about
    // 2140 units at even speed. The tolerance of 20 covers the frames spent opening the hub.
    EXPECT_NEAR(first->transform()->localPosition().x, -500.0f, 20.0f);
    // 71 frames of 0.5 s make 35.5 s, just past the end of the crossing, so the second text has
    // already started to move.
    for (int i = 0; i < 36; ++i) Frame(0.5f);
    EXPECT_FALSE(first) << "the crossing is over";
    ASSERT_TRUE(ticker->m_RunScroll) << "a new cycle shows it again";
    EXPECT_LT(ticker->m_RunScroll->transform()->localPosition().x, 570.0f);
}

TEST_F(HubParts, ArenaAndGuildMessagesNeedFourNamesAndShowThemAsPlainText) {
    RunScrollData arena(2, 5, "1st {0}, 2nd {1}, 3rd {2}", 0, 0);
    std::string text;
    EXPECT_FALSE(TzUI::RunScroll::CheckConditions(arena, text)) << "no ranking";
    PvpDB* pvp = DB::instance()->PvpDB();
    const char* names[] = {"<b>Bold</b>", "Cara", "Dane", "Eve"};
    // The format uses three names, but the condition asks for ranks 1 to 4, so the fourth entry is
    // needed although it is not shown.
    for (int rank = 1; rank <= 4; ++rank) {
        auto entry = std::make_shared<PvPRankingData>();
        entry->m_Ranking = rank;
        entry->m_Name = names[rank - 1];
        pvp->PvPRankingDataList().push_back(entry);
    }
    ASSERT_TRUE(TzUI::RunScroll::CheckConditions(arena, text));
    // The angle brackets of the name come out as their full-width forms, so the text cannot act as
    // markup. The literal is split because a hex escape takes in every hex digit that follows, and
    // the b and B after it would be read as part of the byte.
    EXPECT_EQ(text, "1st \xEF\xBC\x9C" "b\xEF\xBC\x9E" "Bold\xEF\xBC\x9C/b\xEF\xBC\x9E, 2nd Cara, 3rd Dane");
    EXPECT_EQ(arena.m_Content, "1st {0}, 2nd {1}, 3rd {2}") << "the stored format stays for the next ranking";
    // The lone brace at the end makes the format invalid. With three names the message is refused;
    // with four it is accepted and passed on unformatted.
    RunScrollData guild(3, 4, "{0} {1} {2} {", 0, 0);
    Me().SetGuildWarTopRank({"A", "B", "C"});
    EXPECT_FALSE(TzUI::RunScroll::CheckConditions(guild, text));
    Me().SetGuildWarTopRank({"A", "B", "C", "D"});
    EXPECT_TRUE(TzUI::RunScroll::CheckConditions(guild, text)) << "a broken format is shown as it stands";
    EXPECT_EQ(text, "{0} {1} {2} {");
}

TEST_F(HubParts, TheMarketPlacesItsButtonsByParameterAndShowsThoseOnSale) {
    ItemmallData* mall = DB::instance()->ItemmellDB();
    auto limited = std::make_shared<SShelvesInfoData>();
    limited->m_nGoods_id = 1;
    limited->m_nGoods_Type = eSHT_LimitedFukubukuro;
    limited->m_nSellTimeBegin = 1;
    // The shelves are filled before the hub opens, since its set-up decides which buttons are
    // shown. The limited goods have a start but no end set and count as on sale.
    mall->GetAllShelvesInfo().insert_or_assign(1u, limited);
    auto expired = std::make_shared<SShelvesInfoData>();
    expired->m_nGoods_id = 2;
    expired->m_nGoods_Type = eSHT_GeneralFukubukuro;
    expired->m_nSellTimeBegin = 1;
    // The end time is exclusive: goods whose end equals the current second are already off sale.
    expired->m_nSellTimeEnd = static_cast<uint32_t>(Me().CurrentServerTime());  // ends now: not on sale
    mall->GetAllShelvesInfo().insert_or_assign(2u, expired);
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    const MainMenu::Bar& bar = MainMenu::bar();
    ASSERT_EQ(bar.m_MarketBtnPrefab.size(), 7u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar.m_MarketBtnPrefab[static_cast<size_t>(i)]->transform()->parent(), bar.m_MarketBtnPos[static_cast<size_t>(i)]->transform());
    EXPECT_EQ(bar.m_MarketBtnPrefab[6]->transform()->parent(), bar.m_MarketBtnPos[5]->transform()) << "the wheel at 6";
    EXPECT_EQ(bar.m_MarketBtnPrefab[5]->transform()->parent(), nullptr) << "the counter stays outside the bar";
    EXPECT_TRUE(bar.m_MarketBtnPrefab[0]->activeSelf());
    EXPECT_FALSE(bar.m_MarketBtnPrefab[1]->activeSelf());
    EXPECT_FALSE(bar.m_MarketBtnPrefab[5]->activeSelf());
    EXPECT_TRUE(bar.m_MarketBtnPrefab[6]->activeSelf());
    // While its goods are on sale the first button shows its effect in place of its plain image.
    EXPECT_FALSE(bar.m_MarketBtnImg[0]->activeSelf());
    EXPECT_TRUE(bar.m_MarketBtnEffect[0]->activeSelf());
}

class HubWithoutPackage03 : public HubParts {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which is where the fixture picks the templates.
        m_LeaveOut = {"market_package03"};
        HubParts::SetUp();
    }
};

TEST_F(HubWithoutPackage03, AMissingMarketTemplateOnlyRemovesItsButton) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr) << "the hub sets up without it";
    const MainMenu::Bar& bar = MainMenu::bar();
    // The list closes up instead of keeping an empty slot, so code that indexes it by button
    // number has to allow for the shift: the wheel goes from index 6 to 5, and type 7 lies past
    // the end.
    ASSERT_EQ(bar.m_MarketBtnPrefab.size(), 6u);
    EXPECT_TRUE(bar.m_MarketBtnPrefab[5]->FindChild("effect_wheel")) << "the wheel moves up to index 5";
    // Position 6 names button 7, which is not there now; the others stay shown (no sale rules).
    EXPECT_EQ(bar.m_MarketBtnPrefab[5]->transform()->parent(), nullptr);
    EXPECT_EQ(bar.m_MarketBtnPrefab[4]->transform()->parent(), bar.m_MarketBtnPos[4]->transform());
    for (const auto& button : bar.m_MarketBtnPrefab) EXPECT_TRUE(button->activeSelf());
}

TEST_F(HubParts, TheMenuPanelPopsInOneButtonAFixedStep) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    Frame(0.5f);
    hub->ShowMenu();
    EXPECT_TRUE(Shown(hub, "area_menu"));
    engine::Ref<engine::SceneObject> panel = hub->gameObject()->FindChild("area_menu/menu_main");
    ASSERT_TRUE(panel->GetComponent<TzUI::MenuAnimation>());
    // Counts the active direct children of the panel, which are its first-level buttons.
    auto shownButtons = [&] {
        int n = 0;
        for (int i = 0; i < panel->transform()->childCount(); ++i) n += panel->transform()->GetChild(i)->gameObject()->activeSelf();
        return n;
    };
    EXPECT_EQ(shownButtons(), 0);
    // A frame of exactly one fixed step brings one step of the animation, so the count after each
    // frame is exact. A longer frame could show several buttons at once.
    const float step = engine::Time::fixedDeltaTime();
    for (int expected = 1; expected <= 5; ++expected) {
        Frame(step);
        EXPECT_EQ(shownButtons(), expected);
    }
    Frame(step);
    Frame(step);
    EXPECT_FALSE(panel->GetComponent<TzUI::MenuAnimation>()) << "removed after the last";
    // A screen without the top flag shows the top bar with the panel only.
    Frame(0.5f);
    // ShowMenu toggles, so the second call closes the panel.
    hub->ShowMenu();
    EXPECT_FALSE(Shown(hub, "area_menu"));
}

TEST_F(HubParts, TheMainKeyCheckOffersGoldKeysThenDiamonds) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ItemDB* items = DB::instance()->ItemDB();
    items->AddItem(std::make_shared<ItemData>(201, 801, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // The second key sits in slot 2, the slot emptied later. Two keys cover the shortage of 2, one
    // does not, and that decides between the gold key and the diamond offer.
    items->AddItem(std::make_shared<ItemData>(202, 801, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // False means that the scene cannot be entered now, even though the box offers a way to get
    // the keys.
    EXPECT_FALSE(hub->_CheckMainKey(3001)) << "cost 5, 3 keys held";
    Arrive();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), "use gold keys");
    TakeRequests();
    Box()->OnConfirm();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{"UIUseAPItemForScene(3001)"});
    // Confirming may already have closed the box. It must be gone here, so that the next lookup
    // finds the new offer and not this one.
    if (Box() != nullptr) MainUI::OnDestroyWindowUI(Box()->gameObject());
    Arrive();
    items->RemoveItem(EItemContainerType::eICT_Item, 2);  // by slot
    EXPECT_FALSE(hub->_CheckMainKey(3001));
    Arrive();
    ASSERT_NE(Box(), nullptr);
    // The shortage is 5 - 3 = 2 and the price 2 * 20 = 40. The one gold key still held does not
    // lower it.
    EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), "buy 2 keys for 40");
    EXPECT_EQ(Box()->cost(), "40");
    EXPECT_TRUE(Box()->GemNotEnough) << "no diamonds";
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    // Exactly the cost is enough: 5 keys for a cost of 5 pass.
    Me().SetMainKey(5);
    EXPECT_TRUE(hub->_CheckMainKey(3001));
    // A scene without a row is refused rather than treated as free, whatever keys are held.
    EXPECT_FALSE(hub->_CheckMainKey(4242)) << "no scene row";
}

}  // namespace
