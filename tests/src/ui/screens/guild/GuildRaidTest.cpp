// The guild raid: the raid day and the countdown around the roll-over, the
// damage bar's tiers, the weekly overview's carousel order, the unlock
// window, and the screen's attack and unlock against the sample server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildFixture.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "engine/SceneObject.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/SendData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/SceneQueryTable.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/GuildRaidUI.h"
#include "ui/screens/guild/WindowRaid.h"

using guildtest::GuildFixture;
using TzUI::GuildRaidUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// Two day counts meet here. The input has Sunday as 0 and Monday as 1, while the raid day has
// Monday as 0 and Sunday as 6. The new raid day starts one second after the roll-over time, not on
// it, so Tuesday 05:00:00 still yields 0 and 05:00:01 yields 1.
TEST(GuildRaidDay, RollsOverJustAfterTheRollOverTime) {
    // The time is written as hours and minutes in one number, so 500 means 05:00 and becomes 18000
    // seconds.
    const int five = GuildRaidUI::SecondOfDayOf(500);
    ASSERT_EQ(five, 5 * 3600);
    struct Case {
        int dayOfWeek, second, rollover, raidDay, countdown;
    } cases[] = {
        {2, five - 1, five, 0, 1},           // Tuesday 04:59:59: still Monday
        {2, five, five, 0, 0},               // 05:00:00 belongs to the day before
        {2, five + 1, five, 1, 86399},       // 05:00:01: Tuesday, 23:59:59 to go
        {1, 0, 0, 6, 0},                     // roll-over 0000: Monday 00:00:00 is Sunday
        {1, 1, 0, 0, 86399},                 // one second later Monday
        {0, 86400 + five + 1, five, 0, 86399},  // a day past the update: Monday
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuildRaidUI::RaidDay(c.dayOfWeek, c.second, c.rollover), c.raidDay) << c.dayOfWeek << " " << c.second;
        // The countdown needs no weekday. At 18001 seconds with the roll-over at 18000 it is 86400
        // - 1 = 86399, and a second count beyond one day wraps to the same value.
        EXPECT_EQ(GuildRaidUI::SecondsToRollOver(c.second, c.rollover), c.countdown) << c.second;
    }
}

TEST(GuildRaidBar, FillsFiveTiers) {
    // Five limits bound four stretches, each a quarter of the bar however much damage it spans.
    // For 300000 that is half the bar up to 200000, plus half of the next quarter: 0.5 + 0.25 *
    // 100000 / 200000 = 0.625. Damage below zero is held at 0, and damage above the last limit at
    // 1.
    const std::vector<int> r = {0, 100000, 200000, 400000, 800000};
    struct Case {
        int damage;
        float value;
        const char* tier;
    } cases[] = {{300000, 0.625f, "B"}, {800000, 1.0f, "S"}, {900000, 1.0f, "S"}, {50000, 0.125f, "F"},
                 {-5, 0.0f, "F"},       {100000, 0.25f, "C"}, {600000, 0.875f, "A"}};
    for (const Case& c : cases) {
        const auto [value, mark] = GuildRaidUI::Progress(c.damage, r);
        EXPECT_FLOAT_EQ(value, c.value) << c.damage;
        // The letter is looked for between the brackets of its colour tag, so this row check holds
        // whatever the tier's colour is. One full string is pinned after the loop.
        EXPECT_NE(mark.find(std::string(">") + c.tier + "<"), std::string::npos) << c.damage << " " << mark;
    }
    EXPECT_EQ(GuildRaidUI::Progress(300000, r).second, "<color=#F9C893FF>B</color>");
}

TEST(GuildRaidOverview, ShowsTheDayInTheMiddleWithItsNeighbours) {
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("window_raid");
    auto window = node->AddComponent<TzUI::WindowRaid>();
    std::vector<engine::Ref<engine::SceneObject>> panels;
    window->m_GuildRaidList.clear();  // a window without its template finds no panels
    for (int i = 0; i < 3; ++i) {
        panels.push_back(engine::SceneObject::Create("panel"));
        window->m_GuildRaidList.push_back(panels.back()->AddComponent<TzUI::ElementGuildRaid>());
    }
    // m_nowMid runs from -1 to 1, so one is added to get an index. The left neighbour is taken as
    // m + 2 and not m - 1 to keep the remainder from going negative: for m = 0 the left panel is 2
    // and the right one is 1.
    const auto days = [&] {
        // Left, middle, right of the panel in the middle.
        const int m = window->m_nowMid + 1;
        return std::vector<int>{window->m_GuildRaidList[static_cast<std::size_t>((m + 2) % 3)]->NowPage,
                                window->m_GuildRaidList[static_cast<std::size_t>(m)]->NowPage,
                                window->m_GuildRaidList[static_cast<std::size_t>((m + 1) % 3)]->NowPage};
    };
    window->SetData();
    EXPECT_EQ(days(), (std::vector<int>{6, 0, 1})) << "Monday between Sunday and Tuesday";
    // Three moves bring the middle back to the panel it started on, so the days must have been
    // rewritten on the panels and not merely turned with them.
    for (int k = 0; k < 3; ++k) window->OnPageChange(1);
    EXPECT_EQ(days(), (std::vector<int>{2, 3, 4}));
    for (int k = 0; k < 4; ++k) window->OnPageChange(1);
    EXPECT_EQ(days(), (std::vector<int>{6, 0, 1})) << "seven moves bring Monday back";
    // Going back from Monday wraps from 0 to 6 and not to -1, with Saturday on its left.
    window->OnPageChange(-1);
    EXPECT_EQ(days(), (std::vector<int>{5, 6, 0}));
}

class GuildRaid : public GuildFixture {
protected:
    void SetUp() override {
        // Set before the base set-up, as the parameters below are added before the base
        // AddTables(). The placeholders are swapped on purpose: the price is argument 0 and the
        // mode's name argument 1, so a mix-up shows in the text.
        m_Texts[3125] = "Unlock {1} for {0}?";
        GuildFixture::SetUp();
    }
    // Entries 314 to 317 are the damage limits above zero, 320 at 0 hides the third mode's button,
    // and 321 and 322 are the gem prices of modes 1 and 2, 500 and 1000.
    void AddTables(tztest::TestTables& tables) override {
        for (const auto& p : std::vector<std::pair<int, std::string>>{
                 {314, "100000"}, {315, "200000"}, {316, "400000"}, {317, "800000"}, {318, "500"}, {319, "1"},
                 {320, "0"}, {321, "500"}, {322, "1000"}})
            m_Parameters.push_back(p);
        // All seven days point to scene 5001, so the tests give the same result on whichever
        // weekday they run.
        for (int day = 0; day < 7; ++day) m_Parameters.push_back({323 + day, "5001"});
        GuildFixture::AddTables(tables);
        for (int id : {5001, 5002}) {
            SceneQueryRow scene;
            // Each scene's monster team is its id plus 100. Scene 5002 is there for mode 1, which
            // the attack test reaches as the day's 5001 plus the rank, and its team 5102 is then
            // expected as the boss.
            scene.m_ID = id, scene.m_monsterTeam = id + 100;
            tables.Row<SceneQueryTable>(std::move(scene));
        }
    }
    // Needs an open box, since Box() is used without a null check.
    void CloseBox() {
        MainUI::OnDestroyWindowUI(Box()->gameObject());
        Frame();
    }
};

TEST_F(GuildRaid, TheUnlockWindowOffersTheModesOrNamesWhoUnlocked) {
    Own().SetID(7);
    JoinAs(EGM_R4);
    GuildRaidUI* screen = OpenScreen<GuildRaidUI>(EUI::ui_guild_raid);
    ASSERT_NE(screen, nullptr);
    MainUI::LoadWindowUI<TzUI::WindowRaidUnlock>(EUI::window_guild_raid, [](TzUI::WindowRaidUnlock* w) {
        if (w != nullptr) w->Init();
    });
    Arrive();
    auto* unlock = MainUI::GetWindowUI<TzUI::WindowRaidUnlock>(EUI::window_guild_raid);
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(TextOf(unlock, "window/btn_close/num_spend"), "0");
    EXPECT_FALSE(unlock->gameObject()->FindChild("window/area_stage/btn_stage03")->activeSelf()) << "e320 is 0";
    EXPECT_TRUE(unlock->gameObject()->FindChild("window/area_stage/btn_stage02")->activeSelf());
    unlock->m_btn_stage_list[2]->SetIsOn(true);
    EXPECT_EQ(TextOf(unlock, "window/btn_close/num_spend"), "1000");
    // Switched off first so that switching it on is a real change. Setting a toggle to the value
    // it already has could leave the price at 1000.
    unlock->m_btn_stage_list[0]->SetIsOn(false);
    unlock->m_btn_stage_list[0]->SetIsOn(true);
    EXPECT_EQ(TextOf(unlock, "window/btn_close/num_spend"), "0");

    unlock->m_UnlockUserName = "Ivy";
    unlock->m_UnlockStage = 1;
    bool asked = false;
    unlock->m_EventTriggerUnlock = [&asked](int) { asked = true; };
    // Init() runs again to read the name and stage just set. With a name present the window turns
    // into a display: the unlocked mode is selected, no toggle reacts and the price is hidden.
    unlock->Init();
    EXPECT_TRUE(unlock->m_btn_stage_list[1]->isOn());
    EXPECT_EQ(unlock->m_Selected, 1);
    for (const auto& t : unlock->m_btn_stage_list) EXPECT_FALSE(t->IsInteractable());
    EXPECT_FALSE(unlock->gameObject()->FindChild("window/btn_close/num_spend")->activeSelf());
    unlock->CloseBtn();
    EXPECT_FALSE(asked) << "the button only closes";
}

TEST_F(GuildRaid, UnlockingAsksForTheGemsAndTheNormalModeDoesNothing) {
    Own().SetID(7);
    JoinAs(EGM_R4);
    GuildRaidUI* screen = OpenScreen<GuildRaidUI>(EUI::ui_guild_raid);
    ASSERT_NE(screen, nullptr);
    screen->Unlock(0);
    Arrive();
    EXPECT_EQ(Box(), nullptr);
    // Both gem purses are set, so the sum is exactly one below the price of 500 and nothing from
    // the sample character covers the gap.
    Me().Currency[eCI_PayGem] = 0, Me().Currency[eCI_FreeGem] = 499;
    screen->Unlock(1);
    Arrive();
    EXPECT_EQ(BoxText(), "T3001");
    CloseBox();
    Me().Currency[eCI_FreeGem] = 500;
    screen->Unlock(1);
    Arrive();
    EXPECT_EQ(BoxText(), "Unlock T902 for 500?");
    // The yes passes the screen's button debounce too.
    Sent();
    native::SdkDevice::ClearCalls();
    CoolDown();
    CoolDown();
    screen->UnlockOk(1);
    screen->UnlockOk(1);
    const std::vector<std::string> sent = Named(Sent(), "UIFamilyRaidUnlock");
    ASSERT_EQ(sent.size(), 1u) << "a second yes within 1.5 s sends nothing";
    EXPECT_EQ(sent[0], "UIFamilyRaidUnlock(2,{" + std::to_string(Me().ID()) + ",1})");
    EXPECT_TRUE(native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").empty()) << "not before the answer";
    // Stands in for the server's answer by naming this player as the one who unlocked. The
    // spending is logged on the refresh that follows, and the second refresh shows that it is not
    // logged again.
    DB::instance()->GuildDB()->GuildRaidBossNextRankUnlockID = Me().ID();
    MainUI::OnRefresh(TzUI::ERefresh::eER_GuildRaid_Change);
    MainUI::OnRefresh(TzUI::ERefresh::eER_GuildRaid_Change);
    const auto spent = native::SdkDevice::CallsOf("Native_EventLog_SpentCredits");
    ASSERT_EQ(spent.size(), 1u) << "once";
    EXPECT_EQ(spent[0].args[0].value_or(""), "500");
    EXPECT_EQ(spent[0].args[2].value_or(""), "eBSL_FamilyRaidUnlock");
}

TEST_F(GuildRaid, AnAttackIsAcceptedAndEntersTheBossSceneWithTheRaidTeam) {
    // The guild is created through the server here, not just given an id, because the attack has
    // to be accepted by it. Both waits are needed, first for the guild and then for the player's
    // member record.
    SendData::luaFamilyCreate("Harbor", 0x10101);
    ASSERT_TRUE(Until([] { return Own().ID() != 0; }));
    SendData::luaGetFamilyMember();
    ASSERT_TRUE(Until([] { return Own().GetMemberData(Me().ID()) != nullptr; }));
    auto team = std::make_shared<TeamData>();
    for (int k = 0; k < 4; ++k) team->SetID(k, 1001 + k);
    DB::instance()->TeamDB()->SetTeamData(GuildRaidUI::kRaidTeam, team);
    GuildRaidUI* screen = OpenScreen<GuildRaidUI>(EUI::ui_guild_raid);
    ASSERT_NE(screen, nullptr);
    // Rank 1 turns the day's scene 5001 into 5002, which is the last argument of the attack
    // request.
    DB::instance()->GuildDB()->GuildRaidBossRank = 1;
    CoolDown();
    CoolDown();
    Sent();
    screen->ClickBtnStart();
    EXPECT_EQ(Named(Sent(), "UIFamilyGuildRaid"),
              std::vector<std::string>{"UIFamilyGuildRaid(3,{" + std::to_string(Me().ID()) + ",1,5002})"});
    EXPECT_EQ(DB::instance()->GuildDB()->GuildRaidBossID, 5102);
    std::vector<std::string> entered;
    // Each call of Sent() empties the list, so what a poll finds is gathered in entered and
    // outlives the lambda.
    ASSERT_TRUE(Until([&] {
        for (const std::string& line : Named(Sent(), "UIEnterNode")) entered.push_back(line);
        return !entered.empty();
    }));
    EXPECT_NE(entered[0].find("5002,9,0,0,0,0"), std::string::npos) << entered[0];
}

TEST_F(GuildRaid, AGiveUpShowsTheCoolDownTipAndNoAttack) {
    Own().SetID(7);
    // The flag is set before the screen opens. Having given up, the member sees the time tip in
    // place of the start button and the ordinary tip.
    JoinAs(EGM_R1)->SetRewardFlag(eFGRT_Giveup);
    GuildRaidUI* screen = OpenScreen<GuildRaidUI>(EUI::ui_guild_raid);
    ASSERT_NE(screen, nullptr);
    screen->UpdateUI();
    EXPECT_FALSE(screen->gameObject()->FindChild("bottom/btn_start")->activeSelf());
    EXPECT_TRUE(screen->gameObject()->FindChild("bottom/txt_timetip")->activeSelf());
    EXPECT_FALSE(screen->gameObject()->FindChild("bottom/txt_tip")->activeSelf());
    EXPECT_EQ(TextOf(screen, "page_monster/area_monster/boss/txt_stage01"), "0");
    // Limits are shortened to units of ten thousand, so 200000 reads 20w, while the lowest limit
    // stays a plain 0.
    EXPECT_EQ(TextOf(screen, "page_monster/area_monster/boss/txt_stage03"), "20w");
}

}  // namespace
