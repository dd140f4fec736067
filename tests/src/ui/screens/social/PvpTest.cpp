// The arena screen and the transition screen on the sample character,
// against the sample server: the season, the standing and the key lines the
// server's records give; the start guard, which lets one fight request go
// and holds the button until the fight's result; the fight the server
// prepares opening the transition screen, which hands the battle mode to the
// scene loader once, 5 s later; the return from the battle turning it to its
// end page with the result and the points. An incomplete team, a missing
// battle mode and a missing tier row fail softly.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvpDB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "stage/modes/PVPBattleSceneStragtegy.h"
#include "stage/modes/PVPDuelStrategy.h"
#include "data/player/PvPReviewData.h"
#include "ui/framework/WindowCheck.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/social/PkRankTableViewController.h"
#include "ui/screens/social/PkReviewTableViewController.h"
#include "ui/screens/social/PvpMainUI.h"
#include "ui/screens/social/PvpRankUI.h"
#include "ui/screens/social/PvpReviewUI.h"
#include "ui/screens/social/PvpRewardUI.h"
#include "ui/screens/social/PvpTransitionUI.h"
#include "world/scene/ISceneMode.h"

using socialtest::SocialFixture;
using TzUI::MainUI;
using TzUI::PvpMainUI;
using TzUI::PvpTransitionUI;
using EUI = TzUI::UIName::EUI;
using Page = PvpTransitionUI::EPVPTransitionType;

namespace {

// Goes into the tables as parameter 264 and into the expected slider value, so the two cannot
// drift apart when the length changes.
constexpr int kSeasonDays = 30;
// One frame at 30 frames a second. Stepping by it lets a loop stop on the very frame in which a
// screen appears.
constexpr float kFrame = 1.0f / 30.0f;

// Fixture for the arena, ranking, reward, replay and transition screens. It supplies the tiers,
// texts and parameters that the expected labels are built from, and listens for LOAD_SCENE so that
// m_Loads collects the battle modes handed over. Tests open a screen through the buttons a player
// would use, wait with Net() for the server's records to reach the PvpDB, and then read the labels
// or change the store and send a refresh.
class Arena : public SocialFixture {
protected:
    // The seed is appended, not assigned, so arguments that a derived fixture set beforehand are
    // kept. Arguments and texts have to be in place before the base SetUp() uses them, while the
    // listener is added after it.
    void SetUp() override {
        // The server's first fight draws from this seed: the character's first team wins it, 28 points.
        m_ServerArgs.insert(m_ServerArgs.end(), {"--fight-seed", "29"});
        // The templates keep their format items so that the expected labels show the numbers the
        // screen filled in: 1, 1 and 1 in this one read "1d 1h 1m".
        m_Texts[805] = "{0}d {1}h {2}m";
        m_Texts[5] = "x{0}";
        m_Texts[3095] = "team incomplete";
        m_Texts[781] = "no fight";
        m_Texts[900] = "Bronze";
        m_Texts[901] = "Silver";
        m_Texts[902] = "Champion";
        m_Texts[3079] = "duel {0}?";
        m_Texts[3142] = "wait {0} min";
        m_Texts[4] = "Lv{0}";
        m_Texts[355] = "{0} wins";
        m_Texts[356] = "{0}-{1}-{2}";
        m_Texts[358] = "{0}:{1}:{2}";
        m_Texts[363] = "replay";
        m_Texts[587] = "no replay";
        SocialFixture::SetUp();
        // The callback is kept in a member because Remove() needs the same object that Add() was
        // given.
        m_OnLoad = EventNote::Message<std::shared_ptr<ISceneMode>>::FromCallable(
            [this](std::shared_ptr<ISceneMode> mode) { m_Loads.push_back(std::move(mode)); });
        EventNote::Add(EventKeys::LOAD_SCENE, m_OnLoad);
    }
    void TearDown() override {
        // Removed before the base class tears down, because the callback captures this fixture and
        // writes into m_Loads. Left registered, it could be called after the test object is gone.
        EventNote::Remove(EventKeys::LOAD_SCENE, m_OnLoad);
        SocialFixture::TearDown();
    }
    // The parameters are pushed before the base call and the rows added after it, so the base
    // finds the full parameter list.
    void AddTables(tztest::TestTables& tables) override {
        m_Parameters.push_back({52, "1"});
        m_Parameters.push_back({266, "3"});
        m_Parameters.push_back({264, std::to_string(kSeasonDays)});
        // This is the refresh interval in minutes that the ranking test reads back as "wait 5
        // min".
        m_Parameters.push_back({84, "5"});
        SocialFixture::AddTables(tables);
        // Best first: the champion for place 1, silver from 1000 points (its
        // reward an item), bronze from 0, then a hall-of-fame row; the
        // arena's battle scene.
        struct Tier {
            EPvpRankType rank;
            int threshold, name, reward;
            EPvpType type;
        };
        // Ids run from 1 in the order of the list, so the order below is also the order of the
        // table. The reward list is later expected in that same order.
        int id = 1;
        for (const Tier& t : {Tier{ePR_Champion, 3000, 902, 0, EPvpType::ePT_LeaderBoard},
                              Tier{ePR_Silver, 1000, 901, 24002, EPvpType::ePT_LeaderBoard},
                              Tier{ePR_Bronze, 0, 900, 0, EPvpType::ePT_LeaderBoard},
                              Tier{ePR_Champion, 3000, 903, 0, EPvpType::ePT_HallOfFame}}) {
            PvpQueryRow row;
            row.m_ID = id++;
            row.m_Image = "pvp_rank_" + std::to_string(static_cast<int>(t.rank));
            row.m_Name = t.name;
            row.m_Type = t.type;
            row.m_Rank = t.rank;
            // The threshold is the lowest score of the tier, and it is inclusive: the sample
            // character's 1000 points already count as Silver. The state score gets the same
            // number, so the tier page shows 1000+ for that tier.
            row.m_RankingThreshold = t.threshold;
            row.m_StateScore = t.threshold;
            row.m_Reward = t.reward;
            row.m_BattleSceneID = 50001;
            // The champion tier is bound to a place as well as to points. Both bounds are 1, so
            // only the first place fits, however many points another player has.
            if (t.rank == ePR_Champion) row.m_RankingUpBound = row.m_RankingDownBound = 1;
            tables.Row<PvpQueryTable>(std::move(row));
        }
        // Silver's reward names item 24002, so the item needs a row of its own for the reward to
        // be resolved.
        ItemQueryRow badge;
        badge.m_ID = 24002;
        badge.m_Name = "Silver badge";
        badge.m_Tip = "Shines";
        tables.Row<ItemQueryTable>(std::move(badge));
        for (int id : {50001, 21}) {  // the arena's scene and the duel's
            SceneQueryRow scene;
            scene.m_ID = id;
            tables.Row<SceneQueryTable>(std::move(scene));
        }
    }

    static PvpDB& Store() { return *DB::instance()->PvpDB(); }
    // Heroes fill the slots from 0 upwards. Passing three ids leaves the last slot unset, which is
    // how a test gets an incomplete team that is still not empty.
    static void SetTeam10(std::vector<int> heroes) {
        auto team = std::make_shared<TeamData>();
        for (std::size_t k = 0; k < heroes.size(); ++k) team->SetID(static_cast<int>(k), heroes[k]);
        DB::instance()->TeamDB()->SetTeamData(PvpMainUI::kArenaTeam, team);
    }
    // The arena screen as the hub's arena button opens it, with the own record in
    // (the store holds an empty record of its own until the server's comes).
    PvpMainUI* OpenArena() {
        CoolDown();
        m_Hub->ClickPVPButton();
        Arrive();
        PvpMainUI* screen = MainUI::GetUI<PvpMainUI>(EUI::ui_pvp_main);
        if (screen == nullptr) return nullptr;
        if (!Net([] {
                // A non-null record is not enough, since the placeholder is also non-null.
                // Matching the id with the character's own shows that the server's record has
                // replaced it.
                const std::shared_ptr<PvPRankingData>& own = Store().PvPRankingData();
                return own != nullptr && own->m_ID == Me().ID();
            }))
            return nullptr;
        // One more frame lets the screen draw the record that has just come in, so that callers
        // can read labels at once.
        Frame();
        return screen;
    }
    static bool Usable(engine::Component* root, const std::string& path) {
        // A missing node or one without a Button counts as not usable, as does a disabled button.
        // Only a true result shows that the path was found.
        engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
        engine::Ref<engine::Button> b = node ? node->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable();
    }
    // The ranking screen as the arena's ranking button opens it, with the server's list in.
    TzUI::PvpRankUI* OpenRanking() {
        PvpMainUI* arena = OpenArena();
        // Four entries are the server's whole list. Opening the ranking before they are in would
        // leave the rows that the tests look for undrawn.
        if (arena == nullptr || !Net([] { return Store().PvPRankingDataList().size() == 4u; })) return nullptr;
        CoolDown();
        if (!Press(arena, "top/btn_rank")) return nullptr;
        Arrive();
        return MainUI::GetUI<TzUI::PvpRankUI>(EUI::ui_pvp_rank);
    }
    static PvpTransitionUI* Transition() { return MainUI::GetUI<PvpTransitionUI>(EUI::ui_pvp_transition); }

    // One entry for each LOAD_SCENE message. The shared pointers keep the modes alive, so a test
    // can still check their type and identity after the store has moved on.
    std::vector<std::shared_ptr<ISceneMode>> m_Loads;
    EventNote::Message<std::shared_ptr<ISceneMode>> m_OnLoad;
};

TEST_F(Arena, TheServersSeasonAndRecordFillTheStandingAndTheKeyLines) {
    PvpMainUI* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(Count(sent, "UIQueryPvp(0," + std::to_string(Me().ID()) + ",0)"), 1);
    EXPECT_EQ(Count(sent, "UIQueryPvp(1," + std::to_string(Me().ID()) + ",0)"), 1);
    // The season ends 1 d 1 h 61 s after the server time.
    Me().SetServerTime(1'700'000'000.0);
    // The server time was changed directly in the character, which by itself redraws nothing, so
    // the update is called by hand.
    screen->UpdatePvpUI();
    EXPECT_EQ(TextOf(screen, "top/area_info/slider_time/txt_time"), "1d 1h 1m");
    EXPECT_FALSE(Shown(screen, "top/area_info/slider_time/txt_hint"));
    engine::Ref<engine::SceneObject> bar = screen->gameObject()->FindChild("top/area_info/slider_time");
    // 1 d 1 h 61 s is 86400 + 3600 + 61 = 90061 s. Over a season of 30 days, or 2592000 s, the bar
    // stands at about 0.035, the share of the season that is left. The label above drops the odd
    // second.
    EXPECT_FLOAT_EQ(bar->GetComponent<engine::Slider>()->value(),
                    static_cast<float>(90061.0 / (kSeasonDays * 86400.0)));
    EXPECT_EQ(TextOf(screen, "top/area_info/class/num_class"), "1000");
    EXPECT_EQ(TextOf(screen, "top/area_info/class/txt_class"), "Silver");
    EXPECT_EQ(TextOf(screen, "top/area_info/area_txt/area_rank/num_rank"), "50");
    // 10 wins in 13 fights are 76.9 percent, and the fraction is cut off, not rounded up.
    EXPECT_EQ(TextOf(screen, "top/area_info/area_txt/area_rate/num_rate"), "76%");
    EXPECT_EQ(TextOf(screen, "top/area_info/area_txt/area_win/num_win"), "10");
    EXPECT_EQ(TextOf(screen, "top/area_info/area_txt/area_lose/num_lose"), "3");
    EXPECT_EQ(TextOf(screen, "top/area_info/area_txt/area_winning/num_winning"), "2");
    EXPECT_EQ(TextOf(screen, "bottom/txt_key"), "x1");
    EXPECT_EQ(TextOf(screen, "bottom/area_tip/txt_tip/txt_key"), "x3");
    EXPECT_TRUE(Usable(screen, "top/btn_review"));
}

TEST_F(Arena, TheWinRateIsAnIntegerShareAndNoSeasonDisablesTheStart) {
    // A full team takes one reason for a disabled start button out of play, leaving the keys and
    // the season as the only things this test varies.
    SetTeam10({1001, 1002, 1003, 1004});
    PvpMainUI* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Usable(screen, "bottom/btn_start"));
    struct Case {
        int wins, losses;
        const char* rate;
    };
    // 3 of 4 gives 75. 2 of 3 gives 66.7 and is cut to 66, which tells cutting from rounding. With
    // no fights at all the share is 0, so the code must not divide by the sum.
    for (const Case& c : {Case{3, 1, "75%"}, Case{2, 1, "66%"}, Case{0, 0, "0%"}}) {
        Store().PvPRankingData()->m_WinCount = c.wins;
        Store().PvPRankingData()->m_LoseCount = c.losses;
        MainUI::OnRefresh(TzUI::ERefresh::eER_PvpMain_Change);
        EXPECT_EQ(TextOf(screen, "top/area_info/area_txt/area_rate/num_rate"), c.rate) << c.wins << "/" << c.losses;
    }
    // Keys below the need disable the start.
    Me().SetPVPKey(0);
    // Keys have a refresh kind of their own. Changing the value in the character has no effect on
    // the button until this message is sent.
    MainUI::OnRefresh(TzUI::ERefresh::eER_Menu_Key);
    EXPECT_FALSE(Usable(screen, "bottom/btn_start"));
    Me().SetPVPKey(1);
    MainUI::OnRefresh(TzUI::ERefresh::eER_Menu_Key);
    EXPECT_TRUE(Usable(screen, "bottom/btn_start"));
    // A season state other than 0 hides the countdown though the end lies ahead.
    Store().SetPvpState(1);
    MainUI::OnRefresh(TzUI::ERefresh::eER_PvpMain_Change);
    EXPECT_TRUE(Shown(screen, "top/area_info/slider_time/txt_hint"));
    EXPECT_FALSE(Shown(screen, "top/area_info/slider_time/txt_time"));
    // The keys were restored to 1 above, so the closed season alone is what disables the button
    // here.
    EXPECT_FALSE(Usable(screen, "bottom/btn_start"));
}

TEST_F(Arena, AStartSendsOneFightAndTheTransitionLaunchesItOnceAndShowsTheWin) {
    SetTeam10({1001, 1002, 1003, 1004});
    PvpMainUI* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    Sent();
    // Three starts before any reply can arrive: only the first one is sent.
    ASSERT_TRUE(Tap(screen, "bottom/btn_start"));
    Tap(screen, "bottom/btn_start");
    // Called directly, past the button, so that the guard itself is tested and not just the
    // button's disabled state.
    screen->StartRaid();
    EXPECT_TRUE(screen->ClickPvpStart());
    EXPECT_FALSE(Usable(screen, "bottom/btn_start"));
    // The server's fight raises 58 and then its result 59, which clears the
    // guard; the transition screen opens on its start page.
    ASSERT_TRUE(Net([&] { return !screen->ClickPvpStart(); }));
    // Frame by frame: the face to face time runs from the page's arrival.
    for (int k = 0; k < 90 && Transition() == nullptr; ++k) Run(kFrame);
    PvpTransitionUI* transition = Transition();
    ASSERT_NE(transition, nullptr);
    std::vector<std::string> sent = Sent();
    EXPECT_EQ(Count(sent, "UIQueryPvp(3,0,0)"), 1);
    EXPECT_EQ(Count(sent, "UIQueryPvp(8,2,0)"), 1) << "the client asks for round 0";
    EXPECT_TRUE(Shown(transition, "pvp/start"));
    EXPECT_FALSE(Shown(transition, "pvp/end"));
    EXPECT_EQ(TextOf(transition, "pvp/start/area_info01/num_score01"), "800") << "the base points";
    EXPECT_EQ(TextOf(transition, "pvp/start/area_info02/txt_user02"), "Rival1");
    EXPECT_EQ(TextOf(transition, "pvp/start/area_info02/num_score02"), "1500");
    EXPECT_TRUE(m_Loads.empty());
    Run(4.5f);
    EXPECT_TRUE(m_Loads.empty());
    // 4.5 s and 0.7 s make 5.2 s, just past the 5 s of the start page. The check before it and the
    // one after it enclose the moment of the launch.
    Run(0.7f);
    ASSERT_EQ(m_Loads.size(), 1u);
    // The loader gets the very object that the store holds, not a second mode built for the
    // launch.
    EXPECT_EQ(m_Loads[0], Store().NowPVPBattleSceneStragtegy);
    EXPECT_NE(dynamic_cast<PVPBattleSceneStragtegy*>(m_Loads[0].get()), nullptr);
    // Back from the battle: the end page of a win.
    MainUI::OnRefresh(TzUI::ERefresh::eER_BackMainScene);
    // The end page is filled in after the refresh, so a few frames pass before it is read.
    Run(0.2f);
    EXPECT_EQ(transition->m_PageType, Page::ePVPTT_End);
    EXPECT_FALSE(Shown(transition, "pvp/start"));
    EXPECT_TRUE(Shown(transition, "pvp/end"));
    EXPECT_TRUE(Shown(transition, "pvp/end/img_win"));
    EXPECT_FALSE(Shown(transition, "pvp/end/img_lose"));
    EXPECT_FALSE(Shown(transition, "pvp/end/img_draw"));
    EXPECT_EQ(TextOf(transition, "pvp/end/area_info/num_plus"), "<color=#CF6D86FF>+28</color>");
    // The 28 points won are already included: 1000 + 28.
    EXPECT_EQ(TextOf(transition, "pvp/end/area_info/num_score"), "1028");
    EXPECT_EQ(TextOf(transition, "pvp/end/area_info02/txt_user02"), "Rival1");
    // Close waits for both models.
    EXPECT_FALSE(Usable(transition, "pvp/end/btn_close"));
    // The models load over several frames, so the loop waits up to 300 frames, or 10 s, and leaves
    // as soon as both are in.
    for (int k = 0; k < 300 && !transition->EndModelsLoaded(); ++k) Run(kFrame);
    EXPECT_TRUE(transition->EndModelsLoaded());
    EXPECT_TRUE(Usable(transition, "pvp/end/btn_close"));
    // A second refresh schedules no second launch.
    MainUI::OnRefresh(TzUI::ERefresh::eER_BackRefresh);
    // Longer than the 5 s of the start page, so a launch scheduled by the second refresh would
    // have shown up by now.
    Run(5.5f);
    EXPECT_EQ(m_Loads.size(), 1u);
}

TEST_F(Arena, AnIncompleteTeamSendsNothingLetsTheGuardGoAndTellsThePlayer) {
    SetTeam10({1001, 1002, 1003});
    PvpMainUI* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    // The start waits for the arena keys, which can come after the ranking.
    EXPECT_TRUE(Net([screen] { return Usable(screen, "bottom/btn_start"); })) << "three heroes are not an empty team";
    Sent();
    ASSERT_TRUE(Press(screen, "bottom/btn_start"));
    Arrive();
    EXPECT_EQ(Count(Sent(), "UIQueryPvp(3,0,0)"), 0);
    // A refused start has to release the guard itself. No fight was asked for, so no result will
    // ever come to release it, and the button would stay dead.
    EXPECT_FALSE(screen->ClickPvpStart());
    EXPECT_TRUE(Usable(screen, "bottom/btn_start"));
    EXPECT_EQ(BoxText(), "team incomplete");
}

TEST_F(Arena, AMissingBattleModeLogsTellsThePlayerAndLoadsNothing) {
    PvpMainUI* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    // The start page is opened directly and with no mode in the store, which is the state left
    // behind when no fight was prepared. The countdown still runs, and the failure shows only at
    // its end.
    Store().NowPVPBattleSceneStragtegy.reset();
    PvpTransitionUI::Open(engine::Ref<engine::Component>(screen), Page::ePVPTT_Start);
    Arrive();
    ASSERT_NE(Transition(), nullptr);
    // Cleared after the screen is up, so the error found below must come from the countdown's end
    // and not from the opening.
    engine::Log::ClearCaptured();
    Run(5.2f);
    Arrive();
    EXPECT_TRUE(m_Loads.empty());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "PVP Strategy Faild"));
    EXPECT_EQ(BoxText(), "no fight");
}

TEST_F(Arena, AnEndPageSideWithoutATierRowShowsNoTier) {
    PvpMainUI* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    auto match = std::make_shared<PvPRankingData>();
    match->m_Name = "Nobody";
    // No tier row in the tables has this rank, so the lookup for the rival finds nothing.
    match->m_Group = ePR_None;
    Store().SetPvPRankingMatchData(match);
    // The change gives the outcome, with -1 for a loss, and the result gives the points shown.
    // They are separate values, which is why the end page can read -20 while the sign picks the
    // lose image.
    Store().SetPvpPointChange(-1);
    Store().SetPvpPointResult(-20);
    PvpTransitionUI::Open(engine::Ref<engine::Component>(screen), Page::ePVPTT_End);
    Arrive();
    PvpTransitionUI* transition = Transition();
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(Shown(transition, "pvp/end/img_lose"));
    EXPECT_EQ(TextOf(transition, "pvp/end/area_info/num_plus"), "<color=#9BDBD7FF>-20</color>");
    EXPECT_EQ(TextOf(transition, "pvp/end/area_info02/txt_user02"), "Nobody");
    EXPECT_EQ(TextOf(transition, "pvp/end/area_info02/txt_rank02"), "");
    EXPECT_FALSE(Shown(transition, "pvp/end/area_info02/img_class/icon_class01"));
    // The missing row affects only the side it belongs to. The own side still shows its tier.
    EXPECT_EQ(TextOf(transition, "pvp/end/area_info01/txt_rank01"), "Silver");
}

// ---- rankings ----

TEST_F(Arena, TheRankingPageCountGrowsByTwentyAndStopsAtSixPages) {
    struct Case {
        int entries, pages;
    };
    // Pages are entries divided by 20 and rounded up, kept between 1 and 6. So 0 entries still
    // give 1 page, 21 give 2, 101 give 6, and 300, which would need 15, stay at 6.
    for (const Case& c : {Case{0, 1}, Case{20, 1}, Case{21, 2}, Case{100, 5}, Case{101, 6}, Case{300, 6}}) {
        // The list is filled with one shared record repeated, which is enough because the page
        // count looks only at the number of entries.
        Store().PvPRankingDataList().assign(static_cast<std::size_t>(c.entries), std::make_shared<PvPRankingData>());
        EXPECT_EQ(TzUI::PvpRankUI::GetPvpRankingPageCount(), c.pages) << c.entries;
    }
}

TEST_F(Arena, TheRankingShowsTheServersListARefreshWaitsItsIntervalAndARowsDuelOpensTheDuelPages) {
    TzUI::PvpRankUI* rank = OpenRanking();
    ASSERT_NE(rank, nullptr);
    ASSERT_EQ(rank->List()->TableData().size(), 4u);
    EXPECT_EQ(rank->List()->TableData()[0].m_PvpData->m_Name, "Rival1");
    EXPECT_EQ(TextOf(rank, "bottom/page_season/area_info/num_page"), "1/1");
    EXPECT_EQ(TextOf(rank, "top/num_skillpoint"), "50");
    EXPECT_FALSE(Shown(rank, "bottom/area_tabs/tab_friend"));
    // The first refresh goes; one right after shows the interval and sends nothing.
    Sent();
    ASSERT_TRUE(Press(rank, "top/btn_reset"));
    EXPECT_EQ(Count(Sent(), "UIQueryPvp(1," + std::to_string(Me().ID()) + ",0)"), 1);
    // One second is far within the interval of 5 minutes, so the second press must be answered by
    // the box and not by a request.
    Run(1.0f);
    ASSERT_TRUE(Press(rank, "top/btn_reset"));
    Arrive();
    EXPECT_EQ(BoxText(), "wait 5 min");
    EXPECT_EQ(Count(Sent(), "UIQueryPvp(1," + std::to_string(Me().ID()) + ",0)"), 0);
    // The waiting box and the duel box are both window_default. The first has to go so that the
    // later lookup finds the duel box.
    MainUI::OnDestroyWindowUI(MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default)->gameObject());
    Arrive();
    // The top row's duel, confirmed, is prepared by the server: the duel pages without points.
    ASSERT_TRUE(Net([&] { return rank->List()->TableData().size() == 4u; }));
    // The rows come back with the refreshed list, and a frame is needed before the cells show
    // them.
    Frame();
    // The top row is found by its data index, because the order of the cells need not be the order
    // of the rows.
    TzUI::TableViewCellBase* top = nullptr;
    for (TzUI::TableViewCellBase* cell : rank->List()->Cells())
        if (cell->dataIndex == 0) top = cell;
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(Press(top, "btn_fight"));
    Arrive();
    EXPECT_EQ(BoxText(), "duel Rival1?");
    MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default)->OnConfirm();
    EXPECT_EQ(Count(Sent(), "UIQueryPvp(10,3004,0)"), 1);
    // The win of the duel arrives as a change of 1, which shows that the server has fought it and
    // its mode is ready before the pages are checked.
    ASSERT_TRUE(Net([] { return Store().PvpPointChange() == 1; })) << "the duel's result";
    Arrive();
    PvpTransitionUI* transition = Transition();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->m_PageType, Page::ePVPTT_DuelStart);
    Run(5.2f);
    ASSERT_EQ(m_Loads.size(), 1u);
    // A duel launches through the same countdown and the same message as an arena fight, but with
    // a mode of its own type.
    EXPECT_NE(dynamic_cast<PVPDuelStrategy*>(m_Loads[0].get()), nullptr);
    MainUI::OnRefresh(TzUI::ERefresh::eER_BackMainScene);
    Run(0.2f);
    EXPECT_EQ(transition->m_PageType, Page::ePVPTT_DuelEnd);
    EXPECT_TRUE(Shown(transition, "pvp/end/img_win"));
    // A duel moves no points, so the end page hides these four labels and still shows the win
    // image.
    for (const char* hidden : {"txt_plus", "num_plus", "txt_score", "num_score"})
        EXPECT_FALSE(Shown(transition, std::string("pvp/end/area_info/") + hidden)) << hidden;
}

TEST_F(Arena, TheTierPageShowsEachTiersStartAndTheRewardListLeavesTheHallOfFameOut) {
    PvpMainUI* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    CoolDown();
    ASSERT_TRUE(Press(arena, "top/btn_class"));
    Arrive();
    auto* reward = MainUI::GetUI<TzUI::PvpRewardUI>(EUI::ui_pvp_reward);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(TextOf(reward, "top/num_skillpoint"), "50");
    EXPECT_TRUE(Shown(reward, "bottom/page_class"));
    EXPECT_FALSE(Shown(reward, "bottom/page_reward"));
    // Each box shows the lowest score of its tier with a plus sign. Bronze starts at 0, so this
    // text looks the same as that of a tier with no rows.
    EXPECT_EQ(TextOf(reward, "bottom/page_class/class01/num_class"), "0+");
    EXPECT_EQ(TextOf(reward, "bottom/page_class/class02/num_class"), "1000+");
    EXPECT_EQ(TextOf(reward, "bottom/page_class/class03/num_class"), "0+") << "a tier without rows";
    EXPECT_EQ(TextOf(reward, "bottom/page_class/class10/num_class"), "3000+");
    const auto& rows = reward->List()->TableData();
    // Four tier rows were added, and the one of the hall-of-fame type is left out. The rest keep
    // the table's order, from the champion's name 902 down to bronze's 900.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_PvpData->m_Name, 902);
    EXPECT_EQ(rows[2].m_PvpData->m_Name, 900);
}

// ---- replays ----

TEST_F(Arena, OnlyTheFirstThreeRecordsWithCommandsReplayAndTheServersRecordLaunches) {
    PvpMainUI* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    CoolDown();
    Sent();
    ASSERT_TRUE(Press(arena, "top/btn_review"));
    EXPECT_EQ(Count(Sent(), "UIQueryPvp(4,0,0)"), 1);
    // The press only sends the query. The history has to be in the store before the review screen
    // can come up, so the wait is on the data first.
    ASSERT_TRUE(Net([] { return !Store().PvPReviewDataList().empty(); }));
    Run(0.5f);
    Arrive();
    // The review screen opens once the whole history is in, and its row can be
    // pressed once the screen is up and the row shows its record: both are
    // waited for, however many frames the answer takes.
    const auto firstRow = [] () -> TzUI::TableViewCellBase* {
        auto* screen = MainUI::GetUI<TzUI::PvpReviewUI>(EUI::ui_pvp_review);
        if (screen == nullptr || screen->List()->Cells().empty()) return nullptr;
        return screen->List()->Cells()[0];
    };
    // At most 600 frames of 1/30 s, or 20 s. The loop ends early once the first row's replay
    // button can be pressed, and the asserts below report it if the screen never came.
    for (int frame = 0; frame < 600; ++frame) {
        if (TzUI::TableViewCellBase* cell = firstRow();
            cell != nullptr && Usable(cell, "area_topline/area_right/btn_review"))
            break;
        Run(1.0f / 30.0f);
        Arrive();
    }
    // Looked up again, because the lambda gives back only a cell and the loop may also have ended
    // by running out.
    auto* review = MainUI::GetUI<TzUI::PvpReviewUI>(EUI::ui_pvp_review);
    ASSERT_NE(review, nullptr);
    ASSERT_EQ(review->List()->TableData().size(), 1u);
    EXPECT_EQ(TextOf(review, "top/num_winner"), "0 wins");
    // The server's one record, lost: its date on the eight-hour offset.
    TzUI::TableViewCellBase* row = review->List()->Cells().empty() ? nullptr : review->List()->Cells()[0];
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "area_topline/lose"));
    EXPECT_EQ(TextOf(row, "area_topline/txt_score"), "<color=#9BDBD7FF>-3</color>");
    EXPECT_EQ(TextOf(row, "area_topline/area_right/day/txt_day"), "2023-11-15");
    // The record's time is 22:13:20 in UTC. Eight hours more give 6:13:20 on the following day,
    // which is why the day label moves on by one. The hour has no leading zero.
    EXPECT_EQ(TextOf(row, "area_topline/area_right/day/txt_time"), "6:13:20");
    EXPECT_EQ(TextOf(row, "txt_name02"), "Rival");
    // The replay button lies on its row's top line, and the row on the screen.
    const auto bounds = [](const engine::SceneObject* node) {
        const auto c = dynamic_cast<const engine::RectTransform*>(node->transform())->GetWorldCorners();
        return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    // Half a unit of tolerance on each side absorbs rounding in the layout, so edges that touch
    // still count as inside.
    const auto inside = [](const std::array<float, 4>& in, const std::array<float, 4>& out) {
        return in[0] >= out[0] - 0.5f && in[1] >= out[1] - 0.5f && in[2] <= out[2] + 0.5f && in[3] <= out[3] + 0.5f;
    };
    const engine::SceneObject* button = row->gameObject()->FindChild("area_topline/area_right/btn_review").get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(inside(bounds(button), bounds(row->gameObject())));
    EXPECT_TRUE(inside(bounds(button), bounds(row->gameObject()->FindChild("area_topline").get())));
    EXPECT_TRUE(inside(bounds(row->gameObject()), bounds(review->gameObject())));
    EXPECT_TRUE(inside(bounds(button), bounds(review->gameObject())));
    Sent();
    ASSERT_TRUE(Press(row, "area_topline/area_right/btn_review"));
    // The replay is asked for by the time of the record, the same value that the date labels were
    // made from.
    EXPECT_EQ(Count(Sent(), "UIQueryPvp(9,1700000000,0)"), 1);
    ASSERT_TRUE(Net([this] { return !m_Loads.empty(); }));
    EXPECT_EQ(m_Loads.size(), 1u);
    // The selected record is cleared once its replay has launched, so it cannot be taken for the
    // choice of a later one.
    EXPECT_EQ(Store().NowSelectPVPReviewData, nullptr);

    // Four records with commands and one without: the fourth and the empty one cannot replay.
    auto& list = Store().PvPReviewDataList();
    list.clear();
    // Indexes 0, 2 and 3 have commands and index 1 has none. Index 3 is the fourth record, past
    // the first three, so only 0 and 2 can be replayed.
    for (const char* commands : {"[]", "", "[]", "[]"}) {
        auto record = std::make_shared<PvPReviewData>();
        record->m_ReplayCmds = commands;
        // A positive change makes the record a win. All four get one, so the label counts 4 wins,
        // including the record that cannot be replayed.
        record->m_PointChange = 5;
        list.push_back(record);
    }
    // The list was changed in the store behind the screen's back, so the screen has to be told to
    // read it again.
    review->SetData();
    Frame();
    // Starts as all false and is filled by data index. A row that got no cell would stay false, so
    // the two true values also prove that those rows were drawn.
    std::vector<bool> usable(4, false);
    for (TzUI::TableViewCellBase* cell : review->List()->Cells())
        if (cell->dataIndex >= 0 && cell->dataIndex < 4)
            usable[static_cast<std::size_t>(cell->dataIndex)] = Usable(cell, "area_topline/area_right/btn_review");
    EXPECT_EQ(usable, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(TextOf(review, "top/num_winner"), "4 wins");
}

// ---- other players' words ----

// The server gives every other player's name and guild name with tags and a
// format item: the ranking, the duel box, the transition screen and the
// replay list show them as typed.
class TaggedArena : public Arena {
protected:
    void SetUp() override {
        // Set before Arena::SetUp(), which appends the fight seed to whatever it finds, so the
        // server gets both options.
        m_ServerArgs = {"--tagged-names"};
        Arena::SetUp();
    }
};

TEST_F(TaggedArena, TheRankingTheDuelBoxAndTheTransitionShowOtherPlayersTagsAndFormatItemsAsTyped) {
    TzUI::PvpRankUI* rank = OpenRanking();
    ASSERT_NE(rank, nullptr);
    Frame();
    TzUI::TableViewCellBase* top = nullptr;
    for (TzUI::TableViewCellBase* cell : rank->List()->Cells())
        if (cell->dataIndex == 0) top = cell;
    ASSERT_NE(top, nullptr);
    // The name is followed through a format call in the duel box, so its own "{0}" must survive
    // there as well as in this plain label.
    EXPECT_NE(TextOf(top, "txt_name").find("{0}Rival1"), std::string::npos) << TextOf(top, "txt_name");
    EXPECT_NE(TextOf(top, "txt_guild").find("{1}Guild"), std::string::npos) << TextOf(top, "txt_guild");
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the ranking";
    ASSERT_TRUE(Press(top, "btn_fight"));
    Arrive();
    EXPECT_NE(BoxText().find("{0}Rival1"), std::string::npos) << BoxText();
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the duel box";
    MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default)->OnConfirm();
    ASSERT_TRUE(Net([] { return Store().PvpPointChange() == 1; }));
    Arrive();
    ASSERT_NE(Transition(), nullptr);
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the transition's start";
    // The start page has to run out and launch before the return from the battle is announced, as
    // in a real fight.
    Run(5.2f);
    MainUI::OnRefresh(TzUI::ERefresh::eER_BackMainScene);
    Run(0.2f);
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the transition's end";
}

TEST_F(TaggedArena, TheReplayListShowsTheRivalsTagsAndFormatItemAsTyped) {
    PvpMainUI* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    CoolDown();
    ASSERT_TRUE(Press(arena, "top/btn_review"));
    ASSERT_TRUE(Net([] { return !Store().PvPReviewDataList().empty(); }));
    // Waits up to 300 frames, or 10 s, for the review screen, which opens some time after the
    // history has arrived.
    for (int frame = 0; frame < 300 && MainUI::GetUI<TzUI::PvpReviewUI>(EUI::ui_pvp_review) == nullptr; ++frame) {
        Run(1.0f / 30.0f);
        Arrive();
    }
    auto* review = MainUI::GetUI<TzUI::PvpReviewUI>(EUI::ui_pvp_review);
    ASSERT_NE(review, nullptr);
    Run(0.5f);
    Arrive();
    // Checked before the first cell is used, since indexing an empty list would be undefined.
    ASSERT_FALSE(review->List()->Cells().empty());
    EXPECT_NE(TextOf(review->List()->Cells()[0], "txt_name02").find("{0}"), std::string::npos);
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the replay list";
}

}  // namespace
