// The own guild's pages on the sample character: the main page with its
// banners and log (the leaders' reminder of a member removed from the war,
// once per line across restarts), the member link and the sub-screens that
// clear their notice points, the management page by rank and war state, the
// donation window's cooldown and checks, and the rank table's headings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildLogMessage.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/ElementText.h"
#include "ui/screens/guild/GuildBannerLoopTableViewController.h"
#include "ui/screens/guild/GuildMainUI.h"
#include "ui/screens/guild/GuildManageUI.h"
#include "ui/screens/guild/GuildPowerUI.h"
#include "ui/screens/guild/WindowDonate.h"

using guildtest::GuildFixture;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;
using B = TzUI::EGuildBannerType;

namespace {

// The tests share one own guild, id 7 and level 3 with twelve members, written into the guild data
// after the base set-up has run. Screens are opened on that data, then a test changes it
// underneath them and either calls the page's redraw method, sends a refresh or reopens the page.
// The leader's name and the member count come back as expected texts on the main page.
class GuildPages : public GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        Own().SetID(7);
        Own().SetName("Harbor");
        Own().SetLv(3);
        Own().SetMemberNum(12);
        Own().SetLeaderName("Aria");
    }
    // Adds a line straight to the guild's log without any request or refresh. A page that is
    // already open shows it only after an eER_GuildMain_Change refresh, so the order of Log() and
    // OpenMain() matters.
    static void Log(int date, int type, const std::string& who) {
        auto line = std::make_shared<GuildLogMessage>();
        line->m_Date = date, line->m_Type = type, line->m_Str1 = who;
        Own().AddLog(line);
    }
    TzUI::GuildMainUI* OpenMain() { return OpenScreen<TzUI::GuildMainUI>(EUI::ui_guild_main); }
    // Arrive() after the destroy lets the removal finish, so that the next OpenMain() goes through
    // opening again. The reminder test needs this, as it looks for the box after each opening.
    void CloseTop() {
        MainUI::OnDestroyTopUI(true, true);
        Arrive();
    }
};

// The decimal digits are read from the left: 1 gives the raid banner, 2 the war banner, and 3
// gives none. The war's digit is dropped while the war is closed, so 321 leaves only the raid.
// Zero and negative orders give an empty list instead of failing.
TEST(GuildBanners, FollowTheDigitsOfTheShowOrder) {
    struct Case {
        int order;
        bool warOpen;
        std::vector<B> banners;
    } cases[] = {{21, true, {B::EBTY_GuildWar, B::EBTY_GuildRaid}}, {12, true, {B::EBTY_GuildRaid, B::EBTY_GuildWar}},
                 {1, true, {B::EBTY_GuildRaid}}, {0, true, {}}, {-12, true, {}}, {32, false, {}}, {321, false, {B::EBTY_GuildRaid}}};
    for (const Case& c : cases)
        EXPECT_EQ(TzUI::GuildBannerLoopTableViewController::Order(c.order, c.warOpen), c.banners) << c.order;
}

TEST_F(GuildPages, TheMainPageShowsTheGuildItsBannersAndItsLogNewestFirst) {
    Log(100, eLT_MemberJoin, "Bo<b>b");
    Log(300, eLT_MemberLeave, "Cy");
    // The dates go in as 100, 300, 200, so neither the order of adding nor its reverse passes for
    // newest first. This type yields an empty text but still takes a row, which is why three rows
    // are expected.
    Log(200, 3, "Di");
    TzUI::GuildMainUI* screen = OpenMain();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->bInit);
    EXPECT_EQ(TextOf(screen, "bottom/area_info/num_member"), "12/26");
    EXPECT_EQ(TextOf(screen, "bottom/area_info/txt_leader"), "Aria");
    EXPECT_EQ(screen->RankName, "gwar05");
    std::vector<B> banners;
    for (const auto& b : screen->m_GuildBannerLoop->tableData) banners.push_back(b.m_Type);
    EXPECT_EQ(banners, (std::vector<B>{B::EBTY_GuildWar, B::EBTY_GuildRaid})) << "order 21: the war first";
    ASSERT_EQ(screen->m_Messages.size(), 3u);
    EXPECT_EQ(TextOf(screen->m_Messages[0].get(), "txt_text"), "Cy left");
    EXPECT_EQ(TextOf(screen->m_Messages[1].get(), "txt_text"), "") << "a member's level-up line is empty";
    // A zero-width space goes in after the opening bracket, so the text renderer no longer sees a
    // tag while the reader sees the name unchanged.
    EXPECT_EQ(TextOf(screen->m_Messages[2].get(), "txt_text"), "Bo<\u200bb>b joined") << "a name is text, never a tag";
    // A log that grows keeps its rows and adds the new ones.
    engine::Component* first = screen->m_Messages[0].get();
    Log(400, eLT_MemberJoin, "Ed");
    Log(500, eLT_MemberJoin, "Fa");
    MainUI::OnRefresh(TzUI::ERefresh::eER_GuildMain_Change);
    ASSERT_EQ(screen->m_Messages.size(), 5u);
    // Rows belong to positions, not to log lines. The first row object stays the same although the
    // line dated 500 is now the newest.
    EXPECT_EQ(screen->m_Messages[0].get(), first);
    // With five lines the order is 500, 400, 300, 200, 100, so the oldest line has moved from the
    // third row to the fifth.
    EXPECT_EQ(screen->m_Messages[4]->Message->m_Date, 100);
}

TEST_F(GuildPages, TheMainPageOpensTheRaidAndTheWarOrItsResultWhenTheMemberIsToSeeIt) {
    Own().SetWarID(5);
    TzUI::GuildMainUI* screen = OpenMain();
    ASSERT_NE(screen, nullptr);
    screen->OpenGuildRaidUI();
    Arrive();
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_guild_raid));
    CloseTop();
    struct Case {
        bool showScore;
        EUI opened;
        std::vector<std::string> requests;  // of the war's data and score
    };
    const Case cases[] = {
        {true, EUI::ui_gwar_result, {"UIGetFamilyWarScore()"}},
        {false, EUI::ui_gwar_main, {"UIGetFamilyData()", "UIGetFamilyMember()", "UIGetFamilyWarData()"}},
    };
    for (const Case& c : cases) {
        // The flag sits on the member's own record, so each case joins afresh and sets it before
        // the war is opened. True leads to the result screen with one request, false to the war's
        // main screen with three.
        JoinAs(EGM_R3)->SetShowScore(c.showScore);
        // Sent() hands out the requests collected so far and empties the list. Called for that
        // effect alone, it keeps earlier traffic out of the comparison below.
        Sent();
        screen->OpenGuildWarUI();
        std::vector<std::string> sent;
        // Other requests may be sent on the way, so only these four functions are kept, in the
        // order sent. The added bracket makes the whole function name match, not just the start of
        // a longer one.
        for (const std::string& request : Sent())
            for (const char* function : {"UIGetFamilyWarScore", "UIGetFamilyData", "UIGetFamilyMember", "UIGetFamilyWarData"})
                if (request.rfind(std::string(function) + "(", 0) == 0) sent.push_back(request);
        EXPECT_EQ(sent, c.requests) << c.showScore;
        Arrive();
        EXPECT_TRUE(MainUI::IsTopUI(c.opened)) << c.showScore;
        // The opened screen is removed so that the next case starts from the main page and cannot
        // find its screen left over from this one.
        MainUI::DestroyUI(c.opened);
        Arrive();
    }
}

TEST_F(GuildPages, TheWarRemovalRemindsALeaderOncePerLineAcrossRestarts) {
    Log(1000, eLT_WarForeSignOut, "Gil");
    JoinAs(EGM_R3);
    OpenMain();
    EXPECT_EQ(Box(), nullptr) << "an R3 sees the line but no reminder";
    CloseTop();

    JoinAs(EGM_Owner);
    GlobalPlayerSetting::instance()->InitReadGuildLogRemind();
    // Keeping an empty list of dates forgets all of them, so the line dated 1000 counts as unread
    // for the owner.
    GlobalPlayerSetting::instance()->KeepReadGuildLogRemind({});  // as a fresh character
    OpenMain();
    ASSERT_NE(Box(), nullptr);
    // A text without an entry of its own reads as T and its id, which lets a test name the exact
    // message.
    EXPECT_EQ(BoxText(), "T2986");
    // The box has to be gone before the page is reopened, otherwise the null check below would
    // find this one.
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();
    CloseTop();
    OpenMain();
    EXPECT_EQ(Box(), nullptr) << "once per line";
    CloseTop();
    // A restart reads the dates back from the character's preferences.
    GlobalPlayerSetting::instance()->InitReadGuildLogRemind();
    EXPECT_TRUE(GlobalPlayerSetting::instance()->IsReadGuildLogRemind(1000));
    OpenMain();
    EXPECT_EQ(Box(), nullptr);
    CloseTop();
    // Another line reminds again; the dates gone from the log are forgotten.
    Own().Message().clear();
    Log(2000, eLT_WarForeSignOut, "Hal");
    OpenMain();
    EXPECT_NE(Box(), nullptr);
    // A line is known by its date alone. Opening the page adds the new date and drops those no
    // longer in the log, so the remembered list goes from 1000 to 2000 and does not grow without
    // end.
    EXPECT_FALSE(GlobalPlayerSetting::instance()->IsReadGuildLogRemind(1000));
    EXPECT_TRUE(GlobalPlayerSetting::instance()->IsReadGuildLogRemind(2000));
}

TEST_F(GuildPages, TheMemberLinkWaitsForTheMainPageAndClearsTheMembersPoints) {
    Sent();
    // The link comes before the page it needs. It is remembered, and the request goes out only
    // once the main page is open.
    m_Hub->OpenGuildMember();
    Frame();
    EXPECT_TRUE(Named(Sent(), "UIGetFamilyMember").empty()) << "no main page yet";
    OpenMain();
    Frame();
    // Kept in a variable because a second call of Sent() would no longer return these requests.
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(Named(sent, "UIGetUpdateFamilyMember"), std::vector<std::string>{"UIGetUpdateFamilyMember()"});
}

TEST_F(GuildPages, ManagementEntriesFollowTheRankAndLeavingFollowsTheWar) {
    JoinAs(EGM_R2);
    auto* manage = OpenScreen<TzUI::GuildManageUI>(EUI::ui_guild_manage);
    ASSERT_NE(manage, nullptr);
    // Entry n sits under a node and a button that both carry its number, for example
    // manage03/btn_more03. The leading zero is fixed, so this works for one digit only.
    const auto entry = [&](int n) {
        return Usable(manage, "bottom/scrollview/viewport/content/manage0" + std::to_string(n) + "/btn_more0" + std::to_string(n));
    };
    EXPECT_EQ((std::vector<bool>{entry(1), entry(2), entry(3), entry(4), entry(5), entry(6), entry(7)}),
              (std::vector<bool>{true, true, false, false, false, true, false}));
    JoinAs(EGM_R3);
    // The rank changed under an open page, so the buttons are worked out again by hand. R3 gains
    // entries 3 to 5 over R2, while 7 stays closed to both.
    manage->SetButtons();
    EXPECT_TRUE(entry(3) && entry(4) && entry(5));
    EXPECT_FALSE(entry(7));

    // A member entered for the war: warned in the sign-up, refused from the preparation on.
    JoinAs(EGM_R3)->SetJoinWar(true);
    Own().SetWarState(eFWS_SignUp);
    manage->GuildQuit();
    Arrive();
    // During the sign-up the box holds two texts joined by a line break. Once the fight is on, the
    // refusal stands alone.
    EXPECT_EQ(BoxText(), "T3118\nT3161");
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();
    Own().SetWarState(eFWS_Fight);
    manage->GuildQuit();
    Arrive();
    EXPECT_EQ(BoxText(), "T3162");
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();

    // The owner cannot leave; dissolving needs "DELETE" as typed.
    JoinAs(EGM_Owner);
    manage->SetButtons();
    // Back to the sign-up, so that the answer below comes from the owner's rank and not from the
    // fight state set before.
    Own().SetWarState(eFWS_SignUp);
    manage->GuildQuit();
    Arrive();
    EXPECT_EQ(BoxText(), "T3117");
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();
    Sent();
    manage->GuildDelete();
    Arrive();
    ASSERT_NE(Box(), nullptr);
    // The comparison is case-sensitive: the lower-case word sends no request and brings up a box
    // with T3120 instead.
    Box()->m_AreaInputField->SetText("delete");
    ASSERT_TRUE(Press(Box(), "window/buttons/area_proscons/btn_positive"));
    Arrive();
    EXPECT_TRUE(Named(Sent(), "UIDeleteFamily").empty());
    EXPECT_EQ(BoxText(), "T3120");
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();
    Own().SetWarState(eFWS_Prepare);
    manage->GuildDelete();
    Arrive();
    EXPECT_EQ(BoxText(), "T3162") << "not from the preparation on, even for the owner";
}

TEST_F(GuildPages, TheDonationCooldownIsShownInWholeMinutesRoundedUp) {
    std::shared_ptr<GuildMemberData> me = JoinAs(EGM_R1);
    me->DonateGroup().insert_or_assign(EGDG_Group1, 1);
    me->DonateGroup().insert_or_assign(EGDG_Group2, 4);
    // The value 5 closes the third offer, while the first, at 1, stays open for the clicks further
    // down.
    me->DonateGroup().insert_or_assign(EGDG_Group3, 5);
    TzUI::GuildMainUI* main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->GuildDonate();
    Arrive();
    auto* donate = MainUI::GetWindowUI<TzUI::WindowDonate>(EUI::window_donate);
    ASSERT_NE(donate, nullptr);
    // Drawn in the frame the cooldown is set, so no second goes by between.
    const int now = static_cast<int>(Me().ServerTime()) + Me().ElapsedSecond();
    // 61 seconds make two minutes begun, shown as 0h2m. Exactly 120 seconds also give 2, and no
    // time left gives 0.
    me->SetDonateTime(now + 61);
    me->SetIsDonateLimit(true);
    donate->Init();
    EXPECT_EQ(donate->m_LastTime, 2);
    EXPECT_EQ(TextOf(donate, "window/time/num_time"), "<color=#CF6D86FF>0h2m</color>") << "marked limited by the server";
    EXPECT_TRUE(Shown(donate, "window/area_charge/element_donate03/lock03")) << "an offer earning nothing is closed";
    EXPECT_FALSE(Usable(donate, "window/area_charge/element_donate03"));
    EXPECT_TRUE(Shown(donate, "window/area_charge/element_donate01/cost01/icon_coin01"));
    EXPECT_FALSE(Shown(donate, "window/area_charge/element_donate01/cost01/icon_diamond01"));
    EXPECT_EQ(TzUI::WindowDonate::MinutesLeft(now + 120, now), 2);
    EXPECT_EQ(TzUI::WindowDonate::MinutesLeft(now, now), 0);

    // Limited: the offer to clear the cooldown; a gold price met exactly passes.
    Sent();
    donate->ClickDonateBtn(0);
    Arrive();
    EXPECT_EQ(BoxText(), "T3029");
    EXPECT_EQ(Box()->WindowType, TzUI::WindowCheck::EWindowType::eWT_CostGem);
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();
    me->SetIsDonateLimit(false);
    Me().SetGold(1000);
    donate->Init();
    donate->ClickDonateBtn(0);
    // A request is written as the number of its arguments, then the arguments in braces. Here the
    // single argument is the zero-based index of the clicked offer.
    EXPECT_EQ(Named(Sent(), "UIExchangeDonate"), std::vector<std::string>{"UIExchangeDonate(1,{0})"});
    // One below the price of 1000. There is no Init() in between, so the gold is checked at the
    // click and not when the window is drawn.
    Me().SetGold(999);
    donate->ClickDonateBtn(0);
    Arrive();
    EXPECT_EQ(BoxText(), "T3002");
    EXPECT_TRUE(Named(Sent(), "UIExchangeDonate").empty());
}

TEST_F(GuildPages, TheRankTableHighlightsOnlyThePlayersRank) {
    JoinAs(EGM_Owner);
    auto* power = OpenScreen<TzUI::GuildPowerUI>(EUI::ui_guild_power);
    ASSERT_NE(power, nullptr);
    ASSERT_EQ(power->m_Text.size(), 5u);
    for (const auto& [rank, heading] : power->m_Text) {
        const engine::Color want = rank == EGM_Owner ? TzUI::GuildPowerUI::kOwnRank : TzUI::GuildPowerUI::kOtherRank;
        EXPECT_FLOAT_EQ(heading->color.r, want.r) << rank;
        EXPECT_FLOAT_EQ(heading->color.g, want.g) << rank;
    }
    // The drawn grid agrees with the permission grid.
    for (int f = EGP_Start; f <= EGP_End; ++f)
        for (int r = 1; r <= 5; ++r) {
            // Both numbers go into the node's path, the row with two digits: permission 3 and rank
            // 2 give row03/mark_r2. Each mark must be visible exactly when CheckPrivilige() grants
            // that permission to that rank.
            const std::string mark = engine::Format("bottom/area_table/row{0:D2}/mark_r{1}", f, r);
            EXPECT_EQ(power->gameObject()->FindChild(mark)->activeSelf(),
                      GuildDB::CheckPrivilige(static_cast<EGuildMemberRank>(r), static_cast<EGuildPowerSet>(f)))
                << mark;
        }
}

}  // namespace
