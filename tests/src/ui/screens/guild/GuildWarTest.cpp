// The guild war on the sample character against the sample server's war
// timeline (sign-up, preparation, fight, end): the hub's sign-up debounce
// and countdowns, the participants, the castle defence editor, the attack
// with its buffs, the war map, the log's read marks and the result; with the
// figures of the season countdown, the phase text and the result page.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GWarFamilyScore.h"
#include "data/player/GWarLogData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/GuildBuildingQueryTable.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Slider.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/SendData.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/guild/DragSlotPlayer.h"
#include "ui/screens/guild/ElementGStage.h"
#include "ui/screens/guild/GWarCommon.h"
#include "ui/screens/guild/GWarGameUI.h"
#include "ui/screens/guild/GWarLogTableViewController.h"
#include "ui/screens/guild/GWarMainUI.h"
#include "ui/screens/guild/GWarMemberUI.h"
#include "ui/screens/guild/GWarResultUI.h"
#include "ui/screens/guild/GuildBannerLoopTableViewController.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/WindowGwar.h"
#include "ui/screens/guild/WindowLog.h"
#include "ui/screens/profile/UserUI.h"

using guildtest::GuildFixture;
using TzUI::GWarMainUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// The text splits the seconds left into hours, minutes and seconds and never carries hours into
// days: 3725 = 3600 + 2 x 60 + 5 gives 1, 2 and 5, and 90061 gives 25 hours. A negative remainder
// reads the same as zero.
TEST(GuildWarTimes, ThePhaseTextNeverGoesBelowZero) {
    struct Case {
        int remaining;
        const char* text;
    } cases[] = {{3725, "1時2分5秒"}, {0, "0時0分0秒"}, {-1, "0時0分0秒"}, {59, "0時0分59秒"}, {90061, "25時1分1秒"}};
    for (const Case& c : cases) EXPECT_EQ(TzUI::gwar::PhaseText(c.remaining), c.text) << c.remaining;
}

TEST(GuildWarTimes, TheSeasonEndsAtFiveOnTheUtcPlusEightClockEveryCycle) {
    // 2024-01-01 05:00 on the UTC+8 wall clock is 2023-12-31 21:00 UTC.
    const std::int64_t start = 1704056400;
    // The cycle is counted in hours: with 24 the season ends every 86400 s, so one second past the
    // third end leaves 86399. A season with cycle 0 gives a negative figure, which is not raised
    // to zero, while a start day that is no date gives 0.
    struct Case {
        int startDay, cycle;
        std::int64_t server, left;
    } cases[] = {
        {20240101, 24, start, 0},                 // exactly at the start: nothing left
        {20240101, 24, start - 1, 1},             // one second before
        {20240101, 24, start + 3 * 86400, 0},     // a whole number of cycles later
        {20240101, 24, start + 3 * 86400 + 1, 86399},
        {20240101, 0, start + 10, -10},           // no cycle: the end stays behind
        {20241301, 24, start, 0},                 // no such date
        {0, 24, start, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GWarMainUI::SeasonLeft(c.startDay, c.cycle, c.server), c.left) << c.startDay << " " << c.server;
}

// SinceFight takes the present time first and the fight's time second. Hours run past 24 (26 h 5
// min stays 26 and 5), odd seconds are dropped (59 s is 0 and 0), and a fight dated 30 s ahead
// counts as just fought.
TEST(GuildWarTimes, TheLogCountsWholeDaysInItsHours) {
    struct Case {
        int ago, hours, minutes;
    } cases[] = {{26 * 3600 + 5 * 60, 26, 5}, {59, 0, 0}, {3600, 1, 0}, {-30, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TzUI::SlotGWarLog::SinceFight(1'700'000'000, 1'700'000'000 - c.ago), std::make_pair(c.hours, c.minutes)) << c.ago;
}

// A test reaches a war state step by step: Found() makes the guild and enters its members,
// SignUp() applies through the hub, then one Phase() call per step leads to the preparation and on
// to the fight. Map(), Open() and the drag helpers work on the screens after that. The order
// matters, as each step waits for a state that the one before makes possible.
class GuildWar : public GuildFixture {
protected:
    void SetUp() override {
        // Short stand-alone texts keep the expected strings readable: with 3082 the buff test
        // reads back "Pay 20 to attack Their crystal 1?".
        m_Texts[3] = "{0}%";
        m_Texts[805] = "{0}d{1}h{2}m";
        m_Texts[1549] = "{0}/{1}";
        m_Texts[3081] = "Attack {0}?";
        m_Texts[3082] = "Pay {0} to attack {1}?";
        m_Texts[650] = "To war";
        GuildFixture::SetUp();
        // Cleared last, so that the recorded SDK calls a test looks at do not include those of the
        // set-up.
        native::SdkDevice::ClearCalls();
    }
    void AddTables(tztest::TestTables& tables) override {
        // Parameters 154 to 156 name the three buffs by row id, and 799 gets no row. 158 to 162
        // are the prices of stack levels 1 to 5; the buff test pays 20 for two stacks and 40 + 160
        // for three of one and five of another. They are added before the base call, so that they
        // are in the list when it runs.
        for (const auto& p : std::vector<std::pair<int, std::string>>{
                 {144, "20240101"}, {145, "336"}, {149, "60"}, {150, "60"}, {153, "20"}, {154, "701"}, {155, "702"},
                 {156, "799"}, {157, "2"}, {158, "10"}, {159, "20"}, {160, "40"}, {161, "80"}, {162, "160"}, {491, "5"}})
            m_Parameters.push_back(p);
        GuildFixture::AddTables(tables);
        // Buff 1 stacks to 3, buff 2 to 9 (beyond the five priced levels); buff 3 has no row.
        for (const auto& [id, limit] : std::vector<std::pair<int, int>>{{701, 3}, {702, 9}}) {
            BuffQueryRow buff;
            buff.m_BuffID = id, buff.m_Name = "buff" + std::to_string(id), buff.m_StackLimit = limit;
            tables.Row<BuffQueryTable>(std::move(buff));
        }
        // Row 0 is only a filler, since the ids start at 1. The ones in a row are the seats of
        // that castle: 2, 3 and 5. The slot counts in the dragging test and the totals in the
        // result test depend on them.
        const int teams[4][5] = {{0}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 1}};
        for (int id = 1; id <= 3; ++id) {
            GuildBuildingQueryRow b;
            // Each castle is tied to the crystal of the same id. The points, 100 x id here and 50
            // x id for the crystal, enter the maximum score that
            // EachSidesTotalsComeFromItsOwnParticipants adds up, so a change here changes its
            // percentages too.
            b.m_ID = id, b.m_BrokenPoint = 100 * id, b.m_GuardID = id;
            b.m_Team1 = teams[id][0], b.m_Team2 = teams[id][1], b.m_Team3 = teams[id][2], b.m_Team4 = teams[id][3],
            b.m_Team5 = teams[id][4];
            b.m_MyBuildingName = "Our castle " + std::to_string(id), b.m_EnemyBuildingName = "Their castle " + std::to_string(id);
            b.m_MyNormalImg = "my" + std::to_string(id), b.m_EnemyNormalImg = "en" + std::to_string(id);
            b.m_MyBrokenImg = "my_broken", b.m_EnemyBrokenImg = "en_broken";
            // Rows stand apart (the map's controls are along its top).
            b.m_MyPosX = b.m_EnemyPosX = -300 + 150 * id, b.m_MyPosY = b.m_EnemyPosY = -120;
            tables.Row<GuildBuildingQueryTable>(std::move(b));
            GuildGuardQueryRow g;
            g.m_ID = id, g.m_BreakPoint = 50 * id;
            // Own and enemy names differ, so a text read from the screen also tells which side was
            // opened.
            g.m_MyBuildingName = "Our crystal " + std::to_string(id), g.m_EnemyBuildingName = "Their crystal " + std::to_string(id);
            g.m_MyPosX = g.m_EnemyPosX = -300 + 150 * id, g.m_MyPosY = g.m_EnemyPosY = -260;
            g.m_MyNormalImg = "cmy", g.m_EnemyNormalImg = "cen", g.m_MyBrokenImg = "cmy_broken", g.m_EnemyBrokenImg = "cen_broken";
            tables.Row<GuildGuardQueryTable>(std::move(g));
        }
    }

    // Founds the guild "Harbor" (the player its leader, three recruits),
    // enters the player and the recruits for the war with both teams set.
    void Found() {
        // Every request waits for its effect before the next goes out, because the later ones need
        // the guild to exist and its members to be known. An ASSERT that fails in a void helper
        // leaves only the helper, and the test that called it runs on.
        SendData::luaFamilyCreate("Harbor", 0x10101);
        ASSERT_TRUE(Until([] { return Own().ID() != 0; }));
        SendData::luaGetFamilyData();
        ASSERT_TRUE(Until([] { return Own().LeaderID() == Me().ID(); }));
        SendData::luaGetFamilyMember();
        // The wait covers the player's own row and at least four members. It has to come before
        // the sign-up of the members, as a loop over an empty list would enter nobody and the
        // all_of below is true for an empty list.
        ASSERT_TRUE(Until([] { return Own().GetMemberData(Me().ID()) != nullptr && Members().size() >= 4; }));
        for (const auto& m : Members()) SendData::luaSetMemberJoinWar(m->ID, true);
        ASSERT_TRUE(Until([] {
            // Kept in one variable because Members() returns a new vector on each call, and
            // begin() and end() must belong to the same one.
            const auto all = Members();
            return std::all_of(all.begin(), all.end(), [](const auto& m) { return m->JoinWar(); });
        }));
        SetForces();
    }
    // Distinct forces, so the members' defence ranks have one order (the
    // war teams the hub asks for set them again).
    static void SetForces() {
        // The second call raises the force before using it, so the first member gets attack 100
        // and defence 200, the next 200 and 300, and the fourth 400 and 500. No two members share
        // a defence force.
        int force = 100;
        for (const auto& m : Members()) m->SetAttackForce(force), m->SetDefenceForce(force += 100);
    }
    // The vector is a fresh copy of the list, but its entries are the stored members themselves,
    // so SetForces() changes the real data. Empty entries and applicants still waiting to join are
    // left out.
    static std::vector<std::shared_ptr<GuildMemberData>> Members() {
        std::vector<std::shared_ptr<GuildMemberData>> out;
        for (const auto& m : Own().GetMemberData())
            if (m && m->Rank() != EGM_WaitToJoin) out.push_back(m);
        return out;
    }
    // Sorted by id, so that r[0], r[1] and r[2] mean the same recruits whatever order the member
    // list has.
    static std::vector<int> Recruits() {
        std::vector<int> ids;
        for (const auto& m : Members())
            if (m->ID != Me().ID()) ids.push_back(m->ID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static GuildDB& Store() { return *DB::instance()->GuildDB(); }
    // Signs up on the server and lets the timeline move `phases` on, with the war data fetched.
    void Phase(int state) {
        // One command moves the war one phase, so `state` must be the phase right after the
        // present one. A test that needs the fight calls this for the preparation first; asking
        // for the fight straight from the sign-up would wait in vain.
        ASSERT_TRUE(m_Server.Command("war next"));
        int frames = 0;
        ASSERT_TRUE(Until([state, &frames] {
            // The state changes on the server, so it has to be asked for again and again. The
            // counter lives outside the lambda and limits the requests to the first check and
            // every tenth after it.
            if (frames++ % 10 == 0) SendData::luaGetUpdateFamilyData();
            return Own().WarState() == state;
        }));
        SendData::luaGetFamilyWarData();
        // An enemy whose id is 0 counts as not there yet. Tests read GWarEnemyData() without a
        // check of their own after this wait.
        ASSERT_TRUE(Until([] { return Store().GWarEnemyData() && Store().GWarEnemyData()->ID() != 0; }));
        Run(0.1f);
    }
    void SignUp() {
        // Sign-up clicks are ignored for 2.0 s after the last accepted one, even if that was made
        // on an earlier hub. Running 2.1 s first makes sure that the click below is taken.
        Run(2.1f);
        Hub()->ApplyGuildWar();
        ASSERT_TRUE(Until([] { return Own().WarState() == eFWS_SignUp; }));
        // Repeated here because the war teams that the hub asks for overwrite the forces set in
        // Found().
        SetForces();
    }
    GWarMainUI* Hub() {
        // An open hub is used again, so a test can call Hub() as often as it likes and still work
        // on the same screen. Only after DestroyUI does a call open a new one.
        if (auto* hub = MainUI::GetUI<GWarMainUI>(EUI::ui_gwar_main)) return hub;
        return OpenScreen<GWarMainUI>(EUI::ui_gwar_main);
    }
    TzUI::GWarGameUI* Map() {
        // The map is opened by way of the hub, which is opened too if need be. The result is null
        // if the map did not come up, hence the ASSERT_NE in the tests.
        if (auto* map = MainUI::GetUI<TzUI::GWarGameUI>(EUI::ui_gwar_game)) return map;
        Hub()->OpenMap();
        Arrive();
        return MainUI::GetUI<TzUI::GWarGameUI>(EUI::ui_gwar_game);
    }
    // Null while no pop-up is open; the tests use that to tell that a window has closed.
    static TzUI::WindowGwar* Popup() { return MainUI::GetWindowUI<TzUI::WindowGwar>(EUI::window_gwar); }
    // Opens the pop-up of a row of the map's page shown.
    TzUI::WindowGwar* Open(TzUI::GWarGameUI* map, EGWarStageType stage, int id) {
        // Only the page on show is searched, so the toggle has to be set to the wanted side first.
        // Castles and crystals both use the ids 1 to 3, which is why the stage type is compared as
        // well.
        for (const auto& row : map->m_type == eGPT_Army ? map->m_ArmyStage : map->m_EnemyStage)
            if (row && row->m_StageType == stage && row->TempID == id) {
                EXPECT_TRUE(Press(row.get(), "icon_stage"));
                Arrive();
                return Popup();
            }
        // A function that returns a value cannot use ASSERT, so a missing row is recorded as a
        // failure and the null is left for the caller to check.
        ADD_FAILURE() << "no row " << id;
        return nullptr;
    }
    // Slots count from 0 and the index is not checked against the castle's seats: castle 1 has
    // only 0 and 1.
    static engine::SceneObject* Slot(TzUI::WindowGwar* w, int k) { return w->m_Slots[static_cast<std::size_t>(k)]->gameObject(); }
    // The portrait of a member's row in the pop-up's member list.
    static engine::SceneObject* Portrait(TzUI::WindowGwar* w, int member) {
        // The search goes over the cells the list has at the moment, so a member without a cell is
        // not found and gives null. Cells of another kind, or without member data, are passed
        // over.
        for (TzUI::TableViewCellBase* cell : w->MemberList()->Cells())
            if (auto row = cell->GetComponent<TzUI::ElementMember>(); row && row->GuildMemberData && row->GuildMemberData->ID == member)
                return row->gameObject()->FindChild("element_badge/icon_hero").get();
        return nullptr;
    }
    static void Drop(TzUI::WindowGwar* w, engine::SceneObject* from, int to) {
        // A drop is told apart by its source alone: pointerDrag is either a portrait from the
        // list, which places a member, or another slot, which moves or swaps. The target slot's
        // handler is called directly, with no begin or end of a drag around it.
        engine::PointerEventData data;
        data.pointerDrag = engine::Ref<engine::SceneObject>(from);
        w->m_Slots[static_cast<std::size_t>(to)]->OnDrop(data);
    }
};

TEST_F(GuildWar, SignUpAndWithdrawalShareOneDebounceAcrossHubs) {
    Found();
    GWarMainUI* hub = Hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Shown(hub, "bottom/area_battle/area_apply/btn_apply")) << "the leader signs up";
    EXPECT_FALSE(Shown(hub, "bottom/area_battle/area_apply/txt_hint"));
    EXPECT_FALSE(Shown(hub, "team/btn_start"));
    EXPECT_EQ(TextOf(hub, "bottom/area_info/num_member"), "4/22");
    // Waits out any click accepted before this test. The Sent() after it empties the record of
    // requests, so the counts below start from zero.
    Run(2.1f);
    Sent();
    ASSERT_TRUE(Press(hub, "bottom/area_battle/area_apply/btn_apply"));
    Run(1.9f);
    hub->ApplyGuildWar();
    EXPECT_EQ(Named(Sent(), "UIFamilyWarSignUp").size(), 1u) << "1.9 s later";
    // The refused click at 1.9 s does not start the wait anew. If it did, this one, only 0.2 s
    // later, would be refused too.
    Run(0.2f);
    hub->ApplyGuildWar();
    EXPECT_EQ(Named(Sent(), "UIFamilyWarSignUp").size(), 1u) << "2.1 s after the first";

    // A new hub keeps the debounce of the last accepted click.
    MainUI::DestroyUI(EUI::ui_gwar_main);
    Arrive();
    hub = Hub();
    ASSERT_NE(hub, nullptr);
    // The withdrawal is held back by the sign-up sent just before: both share one time stamp, and
    // it outlives the hub that set it.
    hub->CancelGuildWar();
    EXPECT_TRUE(Named(Sent(), "UIFamilyWarSignOut").empty()) << "within 2.0 s on a new hub";
    Run(2.1f);
    hub->CancelGuildWar();
    EXPECT_EQ(Named(Sent(), "UIFamilyWarSignOut").size(), 1u);
    ASSERT_TRUE(Until([] { return Own().WarState() == eFWS_None; }));
    ASSERT_TRUE(Until([hub] { return Shown(hub, "bottom/area_battle/area_apply/btn_apply"); }));
}

TEST_F(GuildWar, OnlyTheLeaderAndTheR4sSeeTheSignUpButton) {
    // The guild is only filled in locally, with somebody else as its leader, so that at first the
    // rank alone decides.
    Own().SetID(7);
    Own().SetLeaderID(Me().ID() + 1);
    struct Case {
        EGuildMemberRank rank;
        bool button;
    } cases[] = {{EGM_R3, false}, {EGM_R4, true}, {EGM_Owner, false}};
    // EGM_Owner without a button shows that leadership is read from the guild's leader id and not
    // from the rank. The last step checks the reverse: with the player's id as leader id the
    // button is there.
    for (const Case& c : cases) {
        JoinAs(c.rank);
        GWarMainUI* hub = Hub();
        ASSERT_NE(hub, nullptr);
        // Hub() gives back the hub opened in the first round, which was drawn for the old rank, so
        // the state has to be set again.
        hub->SetGwarState();
        EXPECT_EQ(Shown(hub, "bottom/area_battle/area_apply/btn_apply"), c.button) << c.rank;
        EXPECT_EQ(Shown(hub, "bottom/area_battle/area_apply/txt_hint"), !c.button) << c.rank;
    }
    Own().SetLeaderID(Me().ID());
    Hub()->SetGwarState();
    EXPECT_TRUE(Shown(Hub(), "bottom/area_battle/area_apply/btn_apply")) << "the leader, whatever the rank";
}

TEST_F(GuildWar, ThePreparationShowsTheEnemyAndCountsDownToTheFight) {
    Found();
    SignUp();
    GWarMainUI* hub = Hub();
    ASSERT_TRUE(Until([hub] { return Shown(hub, "bottom/area_battle/area_approval/btn_cancel"); }));
    EXPECT_FALSE(Shown(hub, "bottom/area_battle/area_apply"));
    EXPECT_FALSE(Shown(hub, "team/btn_start"));
    Phase(eFWS_Prepare);
    ASSERT_TRUE(Until([hub] { return Shown(hub, "bottom/area_battle/area_guild"); }));
    const std::string enemy = "bottom/area_battle/area_guild/";
    EXPECT_EQ(TextOf(hub, enemy + "txt_name_enemy"), "Raven");
    // A precondition for the next line: with equal levels both capacities would be the same number
    // and the check could not tell whose was used. At level 1 the own guild holds 20 + 2 = 22, so
    // the text is "3/22".
    ASSERT_NE(Own().Lv(), Store().GWarEnemyData()->Lv());
    EXPECT_EQ(TextOf(hub, enemy + "num_member02"), "3/" + std::to_string(20 + 2 * Own().Lv()))
        << "over the own guild's capacity, not Raven's (level 2)";
    EXPECT_TRUE(Shown(hub, "team/btn_start"));
    EXPECT_FALSE(Shown(hub, "bottom/area_battle/area_apply"));
    // Another guild's name is shown as plain text.
    Store().GWarEnemyData()->SetName("<color=red>Raven</color>");
    hub->SetEnemyGuildData();
    // Two checks, as the first would also pass if Plain() gave the name back unchanged.
    EXPECT_EQ(TextOf(hub, enemy + "txt_name_enemy"), TzUI::guild::Plain("<color=red>Raven</color>"));
    EXPECT_NE(TextOf(hub, enemy + "txt_name_enemy"), "<color=red>Raven</color>");
    const int now = Me().CurrentServerTime();
    for (const auto& [remaining, text] : std::vector<std::pair<int, std::string>>{{3725, "1時2分5秒"}, {-1, "0時0分0秒"}}) {
        // The countdown ends 3600 s after GWarTime. For 3725 s left the time is set to now + 125,
        // and for -1 to now - 3601, a fight that should have begun a second ago and reads as zero.
        Store().GWarTime = now - 3600 + remaining;
        hub->Refresh(TzUI::ERefresh::eER_GWar_UpdateTime);
        EXPECT_EQ(TextOf(hub, enemy + "time/num_time"), text) << remaining;
    }
    // The participants: the four of the guild over its capacity, switched to the defence teams.
    Sent();
    ASSERT_TRUE(Press(hub, "bottom/btn_member"));
    Arrive();
    EXPECT_EQ(Named(Sent(), "UIGetMemberWarTeam").size(), 1u);
    auto* members = MainUI::GetUI<TzUI::GWarMemberUI>(EUI::ui_gwar_member);
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(TextOf(members, "top/num_ member"), "4/22");
    // The toggle is set and its handler then called by hand, so the rows are sure to have been
    // switched when they are read.
    members->m_BtnSwitch->SetIsOn(false);
    members->SetBtnSwitch();
    for (const auto& row : members->m_List->TableData()) EXPECT_EQ(row.m_TeamDataType, EGWarTeamType::eGTT_Defence);
}

TEST_F(GuildWar, TheParticipantsRowsLeaveTheHubsBackButtonFreeAndItTakesThemBackToTheWarHub) {
    Found();
    GWarMainUI* hub = Hub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Press(hub, "bottom/btn_member"));
    Arrive();
    auto* members = MainUI::GetUI<TzUI::GWarMemberUI>(EUI::ui_gwar_member);
    ASSERT_NE(members, nullptr);
    Run(0.3f);
    SetForces();  // the war teams the list asked for set them again
    // The list is filled again after the forces are set, so that its rows are ordered by the
    // distinct values and not by those of the server's answer.
    members->SetData();
    ASSERT_TRUE(Until([members] { return members->m_List->Cells().size() == 4; }));
    Run(0.3f);
    // The first row's badge stays below the hub's row of buttons.
    EXPECT_TRUE(Shown(members, "bottom/scrollview/viewport/content/element_member(Clone)/element_badge"));
    // The button belongs to m_Hub from the base fixture and not to the participants' screen, so a
    // row reaching too far up would take the touch in its place.
    EXPECT_TRUE(TakesAFinger(m_Hub.get(), "btn_back"));
    Run(1.0f);
    ASSERT_TRUE(Tap(m_Hub.get(), "btn_back"));
    Arrive();
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_gwar_member));
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_gwar_main));
}

TEST_F(GuildWar, AnOfficerSetsACastlesDefenceByDragging) {
    Found();
    SignUp();
    Phase(eFWS_Prepare);
    TzUI::GWarGameUI* map = Map();
    ASSERT_NE(map, nullptr);
    const std::vector<int> r = Recruits();
    ASSERT_EQ(r.size(), 3u);
    const int me = Me().ID();

    // Castle 1 (two slots) gets the first recruit.
    TzUI::WindowGwar* w = Open(map, eGST_Castle, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->m_Slots.size(), 2u);
    // The recruit is put in castle 1 so that the second half can take a member who already defends
    // elsewhere.
    Drop(w, Portrait(w, r[0]), 0);
    Sent();
    w->ChangeCastleTeam();
    // The first figure is the length of the list in braces: the castle's id and one entry per
    // seat, so 3 for two seats and 4 for three. An empty seat is sent as 0 and keeps its place.
    EXPECT_EQ(Named(Sent(), "UIFamilyWarSetTeam"), std::vector<std::string>{"UIFamilyWarSetTeam(3,{1," + std::to_string(r[0]) + ",0})"});
    ASSERT_TRUE(Until([&] {
        auto castle = Store().GetGWarTargetDataByTypeID(eGPT_Army, eGST_Castle, 1);
        return castle && !castle->MemberTeam().empty() && castle->MemberTeam()[0] == r[0];
    }));
    Arrive();

    // Castle 2 (three slots): from the list, a swap, a drag out, and the member of castle 1.
    w = Open(map, eGST_Castle, 2);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->m_Slots.size(), 3u);
    // The layout is picked by the number of seats: castle 2 has three, so only the area for three
    // may be active.
    EXPECT_TRUE(w->gameObject()->FindChild("window/setting/area_team3")->activeSelf());
    EXPECT_FALSE(w->gameObject()->FindChild("window/setting/area_team2")->activeSelf());
    Drop(w, Portrait(w, me), 0);
    Drop(w, Portrait(w, r[1]), 1);
    EXPECT_EQ(w->m_NewTeam, (std::vector<int>{me, r[1], 0}));
    // From {me, r1, 0}, slot 1 is dragged onto the occupied slot 0 and the two change places. The
    // next drag goes from slot 1 to the empty slot 2 and leaves a 0 behind.
    Drop(w, Slot(w, 1), 0);
    EXPECT_EQ(w->m_NewTeam, (std::vector<int>{r[1], me, 0})) << "the two slots swap";
    Drop(w, Slot(w, 1), 2);
    EXPECT_EQ(w->m_NewTeam, (std::vector<int>{r[1], 0, me})) << "a move to an empty slot";
    engine::PointerEventData out;
    // A drag that begins and ends with no OnDrop between is a release outside the slots. It takes
    // the member out of the team.
    w->m_Slots[2]->OnBeginDrag(out);
    w->m_Slots[2]->OnEndDrag(out);
    EXPECT_EQ(w->m_NewTeam, (std::vector<int>{r[1], 0, 0})) << "released outside every slot";
    Drop(w, Portrait(w, r[0]), 2);
    EXPECT_EQ(w->m_NewTeam, (std::vector<int>{r[1], 0, r[0]}));
    // The Temp value holds the choice while the window is open. WarFightDefendTarget is checked
    // further down, once the server has answered.
    EXPECT_EQ(Own().GetMemberData(r[0])->TempWarFightDefendTarget, 2);
    const auto tagShown = [w](int k) { return w->m_Tags[static_cast<std::size_t>(k)]->transform()->parent()->gameObject()->activeSelf(); };
    EXPECT_TRUE(tagShown(0));
    EXPECT_FALSE(tagShown(1)) << "an empty slot has no tag";
    EXPECT_TRUE(tagShown(2));
    Sent();
    ASSERT_TRUE(Press(w, "window/btn_positive"));
    EXPECT_EQ(Named(Sent(), "UIFamilyWarSetTeam"),
              std::vector<std::string>{"UIFamilyWarSetTeam(4,{2," + std::to_string(r[1]) + ",0," + std::to_string(r[0]) + "})"});
    ASSERT_TRUE(Until([&] {
        auto castle = Store().GetGWarTargetDataByTypeID(eGPT_Army, eGST_Castle, 2);
        return castle && castle->MemberTeam().size() == 3 && castle->MemberTeam()[2] == r[0];
    }));
    auto first = Store().GetGWarTargetDataByTypeID(eGPT_Army, eGST_Castle, 1);
    // The team of castle 1 is emptied but not shortened: it still has one entry for each of its
    // two seats.
    EXPECT_EQ(first->MemberTeam(), (std::vector<int>{0, 0})) << "a member placed in one castle leaves the other";
    EXPECT_EQ(Own().GetMemberData(r[0])->WarFightDefendTarget, 2);
    Arrive();

    // Confirming without a change sends nothing.
    w = Open(map, eGST_Castle, 2);
    ASSERT_NE(w, nullptr);
    // The stored team, gap included, is what the editor starts from. As nothing is dragged, the
    // confirmation finds no difference and only closes the window.
    EXPECT_EQ(w->m_OriginalTeam, (std::vector<int>{r[1], 0, r[0]}));
    Sent();
    w->ChangeCastleTeam();
    Arrive();
    EXPECT_TRUE(Named(Sent(), "UIFamilyWarSetTeam").empty());
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(GuildWar, TwoStacksOfTheFirstBuffOnAnEnemyCrystalAreBoughtAndReportedAfterTheAnswer) {
    Found();
    SignUp();
    Phase(eFWS_Prepare);
    Phase(eFWS_Fight);
    TzUI::GWarGameUI* map = Map();
    ASSERT_NE(map, nullptr);
    // The map opens on the own side; switching the toggle off brings up the enemy's page, where
    // Open() then looks for the row.
    map->ArmyToggle()->SetIsOn(false);
    EXPECT_TRUE(map->gameObject()->FindChild("bottom/page_enermy")->activeSelf());
    EXPECT_FALSE(map->gameObject()->FindChild("bottom/page_army")->activeSelf());
    TzUI::WindowGwar* w = Open(map, eGST_Crystal, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w, "window/btn_admit"));
    EXPECT_EQ(TextOf(w, "window/top/area_crystal/level/num_level"), "1");
    EXPECT_EQ(TextOf(w, "window/top/area_crystal/hp/num_hp"), "100%");
    // Buff 1 stops at its limit of 3, buff 2 at the five priced levels; buff 3 has no row.
    for (int k = 0; k < 4; ++k) w->AddBuff(0);
    // Seven clicks end at 5 although the buff's row allows 9, because only five levels have a
    // price. The click on the buff without a row below changes nothing.
    for (int k = 0; k < 7; ++k) w->AddBuff(1);
    w->AddBuff(2);
    EXPECT_EQ(w->m_BuffCount, (std::vector<int>{3, 5, 0}));
    EXPECT_EQ(TextOf(w, "window/top/area_buff/buff01/num_select"), "3/3");
    // Three stacks cost the third price, 40, and not 10 + 20 + 40; five stacks cost 160.
    EXPECT_EQ(w->GetBuffTotalCost(), 40 + 160) << "each buff by its stack level";
    EXPECT_FALSE(Usable(w, "window/top/area_buff/buff03/btn_plus"));
    w->DecBuff(0);
    // Six steps down from 5 stop at 0. What remains is two stacks of the first buff at the second
    // price, 20, and an unused buff adds nothing.
    for (int k = 0; k < 6; ++k) w->DecBuff(1);
    EXPECT_EQ(w->m_BuffCount, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(TextOf(w, "window/btn_admit/num_spend"), "20");

    // Enough gems for the price of 20, given to the local player data directly.
    Me().Currency[eCI_FreeGem] = 500;
    native::SdkDevice::ClearCalls();
    Sent();
    ASSERT_TRUE(Press(w, "window/btn_admit"));
    Arrive();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), "Pay 20 to attack Their crystal 1?");
    Box()->OnConfirm();
    // The last three figures are the stacks of the three buffs, 2, 0 and 0, in the order of the
    // window. The 5 in front is again the length of the list.
    EXPECT_EQ(Named(Sent(), "UIFamilyWarFight"), std::vector<std::string>{"UIFamilyWarFight(5,{0,1,2,0,0})"});
    EXPECT_TRUE(native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").empty()) << "not before the answer";
    // The spending is reported along with the answer that closes the pop-up, so the wait for the
    // closing has to come before the report is read.
    ASSERT_TRUE(Until([] { return Popup() == nullptr; })) << "the fight answer closes the pop-up";
    const auto spent = native::SdkDevice::CallsOf("Native_EventLog_SpentCredits");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].args[0].value_or(""), "20");
    EXPECT_EQ(spent[0].args[2].value_or(""), "eBSL_FamilyWarFight");
    ASSERT_TRUE(Until([] {
        auto crystal = Store().GetGWarTargetDataByTypeID(eGPT_Enemy, eGST_Crystal, 1);
        return crystal && crystal->TargetHp() == 200;
    }));
    // A closed window with nothing pending reports nothing.
    w = Open(map, eGST_Crystal, 2);
    ASSERT_NE(w, nullptr);
    // The record of SDK calls is not cleared in between: the count of 1 below is still the fight's
    // report, and closing this window must not add a second.
    w->ClickWindowOutSide();
    Arrive();
    EXPECT_EQ(native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").size(), 1u);
}

TEST_F(GuildWar, TheOwnSideCarriesNoBuffsAndTheMapKeepsDefenderSumsInItsRows) {
    Found();
    SignUp();
    Phase(eFWS_Prepare);
    Phase(eFWS_Fight);
    TzUI::GWarGameUI* map = Map();
    ASSERT_NE(map, nullptr);
    // The start effect plays once per war, whichever map shows it.
    EXPECT_TRUE(Shown(map, "effect_start"));
    // The war's id is kept as a setting, outside the map, and so a map opened later in the same
    // war knows that the effect was shown.
    EXPECT_EQ(GlobalPlayerSetting::instance()->GWarStart(), Store().GWarEnemyData()->WarID());
    ASSERT_TRUE(Press(map, "effect_start"));
    EXPECT_FALSE(Shown(map, "effect_start"));
    MainUI::DestroyUI(EUI::ui_gwar_game);
    Arrive();
    map = Map();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(Shown(map, "effect_start"));
    // The bar is the own share of both scores, 30 / (30 + 10) = 0.75. With no points on either
    // side there is nothing to divide by, and the bar is full.
    EXPECT_FLOAT_EQ(TzUI::GWarGameUI::ScoreBar(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(TzUI::GWarGameUI::ScoreBar(30, 10), 0.75f);
    TzUI::WindowGwar* w = Open(map, eGST_Crystal, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w, "window/top/area_buff"));
    EXPECT_FALSE(Shown(w, "window/btn_admit"));
    EXPECT_EQ(TextOf(w, "window/top/area_crystal/hp/num_hp"), "67%") << "Raven's opening hit";
    w->ClickWindowOutSide();
    Arrive();
    map->ArmyToggle()->SetIsOn(false);
    auto castle = Store().GetGWarTargetDataByTypeID(eGPT_Enemy, eGST_Castle, 1);
    ASSERT_TRUE(castle);
    // The castle's figures include sums over its defenders. They are noted before the refresh
    // because a refresh that added the defenders to the stored castle would raise them each time.
    const int hp = castle->TargetHp(), max = castle->TargetMaxHp();
    map->Refresh(TzUI::ERefresh::eER_GWarResult_Change);
    EXPECT_EQ(castle->TargetHp(), hp) << "the row keeps its sums";
    EXPECT_EQ(castle->TargetMaxHp(), max);
    // Rows are reused when the pages are switched back and forth.
    const std::vector<engine::Ref<TzUI::ElementGStage>> rows = map->m_EnemyStage;
    // The copy of the list was taken before the toggles, so the loop below can compare each row
    // with the very object that stood there before.
    map->ArmyToggle()->SetIsOn(true);
    map->ArmyToggle()->SetIsOn(false);
    EXPECT_EQ(map->m_EnemyStage.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(map->m_EnemyStage[k].get(), rows[k].get());
    EXPECT_EQ(rows.size(), 6u) << "three castles, then three crystals";
    EXPECT_EQ(rows[0]->gameObject()->name(), "Build0");
    // The number in the name is the position in the whole list and does not start again at the
    // crystals: the first crystal follows the castles 0 to 2.
    EXPECT_EQ(rows[3]->gameObject()->name(), "Cyts3");
}

TEST_F(GuildWar, ReadingTheEnemyPageClearsItsDotAndTheMapsAndIsKept) {
    Found();
    SignUp();
    Phase(eFWS_Prepare);
    Phase(eFWS_Fight);
    TzUI::GWarGameUI* map = Map();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(Until([map] { return Shown(map, "btn_log/icon_point"); })) << "Raven's hit is unread";
    ASSERT_TRUE(Press(map, "btn_log"));
    Arrive();
    auto* log = MainUI::GetWindowUI<TzUI::WindowLog>(EUI::window_log);
    ASSERT_NE(log, nullptr);
    const std::string tabs = "window/area_tabs/";
    EXPECT_FALSE(Shown(log, tabs + "tab_vip/icon_point"));
    EXPECT_FALSE(Shown(log, tabs + "tab_novice/icon_point"));
    // The only entry is Raven's hit, so just this tab is marked, and the log's first page shows
    // the entry without marking it as read.
    EXPECT_TRUE(Shown(log, tabs + "tab_guild/icon_point"));
    EXPECT_FALSE(Shown(log, tabs + "tab_world/icon_point"));
    ASSERT_EQ(log->m_List->TableData().size(), 1u);
    const int time = log->m_List->TableData()[0].m_GWarLogData->Time();
    ASSERT_TRUE(Press(log, tabs + "tab_guild"));
    EXPECT_FALSE(Shown(log, tabs + "tab_guild/icon_point"));
    EXPECT_FALSE(Shown(map, "btn_log/icon_point"));
    // The key begins with the player's id, so each character on a device has read marks of its
    // own. The entry's time is part of the stored value, which is why it was taken from the list
    // above.
    const std::string key = std::to_string(Me().ID()) + "SETTING_GWAR_LOG";
    EXPECT_EQ(engine::Prefs::GetString(key, ""), "#9201|" + std::to_string(time) + "|1");
    // A new log (new entries, unread as they come) takes the mark from the preference.
    const std::shared_ptr<GWarLogData> old = Store().GetGWarLogDataByType(eGLP_All)->front();
    SendData::luaGetFamilyWarLog();
    // The old entry is held by a shared pointer, so its address cannot be given to a new one. A
    // different pointer at the front therefore proves that the new log has come in.
    ASSERT_TRUE(Until([&old] {
        auto all = Store().GetGWarLogDataByType(eGLP_All);
        return all && !all->empty() && all->front() != old;
    }));
    EXPECT_TRUE(Store().GetGWarLogDataByType(eGLP_All)->front()->IsRead());
    Run(0.1f);
    EXPECT_FALSE(Shown(log, tabs + "tab_guild/icon_point"));
    EXPECT_FALSE(Shown(map, "btn_log/icon_point"));
}

// In each case the entry's target type says the opposite of what is expected, so the result can
// only come from the id. 1000 and 1001 mark the border: 1000 is still a castle.
TEST_F(GuildWar, ALogEntrysTargetIsACrystalExactlyWhenItsIdIsAboveAThousand) {
    struct Case {
        int targetId;
        EGWarStageType targetType, stage;
    } cases[] = {{1001, eGST_Castle, eGST_Crystal}, {1000, eGST_Crystal, eGST_Castle}, {3, eGST_Crystal, eGST_Castle}};
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("log");
    engine::Ref<TzUI::SlotGWarLog> row = node->AddComponent<TzUI::SlotGWarLog>();
    for (const Case& c : cases) {
        row->m_LogData = std::make_shared<GWarLogData>();
        row->m_LogData->SetTargetID(c.targetId);
        row->m_LogData->SetTargetType(static_cast<int>(c.targetType));
        ASSERT_TRUE(row->SetData());
        EXPECT_EQ(row->m_StageType, c.stage) << c.targetId;
    }
}

TEST_F(GuildWar, TheEndOpensTheResultAndATieIsAWin) {
    Found();
    SignUp();
    Phase(eFWS_Prepare);
    Phase(eFWS_Fight);
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(m_Server.Command("war next"));
    int frames = 0;
    // The polling of Phase() without the fetch of the war data that follows there; only the state
    // is needed before the refresh.
    ASSERT_TRUE(Until([&frames] {
        if (frames++ % 10 == 0) SendData::luaGetUpdateFamilyData();
        return Own().WarState() == eFWS_End;
    }));
    // The refresh is what makes the open map notice that the war is over; it closes itself and the
    // result takes its place.
    MainUI::OnRefresh(TzUI::ERefresh::eER_GWar_UpdateTime);
    Arrive();
    EXPECT_EQ(MainUI::GetUI<TzUI::GWarGameUI>(EUI::ui_gwar_game), nullptr) << "the map gives way";
    auto* result = MainUI::GetUI<TzUI::GWarResultUI>(EUI::ui_gwar_result);
    ASSERT_NE(result, nullptr);
    // The scores come with a later answer. The result's texts are read only once the own side's
    // four participants are in the store.
    ASSERT_TRUE(Until([] { return Store().ArmyScore() && Store().ArmyScore()->JoinMembers() == 4; }));
    Run(0.1f);
    EXPECT_TRUE(Shown(result, "top/img_win")) << "0 to 0";
    EXPECT_FALSE(Shown(result, "top/img_lose"));
    EXPECT_EQ(TextOf(result, "bottom/page_result/area_guild/area_army/num_army01"), "0/4");
    EXPECT_EQ(TextOf(result, "bottom/page_result/area_guild/area_enemy/num_enemy01"), "0/3");
    EXPECT_EQ(TextOf(result, "bottom/page_result/area_guild/area_army/num_army06"), "100%") << "Raven made no fights";

    // The guild banner opens the hub, which shows the result first when the member is to see it.
    MainUI::DestroyUI(EUI::ui_gwar_result);
    MainUI::DestroyUI(EUI::ui_gwar_main);
    Arrive();
    // The mark on the own member decides whether the hub puts the result in front. Both screens
    // were destroyed before, so what is found below was opened by the banner.
    Own().GetMemberData(Me().ID())->SetShowScore(true);
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("banner");
    engine::Ref<TzUI::ElementGuildBanner> banner = node->AddComponent<TzUI::ElementGuildBanner>();
    banner->BannerType = TzUI::EGuildBannerType::EBTY_GuildWar;
    Sent();
    banner->OpenGuildWarUI();
    Arrive();
    auto* hub = MainUI::GetUI<GWarMainUI>(EUI::ui_gwar_main);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->IsShowResult);
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_gwar_result));
    EXPECT_EQ(Named(Sent(), "UIGetFamilyWarScore").size(), 1u);
}

TEST_F(GuildWar, EachSidesTotalsComeFromItsOwnParticipants) {
    // Buildings 1 to 3 seat 2, 3 and 5; the walk goes over the ids below the
    // row count (0 to 2) and stops at the seat of the last participant.
    struct Case {
        int members, castles, crystals;
    } cases[] = {{0, 1, 1}, {2, 1, 1}, {3, 2, 2}, {5, 2, 2}, {6, 2, 2}, {20, 2, 2}};
    for (const Case& c : cases) {
        // Starting from -1, a figure the function fails to set cannot pass as a right one.
        int castles = -1, crystals = -1;
        // Two participants fit in castle 1, a third needs castle 2, which makes five seats. With 6
        // or 20 the count stays at 2, since the walk ends before castle 3.
        TzUI::GWarResultUI::GetTotaCastleAndCrystal(c.members, castles, crystals);
        EXPECT_EQ(castles, c.castles) << c.members;
        EXPECT_EQ(crystals, c.crystals) << c.members;
    }
    // Castles 1 and 2 (100 + 2 x 20, 200 + 3 x 20) and crystals 1 and 2 (50, 100).
    EXPECT_EQ(TzUI::GWarResultUI::GetTotalScore(2, 2), 140 + 260 + 150);
    // Both sides come to two castles and two crystals, so both are measured against 550. Our one
    // building and two towers are three fights won out of four, which leaves the enemy 25% in the
    // last figure. 300 of 550 is 54.5 and is cut to 54, not rounded.
    GWarFamilyScore own, enemy;
    own.SetJoinMembers(3), own.SetScore(275), own.SetBuildingNum(1), own.SetTowerNum(2), own.SetFightTimes(4);
    enemy.SetJoinMembers(6), enemy.SetScore(300), enemy.SetFightTimes(0);
    const auto ours = TzUI::GWarResultUI::Figures(own, enemy), theirs = TzUI::GWarResultUI::Figures(enemy, own);
    EXPECT_EQ(ours[1], "1/2");
    EXPECT_EQ(ours[2], "2/2");
    EXPECT_EQ(ours[4], "50%") << "275 of 550";
    EXPECT_EQ(ours[5], "100%") << "the enemy made no fights";
    EXPECT_EQ(theirs[1], "0/2") << "the enemy's six fill both castles walked";
    EXPECT_EQ(theirs[4], "54%") << "300 of 550";
    EXPECT_EQ(theirs[5], "25%") << "one of our four fights failed";
}

// A server started with --chat-commands takes a player's chat line "/war next"
// as the operator's command: the war moves on a phase each time, and a line
// of the server's own commands ("/quit") is only said. Without the option the
// line is only said and the war stays where it was.
class GuildWarByChat : public GuildWar {
protected:
    void SetUp() override {
        // The options have to be in place before the base set-up, during which the server is
        // started with them.
        m_ServerArgs = {"--chat-commands"};
        GuildWar::SetUp();
    }
    // The war data fetched until the own guild is in `state`.
    bool Reaches(int state) {
        // Unlike Phase(), it sends no command of its own, so a change of state can only come from
        // the chat line. It returns the outcome, and the test itself asserts it.
        int frames = 0;
        return Until([state, &frames] {
            if (frames++ % 10 == 0) SendData::luaGetUpdateFamilyData();
            return Own().WarState() == state;
        });
    }
};

TEST_F(GuildWarByChat, APlayersLineSlashWarNextMovesTheWarOnAPhase) {
    Found();
    SignUp();
    SendData::luaChat(0, 0, 0, "/war next");
    ASSERT_TRUE(Reaches(eFWS_Prepare));
    SendData::luaChat(0, 0, 0, "/quit");
    // Sent after "/quit" on purpose: had the server obeyed that line, no answer would come and the
    // fight would never be reached.
    SendData::luaChat(0, 0, 0, "/war next");
    ASSERT_TRUE(Reaches(eFWS_Fight)) << "the server still runs, and the command is not held by the line before";
}

TEST_F(GuildWar, WithoutChatCommandsASlashLineIsOnlySaid) {
    Found();
    SignUp();
    SendData::luaChat(0, 0, 0, "/war next");
    // The answer to a later request comes after the line's.
    Own().SetWarState(0);
    int frames = 0;
    // The state was set to 0 locally, so any other value must come from a fresh answer. Without
    // that step the old sign-up state would satisfy the check at once and prove nothing.
    ASSERT_TRUE(Until([&frames] {
        if (frames++ % 10 == 0) SendData::luaGetUpdateFamilyData();
        return Own().WarState() != 0;
    }));
    EXPECT_EQ(Own().WarState(), eFWS_SignUp);
}

}  // namespace

namespace {

// Every other player's name and guild name carry tags and a format item: the
// own guild's name on the war hub and the profile, and the enemy's on the
// hub, are shown as typed.
class TaggedGuildWar : public GuildWar {
protected:
    void SetUp() override {
        // Set ahead of the base set-up for the same reason as the chat option: the server reads it
        // when it starts.
        m_ServerArgs = {"--tagged-names"};
        GuildWar::SetUp();
    }
};

TEST_F(TaggedGuildWar, TheOwnGuildsNameOnTheHubAndTheProfileIsShownAsTyped) {
    // Dawn (301) takes the player at once.
    SendData::luaJoinFamily(301);
    ASSERT_TRUE(Until([] { return Own().ID() == 301; }));
    SendData::luaGetFamilyData();
    // The guild's id is known before its name. The search for "{1}Dawn" checks that the format
    // item has come through from the server, as otherwise the later checks would have nothing to
    // show.
    ASSERT_TRUE(Until([] { return Own().Name().find("{1}Dawn") != std::string::npos; }));
    // Joining can leave a message box open; it is removed so that the hub is looked at alone.
    if (Box() != nullptr) MainUI::OnDestroyWindowUI(Box()->gameObject());
    Arrive();
    GWarMainUI* hub = Hub();
    ASSERT_NE(hub, nullptr);
    // Only part of the name is searched for, since further tags surround it. If the name were used
    // as a format text, the "{1}" would be replaced or lost.
    EXPECT_NE(TextOf(hub, "top/guildname/txt_name").find("{1}Dawn"), std::string::npos) << TextOf(hub, "top/guildname/txt_name");
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the war hub";
    MainUI::LoadUI<TzUI::UserUI>(EUI::ui_user, true);
    Arrive();
    auto* profile = MainUI::GetUI<TzUI::UserUI>(EUI::ui_user);
    ASSERT_NE(profile, nullptr);
    const std::string guild = TextOf(profile, "bottom/area_info/guild/txt_guild");
    EXPECT_NE(guild.find("{1}Dawn"), std::string::npos) << guild;
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the profile";
}

TEST_F(TaggedGuildWar, TheEnemysNameOnTheHubIsShownAsTyped) {
    Found();
    SignUp();
    // The hub is opened before the war moves on, so the enemy's name reaches a screen that is
    // already on show.
    GWarMainUI* hub = Hub();
    Phase(eFWS_Prepare);
    ASSERT_TRUE(Until([hub] { return Shown(hub, "bottom/area_battle/area_guild"); }));
    const std::string enemy = TextOf(hub, "bottom/area_battle/area_guild/txt_name_enemy");
    EXPECT_NE(enemy.find("{1}Raven"), std::string::npos) << enemy;
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the war hub in the preparation";
}

}  // namespace
