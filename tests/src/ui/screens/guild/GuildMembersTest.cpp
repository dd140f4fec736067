// The guild member screen and its rows on the sample character: a guild it
// founds on the sample server (three sample recruits and two applicants)
// laid out by rank groups, promoting, the hand-over box, kicking during the
// war's sign-up, jobs and applications; the rows' buttons by rank; the
// last-login texts; and the member lists' order of the war screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "data/player/CharData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/DB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/ElementMember.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/guild/GuildMemberUI.h"

using guildtest::GuildFixture;
using TzUI::ElementGuildMemberData;
using TzUI::ElementGuildMemberDataComparer;
using TzUI::ElementMember;
using TzUI::GuildMemberUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;
using S = TzUI::EMemberShowType;

namespace {

// Some tests found a guild on the sample server and wait for its answers; others fill Own() by
// hand, where the rank or the join time has to be exact.
class GuildMembers : public GuildFixture {
protected:
    void SetUp() override {
        // Wording is given to the texts whose filled-in names or times are checked; others show as
        // T and their number. It goes in before the base set-up, like the fixture's own texts.
        m_Texts[3121] = "Hand {0} the guild?";
        m_Texts[3122] = "Kick {0}?";
        m_Texts[591] = "wait {0}";
        m_Texts[218] = "{0}h";
        m_Texts[217] = "{0}m";
        GuildFixture::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        m_Parameters.push_back({147, "24"});
        GuildFixture::AddTables(tables);
    }
    // A guild founded on the sample server, with its member list arrived.
    bool Found() {
        SendData::luaFamilyCreate("Harbor", 0x10101);
        // The member list is asked for only once the guild has an id. It is complete when the
        // player, two applicants (rank 0) and three recruits (rank 1) are in; false means that one
        // of the two waits ran out.
        if (!Until([] { return Own().ID() != 0; })) return false;
        SendData::luaGetFamilyMember();
        return Until([] { return Own().GetMemberData(Me().ID()) != nullptr && Count(0) == 2 && Count(1) == 3; });
    }
    static int Count(int rank) {
        const GuildData::MemberMap* m = Own().MemberDic().get(static_cast<EGuildMemberRank>(rank));
        return m != nullptr ? static_cast<int>(m->size()) : 0;
    }
    // Gives the k-th id in the map's order, or 0 when the rank has too few members, so 0 stands
    // for nobody.
    static int IdOf(int rank, std::size_t k = 0) {
        const GuildData::MemberMap* m = Own().MemberDic().get(static_cast<EGuildMemberRank>(rank));
        if (m == nullptr || m->size() <= k) return 0;
        auto it = m->begin();
        std::advance(it, static_cast<long>(k));
        return it->first;
    }
    GuildMemberUI* OpenMembers() { return OpenScreen<GuildMemberUI>(EUI::ui_guild_member); }
    // Folds or unfolds each group, owner first.
    static void Unfold(GuildMemberUI* screen, std::vector<bool> open) {
        // The toggle is on when the group is folded, hence the negation. Index 0 is rank 5 (owner)
        // and index 5 is rank 0 (applicants); open needs six entries.
        for (int p = 0; p < 6; ++p) screen->Fold(5 - p)->SetIsOn(!open[static_cast<std::size_t>(p)]);
    }
    // Searches one rank's rows, so null also tells that the member is not, or not yet, in that
    // group; the promotion test waits on this. Rows without data are skipped.
    static ElementMember* Row(GuildMemberUI* screen, int rank, int id) {
        for (const auto& row : screen->GetElementMembers(rank))
            if (row && row->GuildMemberData && row->GuildMemberData->ID == id) return row.get();
        return nullptr;
    }
    static float Y(GuildMemberUI* screen, int rank) { return screen->Heading(rank)->transform()->localPosition().y; }
    void CloseBox() {
        MainUI::OnDestroyWindowUI(Box()->gameObject());
        Frame();
    }
};

TEST(GuildMemberRow, TheLastLoginReadsWholeMinutesHoursOrDays) {
    struct Case {
        int ago;
        std::string text;
    } cases[] = {{0, "0" + Util::GetMinsAgoString()},       {3599, "59" + Util::GetMinsAgoString()},
                 {3600, "1" + Util::GetHoursAgoString()},   {86399, "23" + Util::GetHoursAgoString()},
                 {86400, "1" + Util::GetDaysAgoString()},   {200000, "2" + Util::GetDaysAgoString()}};
    // Units are cut, not rounded: 3599 s is 59 minutes, 86399 s is 23 hours, and 200000 s, about
    // 2.3 days, reads as 2.
    for (const Case& c : cases) EXPECT_EQ(TzUI::SlotMember::LoginAgo(c.ago), c.text) << c.ago;
}

TEST_F(GuildMembers, TheRankGroupsAreLaidOutByTheirUnfoldedMembers) {
    ASSERT_TRUE(Found());
    GuildMemberUI* screen = OpenMembers();
    ASSERT_NE(screen, nullptr);
    Unfold(screen, {true, false, false, false, true, false});
    MainUI::OnRefresh(TzUI::ERefresh::eER_GuildMember_Change);
    // A heading takes 176 and an unfolded row 263. Below the owner the step is 176 + 263 = 439
    // (-30 to -469), below R1 it is 176 + 3 * 263 = 965 (-997 to -1962), and below a folded group
    // it is 176.
    const float expected[] = {-30, -469, -645, -821, -997, -1962};
    for (int p = 0; p < 6; ++p) EXPECT_FLOAT_EQ(Y(screen, 5 - p), expected[p]) << "group " << p + 1;
    auto rect = screen->gameObject()->FindChild("bottom/scrollview/viewport/content")->GetComponent<engine::RectTransform>();
    // The content ends 146 below the position of the last heading: 1962 + 146 = 2108.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 2108.0f);
    EXPECT_EQ(screen->GetElementMembers(1).size(), 3u);
    EXPECT_TRUE(screen->GetElementMembers(0).empty()) << "the folded applicants have no rows";
    EXPECT_EQ(TextOf(screen, "bottom/scrollview/viewport/content/element_rank05/num_member"), "T979");
    // Opening the applicants' group adds its two rows and moves nothing above it.
    screen->Fold(0)->SetIsOn(false);
    EXPECT_EQ(screen->GetElementMembers(0).size(), 2u);
    EXPECT_FLOAT_EQ(Y(screen, 0), -1962.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 2108.0f + 2 * 263.0f);
}

TEST_F(GuildMembers, PromotingSendsTheNextRankAndTheOwnerHandsOverByBox) {
    ASSERT_TRUE(Found());
    GuildMemberUI* screen = OpenMembers();
    ASSERT_NE(screen, nullptr);
    Unfold(screen, {true, true, true, true, true, true});
    const int id = IdOf(1);
    ASSERT_NE(id, 0);
    // R1 to R3 through the server, then R3 asks for 4.
    for (int rank = 1; rank <= 3; ++rank) {
        ElementMember* row = Row(screen, rank, id);
        ASSERT_NE(row, nullptr) << rank;
        EXPECT_TRUE(Usable(row, "area_guild/btn_promotion"));
        EXPECT_TRUE(Usable(row, "area_guild/btn_demotion")) << rank;
        Sent();
        row->ClickPromotionBtn();
        const std::string line = "UIChangeMemberRank(2,{" + std::to_string(id) + "," + std::to_string(rank + 1) + "})";
        EXPECT_EQ(Named(Sent(), "UIChangeMemberRank"), std::vector<std::string>{line});
        // The next round looks for the row in the new group, so the server's answer must have
        // moved the member first. From R1 this sends ranks 2, 3 and 4 in turn.
        ASSERT_TRUE(Until([&] { return Row(screen, rank + 1, id) != nullptr; })) << rank;
    }
    ElementMember* r4 = Row(screen, 4, id);
    Sent();
    // At R4 the same button opens a box instead of sending, because the next rank would be the
    // owner's.
    r4->ClickPromotionBtn();
    Arrive();
    EXPECT_TRUE(Named(Sent(), "UIChangeMemberRank").empty()) << "never a plain rank change to owner";
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), "Hand Ivy the guild?");
    ASSERT_TRUE(Press(Box(), "window/buttons/area_proscons/btn_positive"));
    EXPECT_EQ(Named(Sent(), "UIAppointFamilyMember"), std::vector<std::string>{"UIAppointFamilyMember(1,{" + std::to_string(id) + "})"});
    // Both moves are waited for: the member up to rank 5 and the player, until now the owner, down
    // to rank 4.
    ASSERT_TRUE(Until([&] { return Row(screen, 5, id) != nullptr && Row(screen, 4, Me().ID()) != nullptr; }));
    // Now an R4 facing the R4 that was the owner... and the new owner above.
    ElementMember* me = Row(screen, 4, Me().ID());
    // The row is the player's own, so the ranks are equal and each of the five buttons is off.
    for (const char* b : {"area_guild/btn_promotion", "area_guild/btn_demotion", "area_guild/btn_job", "area_guild/btn_kick",
                          "area_guild/btn_mail"})
        EXPECT_FALSE(Usable(me, b)) << b << ": nothing on an equal rank, no mail to oneself";
    EXPECT_FALSE(Usable(Row(screen, 5, id), "area_guild/btn_kick"));
}

TEST_F(GuildMembers, AnR1MembersDemotionIsSentAsRankZero) {
    ASSERT_TRUE(Found());
    GuildMemberUI* screen = OpenMembers();
    ASSERT_NE(screen, nullptr);
    Unfold(screen, {true, true, true, true, true, true});
    const int id = IdOf(1);
    ElementMember* row = Row(screen, 1, id);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Usable(row, "area_guild/btn_demotion"));
    Sent();
    // Rank 0 is the group the applicants are in, yet the demotion goes out as a plain rank change
    // and not as a kick.
    row->ClickDemotionBtn();
    EXPECT_EQ(Named(Sent(), "UIChangeMemberRank"),
              std::vector<std::string>{"UIChangeMemberRank(2,{" + std::to_string(id) + ",0})"});
}

TEST_F(GuildMembers, KickingAWarMemberWarnsInTheSignUpAndIsRefusedLater) {
    ASSERT_TRUE(Found());
    const int id = IdOf(1);
    SendData::luaSetMemberJoinWar(id, true);
    ASSERT_TRUE(Until([&] { return Own().GetMemberData(id)->JoinWar(); }));
    GuildMemberUI* screen = OpenMembers();
    Unfold(screen, {true, true, true, true, true, true});
    ElementMember* row = Row(screen, 1, id);
    ASSERT_NE(row, nullptr);
    // Sets the phase in the local data alone, so one member can be taken through sign-up,
    // preparation and peace without the server.
    Own().SetWarState(eFWS_SignUp);
    row->ClickKickBtn();
    Arrive();
    EXPECT_EQ(BoxText(), "Kick Ivy?\nT3161");
    CloseBox();
    Own().SetWarState(eFWS_Prepare);
    Sent();
    row->ClickKickBtn();
    Arrive();
    EXPECT_EQ(BoxText(), "T3162");
    EXPECT_FALSE(static_cast<bool>(Box()->m_EventTriggerCheck)) << "the war notice does nothing";
    CloseBox();
    // Outside the war a kick asks, then the server removes the member.
    Own().SetWarState(eFWS_None);
    // The second R1 member, who was not signed up for the war, gets the plain question.
    const int other = IdOf(1, 1);
    Row(screen, 1, other)->ClickKickBtn();
    Arrive();
    EXPECT_EQ(BoxText(), "Kick Jon?");
    ASSERT_TRUE(Press(Box(), "window/buttons/area_proscons/btn_positive"));
    EXPECT_EQ(Named(Sent(), "UIKickFamilyMember"), std::vector<std::string>{"UIKickFamilyMember(1,{" + std::to_string(other) + "})"});
    ASSERT_TRUE(Until([&] { return Own().GetMemberData(other) == nullptr && screen->GetElementMembers(1).size() == 2; }));
}

TEST_F(GuildMembers, ApplicationsAndJobsGoThroughTheServer) {
    ASSERT_TRUE(Found());
    GuildMemberUI* screen = OpenMembers();
    Unfold(screen, {true, true, true, true, true, true});
    const int applicant = IdOf(0);
    ElementMember* row = Row(screen, 0, applicant);
    ASSERT_NE(row, nullptr);
    // For an applicant the promotion button does the accepting, so it carries another text and the
    // kick button is hidden.
    EXPECT_EQ(TextOf(row, "area_guild/btn_promotion/txt_promotion"), "T59");
    EXPECT_FALSE(row->gameObject()->FindChild("area_guild/btn_kick")->activeSelf());
    Sent();
    row->ClickPromotionBtn();
    EXPECT_EQ(Named(Sent(), "UIAllowFamilyApply"), std::vector<std::string>{"UIAllowFamilyApply(1,{" + std::to_string(applicant) + "})"});
    ASSERT_TRUE(Until([&] { return Count(1) == 4 && Count(0) == 1; }));
    EXPECT_EQ(screen->GetElementMembers(0).size(), 1u) << "the surplus row is gone";

    // A job button without a pick sends nothing; with one, the pick.
    screen->ClickJobBtn(2);
    EXPECT_TRUE(Named(Sent(), "UISetJob").empty());
    const int ivy = IdOf(1);
    Row(screen, 1, ivy)->ClickJobBtn();
    EXPECT_TRUE(screen->gameObject()->FindChild("top/area_tweener")->activeSelf());
    screen->ClickJobBtn(2);
    EXPECT_EQ(Named(Sent(), "UISetJob"), std::vector<std::string>{"UISetJob(2,{" + std::to_string(ivy) + ",2})"});
    EXPECT_FALSE(screen->gameObject()->FindChild("top/area_tweener")->activeSelf());
    // The name under the job is read after asking for the guild's data again; job 2 is shown in
    // class03.
    SendData::luaGetUpdateFamilyData();
    ASSERT_TRUE(Until([&] { return TextOf(screen, "top/area_class/class03/txt_name03") == "Ivy"; }));
}

TEST_F(GuildMembers, TheApplicantsGroupOpensOnlyForThoseWhoMayAccept) {
    Own().SetID(7);
    auto applicant = std::make_shared<GuildMemberData>();
    applicant->ID = 50, applicant->Name = "Nia", applicant->SetRank(EGM_WaitToJoin);
    Own().AddMember(applicant);
    // R2 is the rank just below R3, which may accept, so the two halves of the test mark the
    // border.
    JoinAs(EGM_R2);
    GuildMemberUI* screen = OpenMembers();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->Fold(0)->gameObject()->activeSelf());
    JoinAs(EGM_R3);
    MainUI::OnRefresh(TzUI::ERefresh::eER_GuildMember_Change);
    screen->Fold(0)->gameObject()->SetActive(true);
    screen->Fold(0)->SetIsOn(false);
    ElementMember* row = Row(screen, 0, 50);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Usable(row, "area_guild/btn_promotion"));
    EXPECT_TRUE(Usable(row, "area_guild/btn_demotion"));
    EXPECT_FALSE(row->gameObject()->FindChild("area_guild/btn_job")->activeSelf());
}

TEST_F(GuildMembers, ANewMembersWarCoolDownRunsOnTheDeviceClockAndAttendanceAsksFirst) {
    Own().SetID(7);
    auto fresh = std::make_shared<GuildMemberData>();
    fresh->ID = 60, fresh->Name = "Oz", fresh->SetRank(EGM_R1);
    // Joined an hour ago by the device clock; the server clock is a day ahead and plays no part.
    engine::Clock::SetUnixMilliseconds(1'700'000'000'000);
    // By the server clock 90000 s would have passed since joining, more than the 86400 s of the
    // wait, and the row would show no cool-down.
    Me().SetServerTime(1'700'086'400.0);
    fresh->SetAddGuildTime(1'700'000'000 - 3600);
    Own().AddMember(fresh);
    JoinAs(EGM_R3);
    GuildMemberUI* screen = OpenMembers();
    screen->Fold(1)->SetIsOn(false);
    ElementMember* row = Row(screen, 1, 60);
    ASSERT_NE(row, nullptr);
    row->m_MemeberShowType = S::EMST_Playerwar;
    // The clock is set again right before the row is filled: one second more since joining would
    // turn 23h0m into 22h59m.
    engine::Clock::SetUnixMilliseconds(1'700'000'000'000);
    row->SetGuildMember();
    EXPECT_TRUE(row->gameObject()->FindChild("area_playwar/timetips")->activeSelf());
    EXPECT_EQ(TextOf(row, "area_playwar/timetips/txt_time01"), "wait 24");
    EXPECT_EQ(TextOf(row, "area_playwar/timetips/txt_coldtime"), "23h0m") << "82800 s left";
    EXPECT_FALSE(Usable(row, "area_playwar/play"));
    EXPECT_FALSE(row->gameObject()->FindChild("area_guild")->activeSelf());

    // Pressed anyway: below R4 the rights notice; an R4 needs both teams of four.
    row->SetPlaySelect();
    Arrive();
    EXPECT_EQ(BoxText(), "T2994");
    CloseBox();
    // As R4 the rights check passes and the next one is reached: Oz has no teams set, so the
    // notice changes and no request goes out.
    JoinAs(EGM_R4);
    Sent();
    row->SetPlaySelect();
    Arrive();
    EXPECT_EQ(BoxText(), "T2985");
    EXPECT_TRUE(Named(Sent(), "UISetMemberJoinWar").empty());
}

// ---------------------------------------------------------------- war lists

std::shared_ptr<GuildMemberData> Member(int id, int attack, int defence, int joined) {
    auto m = std::make_shared<GuildMemberData>();
    m->ID = id, m->SetAttackForce(attack), m->SetDefenceForce(defence), m->SetAddGuildTime(joined);
    return m;
}

// The rows are taken by value, so one list can be sorted under several show types; a row without a
// member comes out as 0.
std::vector<int> Order(S type, std::vector<ElementGuildMemberData> rows) {
    ElementGuildMemberDataComparer c;
    c.ShowType = type;
    c.Sort(rows);
    std::vector<int> ids;
    for (const auto& r : rows) ids.push_back(r.m_MemberData ? r.m_MemberData->ID : 0);
    return ids;
}

TEST(GuildMemberOrder, IsTotalWithEmptyRowsLastAndTheIdLast) {
    const auto score = [](int s, int kills) {
        auto p = std::make_shared<GWarPersonalScore>();
        p->SetScore(s), p->SetKillNum(kills);
        return p;
    };
    std::vector<ElementGuildMemberData> ranking(5);
    ranking[0].m_MemberData = Member(9, 100, 1, 0), ranking[0].m_Score = score(50, 2);
    ranking[1].m_MemberData = Member(3, 100, 1, 0), ranking[1].m_Score = score(50, 2);
    ranking[2].m_MemberData = Member(5, 200, 1, 0), ranking[2].m_Score = score(50, 2);
    ranking[4].m_MemberData = Member(7, 0, 1, 0), ranking[4].m_Score = score(60, 0);
    // Member 7 leads with 60 points in spite of having no power. The others tie at 50 points and 2
    // kills, so 5 wins by attack 200 against 100, and 3 comes before 9 by id.
    EXPECT_EQ(Order(S::EMST_GWarResultRanking, ranking), (std::vector<int>{7, 5, 3, 9, 0}));

    // Without a castle first whatever the power; then the earlier to join; then the id.
    std::vector<ElementGuildMemberData> defence(4);
    defence[0].m_MemberData = Member(1, 1, 1, 500), defence[0].m_MemberData->WarFightDefendTarget = 3;
    defence[1].m_MemberData = Member(2, 1, 1, 900);
    defence[2].m_MemberData = Member(4, 1, 1, 100);
    defence[3].m_MemberData = Member(8, 1, 1, 100);
    // Member 1 holds castle 3 and goes last although it joined before 2 (500 against 900); 4 and 8
    // both joined at 100, so the id decides.
    EXPECT_EQ(Order(S::EMST_Playerwar_WindowSet, defence), (std::vector<int>{4, 8, 2, 1}));
    // The castle held by member 1 is not looked at here, so join times decide: 100, 100, 500, 900.
    EXPECT_EQ(Order(S::EMST_Playerwar_TempWindowSet, defence), (std::vector<int>{4, 8, 1, 2})) << "no pending castle";

    // The compare is antisymmetric and 0 only for the same member or two empty rows.
    ElementGuildMemberDataComparer c;
    c.ShowType = S::EMST_Playerwar;
    // Members 4 and 8 differ in nothing but the id, so the sign comes from the id and must flip
    // when the two are swapped.
    EXPECT_LT(c.Compare(defence[2], defence[3]), 0);
    EXPECT_GT(c.Compare(defence[3], defence[2]), 0);
    EXPECT_EQ(c.Compare(defence[2], defence[2]), 0);
    EXPECT_LT(c.Compare(defence[2], ElementGuildMemberData{}), 0);
    EXPECT_EQ(c.Compare(ElementGuildMemberData{}, ElementGuildMemberData{}), 0);
    // A show type without keys keeps the gathered order.
    EXPECT_EQ(Order(S::EMST_GWarGame, defence), (std::vector<int>{1, 2, 4, 8}));
}

TEST_F(GuildMembers, TheWarListsKeepMembersWithBothTeamsSet) {
    Own().SetID(7);
    // A force of 0 counts as a team not set: 11 has no attack and 12 no defence, which leaves 13
    // and 14.
    for (auto m : {Member(11, 0, 5, 1), Member(12, 5, 0, 2), Member(13, 5, 5, 3), Member(14, 5, 5, 4)}) {
        m->SetRank(EGM_R2);
        Own().AddMember(m);
    }
    Own().GetMemberData(14)->SetJoinWar(true);
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("list");
    auto list = node->AddComponent<TzUI::GuildMemberTableViewController>();
    list->MemberType = S::EMST_Playerwar;
    const auto ids = [&] {
        std::vector<int> out;
        // Packs id and place into one number: 131 is member 13 in first place.
        for (const auto& r : list->Rows()) out.push_back(r.m_MemberData->ID * 10 + r.m_Rank);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{131, 142}));
    list->MemberType = S::EMST_Playerwar_WindowSet;
    // Only 14 has joined the war, and places are counted over the rows kept, so it is now first.
    EXPECT_EQ(ids(), (std::vector<int>{141}));
    list->MemberType = S::EMST_GWarGame;
    list->PageType = static_cast<EGWarPageType>(2);
    list->TargetData = std::make_shared<GWarTargetData>(1);
    list->TargetData->MemberTeam() = {13, 14};
    EXPECT_TRUE(list->Rows().empty()) << "a page other than the two sides";
    list->PageType = EGWarPageType::eGPT_Army;
    // 13 is in the team but has not joined, so it drops out and 14 takes place 1.
    EXPECT_EQ(ids(), (std::vector<int>{141})) << "from the last, joined and valid";
}

}  // namespace
