// The friend raid screens on the sample character, against the sample
// server: the raid list the hub's raid button asks for fills the running and
// ended pages (two running raids of Friend2001 and a forest king's raid of
// Friend2004, a won and rewarded raid of Friend2002, one of Friend2003 whose
// time ran out); a running raid starts
// with team 6 and its finder after the key check. The sample character
// finds a raid at its first clear of stage 1013, so the end of the next
// ordinary stage shows the raid pop-up's raid-found page before the result
// screen; its invitation takes at most five friends. The raid end page shows
// the share of the boss's HP dealt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "SocialFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendBattle.h"
#include "data/player/FriendDB.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/NativeBridge.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/social/BeFallUI.h"
#include "ui/screens/social/ElementFriend.h"
#include "ui/screens/social/ElementRaid.h"
#include "ui/screens/social/FriendItemTableViewController.h"
#include "ui/screens/social/RaidUI.h"
#include "world/scene/SceneCommonTool.h"

using TzUI::BeFallUI;
using TzUI::ElementRaid;
using TzUI::MainUI;
using TzUI::RaidUI;
using EUI = TzUI::UIName::EUI;

namespace {

// Raid times in the tests are written as offsets from this server time, for example kNow + 25 *
// 3600 + 30 * 60 for the end of a running raid. The sample's reports have to be dated from the
// same value.
constexpr int kNow = 1'700'000'000;

// A running stage of one scene.
struct Stage : IBattleStage {
    // The defaults describe an ordinary stage of no particular scene. A test sets scene, and for a
    // raid also type, before it calls ShowRewardUI, since these two values tell the stage end what
    // was fought.
    int scene = 0;
    ESceneType type = ESceneType::eST_Normal;
    // Constantly true, because the raid pop-up opens only while a battle stage runs.
    bool IsActive() override { return true; }
    int StageSceneID() override { return scene; }
    ESceneType StageSceneType() override { return type; }
};

// Adds the raid tables and texts to the social fixture, and helpers that drive the hub, the sample
// server and the stage end. Open, Row, EndStageWithRaidFound and Invitations return nullptr when a
// step fails, so each caller asserts on the result before using it.
class Raids : public socialtest::SocialFixture {
protected:
    // Texts go in before the base SetUp, so they are in place when it runs. The short patterns
    // keep expected values readable: "{0}%" turns 50.00 into "50.00%", and "{0}/{1}" turns 1 and 5
    // into "1/5".
    void SetUp() override {
        m_Texts[1] = "{0}";
        m_Texts[3] = "{0}%";
        m_Texts[509] = "{0}/{1}";
        m_Texts[512] = "rank S";
        m_Texts[983] = "reward full";
        m_Texts[1183] = "no battle";
        m_Texts[3069] = "go raid?";
        m_Texts[3071] = "five at most";
        socialtest::SocialFixture::SetUp();
        TzUI::RegisterAdventureComponents();
    }
    void AddTables(tztest::TestTables& tables) override {
        // Pushed before the base call so that the parameter is already in the list when the base
        // adds its tables. Its 5 is the second number of the "1/5" reward hint.
        m_Parameters.push_back({301, "5"});
        socialtest::SocialFixture::AddTables(tables);
        // Each activity ties a raid scene to its boss: 31 is the titan's raid in 70001, 32 the
        // forest king's in 70002. Activity 31 is the one the start, pop-up and invitation tests
        // expect back.
        for (auto [id, scene, boss] : {std::tuple{31, 70001, 10026}, std::tuple{32, 70002, 10022}}) {
            ActivitiesQueryRow activity;
            activity.m_ID = id;
            activity.m_SceneID1 = scene;
            activity.m_ExtraInfo1 = boss;
            tables.Row<ActivitiesQueryTable>(std::move(activity));
        }
        // Only the titan's raid scene and one ordinary stage get a row in this loop. Scene 70002
        // of activity 32 gets none, as the forest king's raid is only listed and not entered.
        for (auto [id, type] : {std::pair{70001, ESceneType::eST_FriendBattle}, std::pair{1013, ESceneType::eST_Normal}}) {
            SceneQueryRow scene;
            scene.m_ID = id;
            scene.m_sceneType = type;
            scene.m_monsterTeam = 30601;
            // The raid's 5 is the key cost the start button shows. With 2 keys in hand it leaves 3
            // to buy, which is the number in the hub's offer.
            scene.m_CostAP = id == 70001 ? 5 : 10;
            tables.Row<SceneQueryTable>(std::move(scene));
        }
        BioQueryRow boss;
        boss.m_ID = 10026;
        boss.m_Name = "Ancient Titan";
        boss.m_Icon = "m20201";
        boss.m_MapIcon = "map_10026";
        // The type picks the column of the level row and m_Lv picks the row: an MVP of level 40
        // takes m_MVP.m_Hp, a Boss of level 6 takes m_Boss.m_Hp. Changing either one shifts every
        // HP percentage the tests expect.
        boss.m_BioType = EBioType::eBT_MVP;
        boss.m_Lv = 40;
        // A percentage of the level row's HP, not an absolute amount.
        boss.m_Hp = 100;
        tables.Row<BioQueryTable>(std::move(boss));
        BioQueryRow king;
        king.m_ID = 10022;
        king.m_Name = "Forest King";
        king.m_BioType = EBioType::eBT_Boss;
        king.m_Lv = 6;
        king.m_Hp = 100;
        tables.Row<BioQueryTable>(std::move(king));
        MonsterDataRow level;
        level.m_Lv = 40;
        level.m_MVP.m_Hp = 21600;  // the titan's maximum: 21,600 x 100 / 100
        tables.Row<MonsterDataQueryTable>(std::move(level));
        MonsterDataRow kingLevel;
        kingLevel.m_Lv = 6;
        kingLevel.m_Boss.m_Hp = 2640;  // the forest king's maximum
        tables.Row<MonsterDataQueryTable>(std::move(kingLevel));
        MonsterTeamQueryRow team;
        team.m_ID = 30601;
        // Closes the chain from a scene through m_monsterTeam 30601 to the titan. Both scene rows
        // above name this team.
        team.m_BossID = 10026;
        tables.Row<MonsterTeamQueryTable>(std::move(team));
    }
    // Static, like RaidCount, so that the lambdas handed to Net can call it without capturing the
    // fixture.
    static FriendDB& Store() { return *DB::instance()->FriendDB(); }
    // Raids are grouped by finder, so the outer map's size would count finders. The sample's
    // running raids have two finders, 2001 with two raids and 2004 with one, and the sum gives 3.
    static int RaidCount(FriendDB::RaidMap& raids) {
        int n = 0;
        for (const auto& [finder, ofFinder] : raids) n += static_cast<int>(ofFinder.size());
        return n;
    }
    // The hub's raid button, once the server's raid list is stored and drawn.
    RaidUI* Open() {
        CoolDown();
        m_Hub->ClickRaidButton();
        Arrive();
        // Both counts must match before a test goes on, because the rows are picked by index and a
        // half-filled list would shift them.
        if (!Net([] { return RaidCount(Store().RaidFightingDic()) == 3 && RaidCount(Store().RaidEndDic()) == 2; })) return nullptr;
        // Waits for the reward time of the won raid as well, since the counts above can hold
        // without it. The log is tested for null before it is read. The result is not checked
        // here: without the reward, the "1/5" hint and the gift icon fail in the test itself.
        Net([] { return Store().GetFriendBattleLog(2002, kNow - 3600) && Store().GetFriendBattleLog(2002, kNow - 3600)->RewardTime > 0; });
        Frame();
        return MainUI::GetUI<RaidUI>(EUI::ui_raid);
    }
    // The index counts table rows, not visible ones. A row that is scrolled out of view has no
    // cell and gives nullptr, as does a cell without an ElementRaid.
    static ElementRaid* Row(TzUI::RaidTableViewController* list, int index) {
        TzUI::TableViewCellBase* cell = list->CellAt(index);
        return cell != nullptr ? cell->gameObject()->GetComponent<ElementRaid>().get() : nullptr;
    }
    // Callers compare BoxText() first, with an assert, and so know that a box is open before they
    // use this pointer.
    static TzUI::WindowCheck* Box() { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default); }
    // Clears a stage of the sample's map road through the requests a stage sends.
    bool Clear(int node, int mission) {
        // The half second after each call gives the server time to answer the entry before the
        // exit goes out. True means that both calls were accepted, not that the clear has been
        // recorded, so the caller waits for the effect it needs.
        if (!NativeBridge::CallLuaScript("UIEnterNode", {node, 0, 0, 0, 0, 0})) return false;
        Run(0.5f);
        if (!NativeBridge::CallLuaScript("UIExitNodeStatus", {mission, 0, 0, 0, 0, 0, 0})) return false;
        Run(0.5f);
        return true;
    }
    // The stage end of an ordinary stage, once the sample has reported the raid found.
    BeFallUI* EndStageWithRaidFound() {
        // Stage 1012 is cleared before 1013, following the map road. The || stops at the first
        // failure, so 1013 is not entered when 1012 could not be cleared.
        if (!Clear(1012, 4003) || !Clear(1013, 4004)) return nullptr;
        // The notice has to be stored before ShowRewardUI runs, because that is what puts the
        // raid-found page ahead of the result screen.
        if (!Net([] { return Store().GetFriendBattleNotifyCount() == 1; })) return nullptr;
        auto stage = std::make_shared<Stage>();
        stage->scene = 1013;
        Service<IBattleStage>::Wire(stage);
        SceneCommonTool::ShowRewardUI();
        Arrive();
        return MainUI::GetUI<BeFallUI>(EUI::ui_befall);
    }
    // The display window's friend raid list.
    static TzUI::FriendItemTableViewController* Invitations(TzUI::WindowDisplay* window) {
        engine::SceneObject* page = window->Page(TzUI::WindowDisplay::EDisplayCotentType::eDCT_FriendBattle);
        engine::Ref<engine::SceneObject> list = page != nullptr ? page->FindChild("list_partner") : nullptr;
        return list ? list->GetComponent<TzUI::FriendItemTableViewController>().get() : nullptr;
    }
};

// Reads both pages from one filled list. Rows are addressed by position: running 0 and 1 belong to
// Friend2001 and 2 to Friend2004, ended 0 is the won raid and 1 the lost one.
TEST_F(Raids, TheRaidListFillsBothPagesAndABossAtZeroHpReadsWin) {
    RaidUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_raid"}));
    EXPECT_EQ(Count(Sent(), "UIGetFriendBattleList()"), 1);
    ASSERT_EQ(screen->m_NowList->TableData().size(), 3u);
    ASSERT_EQ(screen->m_PastList->TableData().size(), 2u);
    EXPECT_FALSE(Shown(screen, "page_now/scrollview/area_empty"));
    EXPECT_EQ(TextOf(screen, "page_past/panel_title/txt_hint"), "1/5") << "one reward taken of parameter 301";

    // Running: half the titan's HP, a day and an hour and a half left (the day is not shown).
    ElementRaid* running = Row(screen->m_NowList.get(), 0);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(TextOf(running, "txt_id"), "Ancient Titan");
    EXPECT_EQ(TextOf(running, "num_level"), "40");
    EXPECT_EQ(TextOf(running, "progress_boss/percent_boss"), "50.00%");
    // The clock has moved on while the test waited, so it is set back to get an exact figure. 25 h
    // 30 min are 91,800 s; without the day's 86,400 s there remain 5,400 s, shown as "1h30m".
    Me().SetServerTime(kNow);  // the reports are dated from the sample's server time
    MainUI::OnRefresh(TzUI::ERefresh::eER_FriendBattle_UpdateTime);
    EXPECT_EQ(TextOf(running, "time/num_time"), "1h30m");
    EXPECT_EQ(TextOf(running, "txt_finder"), "Friend2001");
    for (const char* off : {"win", "fail", "txt_timeout", "gift", "txt_rewardtip"}) EXPECT_FALSE(Shown(running, off)) << off;
    // A finder's name is shown as written, never read as rich text.
    screen->m_NowList->TableData()[0].m_FriendBattle->CharName = "<b>Bold</b>";
    // The name was changed in the FriendBattle object the list holds, and this refresh makes the
    // row write its texts again without a new server list.
    MainUI::OnRefresh(TzUI::ERefresh::eER_FriendBattle_UpdateTime);
    EXPECT_EQ(TextOf(running, "txt_finder"), TzUI::UIText::Plain("<b>Bold</b>"));
    // Guards the check above, which would also pass if Plain returned its input unchanged.
    EXPECT_NE(TextOf(running, "txt_finder"), "<b>Bold</b>");
    // The forest king's raid of Friend2004: its own boss, nearly felled.
    ElementRaid* king = Row(screen->m_NowList.get(), 2);
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(TextOf(king, "txt_id"), "Forest King");
    EXPECT_EQ(TextOf(king, "num_level"), "6");
    EXPECT_EQ(TextOf(king, "progress_boss/percent_boss"), "10.00%") << "264 of 2,640";
    EXPECT_EQ(TextOf(king, "txt_finder"), "Friend2004");

    // Ended: the boss at 0 HP reads "win" with its rank S reward; the other failed with HP left.
    ASSERT_TRUE(Press(screen, "top/area_tabs/tab_past"));
    EXPECT_TRUE(Shown(screen, "page_past"));
    EXPECT_FALSE(Shown(screen, "page_now"));
    ElementRaid* won = Row(screen->m_PastList.get(), 0);
    ElementRaid* failed = Row(screen->m_PastList.get(), 1);
    ASSERT_NE(won, nullptr);
    ASSERT_NE(failed, nullptr);
    // Confirms that row 0 is the won raid before its icons are judged, since the order comes from
    // the list.
    EXPECT_EQ(won->FriendBattleData->CharID, 2002);
    EXPECT_TRUE(Shown(won, "win"));
    EXPECT_TRUE(Shown(won, "gift"));
    EXPECT_EQ(TextOf(won, "txt_rewardtip"), "rank S");
    EXPECT_FALSE(Shown(won, "time/num_time"));
    EXPECT_FALSE(Shown(won, "progress_boss"));
    EXPECT_TRUE(Shown(failed, "fail"));
    EXPECT_FALSE(Shown(failed, "txt_rewardtip"));
    // 5,000 / 21,600 is 0.23148, so the second decimal is rounded up; cutting it off would give
    // 23.14.
    EXPECT_EQ(TextOf(failed, "progress_boss/percent_boss"), "23.15%") << "5,000 of 21,600";
}

// Follows the start button through its states: off with nothing selected, on after a tap, refused
// for lack of keys, then confirmed and sent.
TEST_F(Raids, ARowSelectsItsFindersRaidsAndTheStartSendsTheEntryAfterTheKeyCheck) {
    RaidUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    engine::Ref<engine::Button> start = screen->gameObject()->FindChild("page_now/bottom/btn_start")->GetComponent<engine::Button>();
    EXPECT_FALSE(start->interactable()) << "nothing selected";
    EXPECT_FALSE(Shown(screen, "page_now/bottom/txt_key"));

    ElementRaid* second = Row(screen->m_NowList.get(), 1);
    ASSERT_NE(second, nullptr);
    engine::InputSource::TapOn(second->gameObject());
    Frame();
    // The selection is the very object of the tapped row, while the m_Select marks checked next go
    // by finder. Row 0 is therefore marked too, although only row 1 was tapped.
    EXPECT_EQ(screen->SelectFriendBattle(), screen->m_NowList->TableData()[1].m_FriendBattle);
    // Both raids of Friend2001, not the forest king's raid of Friend2004.
    for (const auto& row : screen->m_NowList->TableData())
        EXPECT_EQ(row.m_Select, row.m_FriendBattle->CharID == 2001) << row.m_FriendBattle->CharID;
    EXPECT_TRUE(start->interactable());
    EXPECT_TRUE(Shown(screen, "page_now/bottom/txt_key"));
    EXPECT_EQ(TextOf(screen, "page_now/bottom/txt_key"), "5");

    // Too few keys: the hub's key check refuses, no entry goes out.
    const int keys = Me().MainKey();
    Me().SetMainKey(2);
    // Reading the sent requests also empties the record, so the check after the press sees only
    // what that press caused.
    Sent();
    CoolDown();
    ASSERT_TRUE(Press(screen, "page_now/bottom/btn_start"));
    Arrive();
    EXPECT_EQ(BoxText(), "buy 3 keys for 0") << "the hub's key offer";
    EXPECT_TRUE(Sent().empty());
    // Closes the key offer so that the next BoxText() reads the start's own question.
    MainUI::OnAllDestroyWindow();
    Arrive();

    Me().SetMainKey(keys);
    Frame(1.6f);  // the start button's press cool-down
    ASSERT_TRUE(Press(screen, "page_now/bottom/btn_start"));
    Arrive();
    ASSERT_EQ(BoxText(), "go raid?");
    Box()->OnConfirm();
    // The entry carries scene 70001, team 6 and, as its fifth value, the finder 2001.
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIEnterNode(70001,6,0,0,2001,0)"});
    EXPECT_EQ(Store().FriendBattleActivityID(), 31);
}

// A refill replaces the FriendBattle objects, so a selection has to be found again in the new
// list. First the raid is still there and stays selected, then it has ended and the selection is
// cleared.
TEST_F(Raids, ASelectedRaidThatARefillNoLongerHoldsIsLetGo) {
    RaidUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ElementRaid* first = Row(screen->m_NowList.get(), 0);
    ASSERT_NE(first, nullptr);
    engine::InputSource::TapOn(first->gameObject());
    Frame();
    ASSERT_TRUE(screen->SelectFriendBattle());
    engine::Ref<engine::Button> start = screen->gameObject()->FindChild("page_now/bottom/btn_start")->GetComponent<engine::Button>();
    // The server's list again (back on top): the raid is still running, so it stays picked.
    const std::shared_ptr<FriendBattle> before = screen->SelectFriendBattle();
    screen->Refresh(TzUI::ERefresh::eER_BackRefresh);
    // A different object under the same finder and end time shows that the refill has arrived.
    // Holding the old one in before keeps it alive, so the new object cannot take its address and
    // look unchanged.
    ASSERT_TRUE(Net([&] { return Store().GetFriendBattle(2001, kNow + 25 * 3600 + 30 * 60) != before; }));
    Frame();
    ASSERT_TRUE(screen->SelectFriendBattle());
    EXPECT_EQ(screen->SelectFriendBattle()->EndTime, kNow + 25 * 3600 + 30 * 60);
    EXPECT_TRUE(start->interactable());

    // The raid's boss falls in a fight (the server ends it): the selection goes with it.
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIEnterNode", {70001, 6, 0, 0, 2001, 0}));
    Run(0.5f);
    // The titan's full HP, enough to end the raid whatever HP is left. The entry named only the
    // finder, who has two raids; the one that falls is the one with the latest end time, which is
    // why this test selected row 0.
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIExitNodeBattleData", {21600}));
    ASSERT_TRUE(Net([] { return RaidCount(Store().RaidFightingDic()) == 2 && RaidCount(Store().RaidEndDic()) == 3; }));
    Frame();
    EXPECT_FALSE(screen->SelectFriendBattle()) << "the raid of the latest end time fell";
    EXPECT_FALSE(start->interactable());
    EXPECT_FALSE(Shown(screen, "page_now/bottom/txt_key"));
    // The past list takes up the ended raid although its tab has not been pressed in this test.
    EXPECT_EQ(screen->m_PastList->TableData().size(), 3u);
}

// Goes the whole way from the stage end through the raid-found page and the friend window to the
// request sent and the result screen.
TEST_F(Raids, AStageEndWithARaidFoundShowsTheRaidFoundPageFirstAndASixthInvitationTurnsItselfOff) {
    BeFallUI* popUp = EndStageWithRaidFound();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_befall"})) << "no result screen yet";
    EXPECT_EQ(Store().GetFriendBattleNotifyCount(), 0) << "the notice is used up";
    EXPECT_TRUE(Shown(popUp, "raid/bossbattle"));
    EXPECT_FALSE(Shown(popUp, "raid/end"));
    EXPECT_EQ(TextOf(popUp, "raid/bossbattle/txt_name"), "Ancient Titan");
    EXPECT_EQ(popUp->m_ActivityID, 31);
    ASSERT_TRUE(Store().GetNowFriendBattle(1001)) << "the sample reports the raid found";
    // The end time goes out with the invitation to tell the raid apart, so the pop-up must hold
    // the stored one.
    EXPECT_EQ(popUp->m_EndTime, Store().GetNowFriendBattle(1001)->EndTime);

    Sent();
    ASSERT_TRUE(Press(popUp, "raid/bossbattle/btn_invite"));
    Arrive();
    auto* window = MainUI::GetWindowUI<TzUI::WindowDisplay>(EUI::window_display);
    ASSERT_NE(window, nullptr);
    TzUI::FriendItemTableViewController* list = Invitations(window);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->TableData().size(), 30u) << "every friend, as a select row";
    for (int k = 0; k < 6; ++k) {
        if (list->CellAt(k) == nullptr) {  // scrolled into view
            // Position 1 is the top and 0 the bottom. Thirty rows make 29 steps, so row 5 is
            // reached at 1 - 5/29, about 0.83. The frame afterwards lets the list build the cell.
            list->CachedScrollRect()->SetVerticalNormalizedPosition(1.0f - static_cast<float>(k) / 29.0f);
            Frame();
        }
        TzUI::TableViewCellBase* cell = list->CellAt(k);
        ASSERT_NE(cell, nullptr) << k;
        engine::Ref<engine::SceneObject> select = cell->gameObject()->FindChild("select");
        ASSERT_TRUE(select) << k;
        engine::Ref<engine::Toggle> toggle = select->GetComponent<engine::Toggle>();
        toggle->SetIsOn(true);
        // Checked with no frame in between: the sixth toggle is already off again when SetIsOn
        // returns. Rows 0 to 4 stay on.
        EXPECT_EQ(toggle->isOn(), k < 5) << k;
    }
    EXPECT_EQ(window->SelectedIDs().size(), 5u);
    Arrive();
    ASSERT_EQ(BoxText(), "five at most");
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    // The IDs and the end time are copied now, because closing the window takes both it and the
    // pop-up away before the request is compared.
    const std::vector<int> chosen = window->SelectedIDs();
    const int endTime = popUp->m_EndTime;
    // Kept as a Ref because it turns false once the button is destroyed, which the last check
    // relies on.
    engine::Ref<engine::Button> invite = popUp->gameObject()->FindChild("raid/bossbattle/btn_invite")->GetComponent<engine::Button>();
    window->CloseBtnClick();
    // Has to be read before Arrive(), while the pop-up still exists.
    EXPECT_FALSE(invite->interactable()) << "no second invitation";
    Arrive();
    std::string ids;
    // Joins the IDs with commas and no spaces in the order SelectedIDs() gives them, matching how
    // the request is recorded.
    for (int id : chosen) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    EXPECT_EQ(Count(Sent(), "UIFriendBattleGiveBuff(31," + std::to_string(endTime) + ",{" + ids + "})"), 1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_reward"})) << "on to the result; the pop-up goes";
    EXPECT_FALSE(invite) << "the pop-up is gone";
}

// An empty choice skips the request but not the step to the result screen, so a player who invites
// nobody is not held on the pop-up.
TEST_F(Raids, ClosingTheInvitationWithNoFriendChosenSendsNothingAndMovesOn) {
    BeFallUI* popUp = EndStageWithRaidFound();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(Press(popUp, "raid/bossbattle/btn_invite"));
    Arrive();
    auto* window = MainUI::GetWindowUI<TzUI::WindowDisplay>(EUI::window_display);
    ASSERT_NE(window, nullptr);
    Sent();
    window->CloseBtnClick();
    Arrive();
    // Closing may send other requests, so only the invitation is ruled out. rfind with position 0
    // matches at the start of the line alone.
    for (const std::string& line : Sent()) EXPECT_EQ(line.rfind("UIFriendBattleGiveBuff", 0), std::string::npos) << line;
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_reward"}));
}

TEST_F(Raids, TheRaidEndPageShowsTheShareOfTheBossesHpAtMostAHundredAndClosingEndsTheStage) {
    struct Case {
        int damage;
        float maxHp;
        const char* share;
    };
    // 10,800 of 21,600 is half; 30,000 would be 138.89 and is capped at 100.00. A maximum of zero
    // or less gives an empty text instead of a division. The percent sign is not part of the
    // result; text 3 adds it on the page.
    const Case cases[] = {{10800, 21600.0f, "50.00"}, {30000, 21600.0f, "100.00"}, {100, 0.0f, ""}, {100, -5.0f, ""}};
    for (const Case& c : cases) EXPECT_EQ(BeFallUI::ShareText(c.damage, c.maxHp), c.share) << c.damage << "/" << c.maxHp;

    auto stage = std::make_shared<Stage>();
    stage->scene = 70001;
    // This type, together with the raid scene, makes the same ShowRewardUI call open the raid end
    // page instead of the raid-found page.
    stage->type = ESceneType::eST_FriendBattle;
    Service<IBattleStage>::Wire(stage);
    // Stored before the pop-up opens, since the page takes its share from here.
    Store().SetFriendBattleDamage(30000);
    SceneCommonTool::ShowRewardUI();
    Arrive();
    BeFallUI* popUp = MainUI::GetUI<BeFallUI>(EUI::ui_befall);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->m_PageType, BeFallUI::EBFT_RaidEnd);
    EXPECT_TRUE(Shown(popUp, "raid/end"));
    EXPECT_FALSE(Shown(popUp, "raid/bossbattle"));
    EXPECT_EQ(TextOf(popUp, "raid/end/area_info/num_score02"), "100.00%") << "more than the titan's 21,600";
    EXPECT_FALSE(Shown(popUp, "raid/end/area_info/num_score01"));
    EXPECT_TRUE(popUp->gameObject()->FindChild("raid/end/area_info/area_hero/team_pos")->transform()->childCount() == 1)
        << "the crew row of team 6";

    int stageEnds = 0;
    // Kept in a variable because Remove needs the same object that Add was given. The handler
    // writes to the local stageEnds by reference and must be off the event before that goes out of
    // scope.
    const auto onEnd = EventNote::Message<float>::FromCallable([&stageEnds](float) { ++stageEnds; });
    EventNote::Add(EventKeys::STAGE_END, onEnd);
    ASSERT_TRUE(Press(popUp, "raid/end/btn_close"));
    Arrive();
    EventNote::Remove(EventKeys::STAGE_END, onEnd);
    // Exactly one, so that a close which raised the event twice would fail as well.
    EXPECT_EQ(stageEnds, 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"ui_menu"});
}

}  // namespace

namespace {

// Checks the server's own limit through Lua, without the window that stops a sixth choice. The
// friends travel in the global FriendBattleGiveBuff; the second argument differs between the
// calls, 2 and then 1, to tell their answers apart.
TEST_F(Raids, TheServerTakesAnInvitationOfAtMostFiveFriends) {
    ASSERT_EQ(tztest::RunLua("FriendBattleGiveBuff = {2001, 2002, 2003, 2004, 2005}; UIFriendBattleGiveBuff(31, 2)"), "");
    ASSERT_TRUE(Net([] { return tztest::LuaGlobal("NetSession.acks.UIFriendBattleGiveBuff ~= nil") == "true"; }));
    EXPECT_EQ(tztest::LuaGlobal("#NetSession.acks.UIFriendBattleGiveBuff[3]"), "5");
    // Six are refused; a request sent after them is answered once they have been passed over.
    ASSERT_EQ(tztest::RunLua("FriendBattleGiveBuff = {2001, 2002, 2003, 2004, 2005, 2006}; UIFriendBattleGiveBuff(31, 1)"), "");
    ASSERT_EQ(tztest::RunLua("UINodeAnimation(77)"), "");
    ASSERT_TRUE(Net([] { return tztest::LuaGlobal("NetSession.acks.UINodeAnimation ~= nil") == "true"; }));
    // The stored answer still carries the 2 of the first call. Had the list of six been taken, its
    // 1 would stand here.
    EXPECT_EQ(tztest::LuaGlobal("NetSession.acks.UIFriendBattleGiveBuff[2]"), "2") << "the list of six is not taken";
}

}  // namespace
