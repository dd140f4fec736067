// The friend screen on the sample character, against the sample server: its
// thirty friends and five received requests arrive with the login sync; the
// hub's friend button opens the friends tab, counted against parameter 74,
// the requests tab against 83; rows greet, agree and reject at once; the
// action window under a friend row mails, duels and deletes after asking;
// the search finds a player by name and its row invites him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/PvpDB.h"
#include "data/tables/PointQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/lists/WindowInput.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mainmenu/WindowPoint.h"
#include "ui/screens/social/ElementFriend.h"
#include "ui/screens/social/FriendItemTableViewController.h"
#include "ui/screens/social/FriendUI.h"
#include "ui/screens/social/PartnerTableViewController.h"
#include "ui/screens/social/PvpTransitionUI.h"
#include "ui/screens/social/WindowFriend.h"
#include "ui/screens/social/WindowMail.h"
#include "ui/screens/profile/WindowUser.h"

using TzUI::ElementFriend;
using TzUI::FriendUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// Shared ground of the friend tests. It fills the texts and limits the screen reads, opens the
// screen as a player would, and finds rows by player id. Row pointers belong to the table, so the
// tests look a row up again after the list has changed.
class Friends : public socialtest::SocialFixture {
protected:
    // The texts are filled before the base SetUp runs, and AddTables adds its parameters before
    // calling the base in the same way, so whatever the base builds from them already holds these
    // entries.
    void SetUp() override {
        // The units begin with a space because the expected lines, such as "59 min", are the
        // number followed directly by the unit's text.
        m_Texts[1384] = " min";
        m_Texts[1385] = " h";
        m_Texts[1386] = " d";
        // The screen puts the player's name in place of {0}, so friend 2002 gives "delete
        // Friend2002?".
        m_Texts[3027] = "duel {0}?";
        m_Texts[3028] = "delete {0}?";
        socialtest::SocialFixture::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        // The values 50 and 20 come back as the right half of the tab counts "30/50" and "5/20";
        // the value 2 of parameter 350 is the 2 * 3600 seconds used in the partner test.
        m_Parameters.push_back({74, "50"});
        m_Parameters.push_back({83, "20"});
        m_Parameters.push_back({76, "5"});
        m_Parameters.push_back({350, "2"});
        socialtest::SocialFixture::AddTables(tables);
    }
    static FriendDB& Store() { return *DB::instance()->FriendDB(); }

    // The hub's friend button, once the login sync's friends and requests are stored.
    FriendUI* Open(bool synced = true) {
        // A wait that never meets its condition gives nullptr, so the caller's ASSERT_NE stops the
        // test there. The condition wants exactly 30 friends and 5 requests, so it suits only a
        // store that no step has changed yet.
        if (synced && !Net([] { return Store().FriendCount() == 30 && Store().ApplyFriendCount() == 5; })) return nullptr;
        CoolDown();
        m_Hub->FriendBtnClick();
        Arrive();
        FriendUI* screen = MainUI::GetUI<FriendUI>(EUI::ui_friend);
        if (screen != nullptr) Frame();
        return screen;
    }
    // The shown row of that player.
    static ElementFriend* Row(FriendUI* screen, int id) {
        // Only the table's cells are searched, so a player in the data whose row has no cell gives
        // nullptr. Cells without a player's card are passed over.
        for (TzUI::TableViewCellBase* cell : screen->m_ItemList->Cells())
            if (auto row = cell->gameObject()->GetComponent<ElementFriend>(); row && row->FriendData && row->FriendData->ID == id)
                return row.get();
        return nullptr;
    }
    // Reads the table's data and not its cells, so it tells the full order of the list, including
    // rows that are not drawn.
    static std::vector<int> Ids(FriendUI* screen) {
        std::vector<int> ids;
        for (const auto& row : screen->m_ItemList->TableData()) ids.push_back(row.m_FriendData->ID);
        return ids;
    }
    // Gives nullptr when no box is open. The search test relies on that to close a notice only if
    // one came.
    static TzUI::WindowCheck* Box() { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default); }
};

// Walks one screen through both tabs, then agrees to one request and rejects another, and at last
// opens the screen anew. The counts depend on each other: 5 requests become 4 by agreeing and 3 by
// rejecting, while the friends grow from 30 to 31.
TEST_F(Friends, TheTabsCountTheirListAgainstTheirLimitAndShowTheirRows) {
    FriendUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_friend"}));
    EXPECT_EQ(TextOf(screen, "top/number/num_friend"), "30/50");
    EXPECT_EQ(screen->m_ItemList->TableData().size(), 30u);
    EXPECT_FALSE(Shown(screen, "bottom/page_list/area_empty01"));
    // The id is taken from the first data row instead of being written out, so this part does not
    // depend on the sort order.
    ElementFriend* first = Row(screen, screen->m_ItemList->TableData()[0].m_FriendData->ID);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first, "btn_hello"));
    EXPECT_TRUE(Shown(first, "btn_open"));
    EXPECT_FALSE(Shown(first, "btn_agree"));

    ASSERT_TRUE(Press(screen, "bottom/area_tabs/tab_apply"));
    EXPECT_EQ(TzUI::UI::m_FriendSort(), eFTT_Apply);
    EXPECT_EQ(TextOf(screen, "top/number/num_friend"), "5/20");
    EXPECT_EQ(Ids(screen), (std::vector<int>{3001, 3002, 3003, 3004, 3005}));
    ElementFriend* request = Row(screen, 3001);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(Shown(request, "btn_agree"));
    EXPECT_TRUE(Shown(request, "btn_reject"));
    EXPECT_FALSE(Shown(request, "btn_hello"));
    // The requests tab counts from the request's send time.
    EXPECT_EQ(TextOf(request, "txt_time"), "0 min") << "sent 100 s after the server time: in the future";

    // Agreeing makes a friend; rejecting takes the request away.
    Sent();
    ASSERT_TRUE(Press(request, "btn_agree"));
    EXPECT_EQ(Count(Sent(), "UIFriendInviteAgree(3001)"), 1);
    // The press only sends the message; the store changes with the server's answer, which is why
    // the test waits here before it reads the counts.
    ASSERT_TRUE(Net([] { return Store().FriendCount() == 31; }));
    EXPECT_FALSE(Store().HasInvitation(3001));
    // The label and the rows are read after one more frame, so that the screen can take up what
    // changed in the store.
    Frame();
    EXPECT_EQ(TextOf(screen, "top/number/num_friend"), "4/20");
    // Row 3002 is looked up afresh, since the list was drawn again when 3001 left it.
    ASSERT_NE(Row(screen, 3002), nullptr);
    ASSERT_TRUE(Press(Row(screen, 3002), "btn_reject"));
    EXPECT_EQ(Count(Sent(), "UIFriendInviteReject(3002)"), 1);
    ASSERT_TRUE(Net([] { return Store().ApplyFriendCount() == 3; }));
    Frame();
    EXPECT_EQ(Ids(screen), (std::vector<int>{3003, 3004, 3005}));

    // The menu opens the friends tab again, with its count.
    MainUI::OnAllDestroyUI(true);
    Arrive();
    // Open clicks the button through m_Hub, so the hub must stand again before the screen can be
    // opened.
    ASSERT_NE(OpenHub(), nullptr);
    // The store now holds 31 friends and 3 requests. Waiting for the login sync's 30 and 5 would
    // fail, hence false.
    screen = Open(false);
    ASSERT_NE(screen, nullptr);
    // The chosen tab is read from UI itself and not from a screen object, and the last visit left
    // it on the requests. Opening from the menu has to set it back to the friends.
    EXPECT_EQ(TzUI::UI::m_FriendSort(), eFTT_Friend);
    EXPECT_EQ(TextOf(screen, "top/number/num_friend"), "31/50");
}

// Clicks a single notice row that is built by hand, without its window, and follows the link to
// the friend screen. Both the stored tab and the two toggles are checked, because they could
// disagree.
TEST_F(Friends, ANoticeOfLinkTwelveOpensTheRequestsTab) {
    ASSERT_TRUE(Net([] { return Store().ApplyFriendCount() == 5; }));
    PointQueryRow point;
    point.m_ID = 50;
    point.m_LinkPos = 12;
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("element_point");
    engine::Ref<TzUI::ElementPoint> row = holder->AddComponent<TzUI::ElementPoint>();
    // The row gets the address of a local variable, so point has to outlive the click below.
    row->PointQuery = &point;
    CoolDown();
    row->ClickGO();
    Arrive();
    FriendUI* screen = MainUI::GetUI<FriendUI>(EUI::ui_friend);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TzUI::UI::m_FriendSort(), eFTT_Apply);
    EXPECT_EQ(TextOf(screen, "top/number/num_friend"), "5/20");
    engine::Ref<engine::SceneObject> apply = screen->gameObject()->FindChild("bottom/area_tabs/tab_apply");
    engine::Ref<engine::SceneObject> list = screen->gameObject()->FindChild("bottom/area_tabs/tab_list");
    EXPECT_TRUE(apply->GetComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(list->GetComponent<engine::Toggle>()->isOn());
    // The tab already shown does nothing.
    screen->m_ItemList->m_FriendNum = -1;
    screen->SetTabType(eFTT_Apply);
    // No real count is -1, so it serves as a marker: a call that filled the list again would have
    // replaced it with the number of entries.
    EXPECT_EQ(screen->m_ItemList->m_FriendNum, -1);
}

TEST_F(Friends, TheTimeAgoLineCountsWholeMinutesHoursAndDays) {
    struct Case {
        int ago;
        const char* line;
    };
    // The cases sit on both sides of each change of unit, and parts are cut off, not rounded: 3599
    // s is 59 whole minutes, 3600 s is 1 hour, 86399 s is still 23 hours and 86400 s is 1 day. An
    // event 5 s in the future counts as 0 minutes.
    const Case cases[] = {{-5, "0 min"}, {0, "0 min"}, {59, "0 min"}, {3599, "59 min"}, {3600, "1 h"},
                          {86399, "23 h"}, {86400, "1 d"}, {3 * 86400 + 5, "3 d"}};
    for (const Case& c : cases) EXPECT_EQ(ElementFriend::AgoLine(1000000, 1000000 - c.ago), c.line) << c.ago;
    FriendData card;
    // In these cases the stored time acts as the second up to which a greeting is refused, with no
    // waiting time added: equal to now is refused, one second earlier is allowed, and 0 lies far
    // in the past.
    const int now = 1'700'000'000;
    card.LastGreetTime = 0;
    EXPECT_TRUE(ElementFriend::CanGreet(card, now));
    card.LastGreetTime = now;
    EXPECT_FALSE(ElementFriend::CanGreet(card, now));
    card.LastGreetTime = now - 1;
    EXPECT_TRUE(ElementFriend::CanGreet(card, now));
}

TEST_F(Friends, AFriendsLastLoginAnHourAgoReadsOneHourAndAGreetingIsAnsweredOnce) {
    // Friend 2001 logged in an hour before the server time the screen reads.
    Me().SetServerTime(1'700'000'000.0 - 2001 + 3600);
    FriendUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ElementFriend* row = Row(screen, 2001);
    ASSERT_NE(row, nullptr);
    // The login lies at 1'700'000'000 - 2001, so the age is 3600 s when the clock is set. The line
    // reads "1 h" until 7200 s, which leaves room for the time the test itself takes.
    EXPECT_EQ(TextOf(row, "txt_time"), "1 h");
    EXPECT_EQ(TextOf(row, "txt_id"), "Friend2001");
    engine::Ref<engine::Button> hello = row->gameObject()->FindChild("btn_hello")->GetComponent<engine::Button>();
    EXPECT_TRUE(hello->interactable()) << "never greeted";
    Sent();
    ASSERT_TRUE(Press(row, "btn_hello"));
    EXPECT_EQ(Count(Sent(), "UISocialGreet(1,2001)"), 1);
    // A friend never greeted has 0 here, so any value above it shows that the server's answer has
    // been stored.
    ASSERT_TRUE(Net([] { return Store().GetDataByID(2001)->LastGreetTime > 0; }));
    Frame();
    row = Row(screen, 2001);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->gameObject()->FindChild("btn_hello")->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(Shown(row, "btn_hello/s70067"));
    EXPECT_EQ(TextOf(row, "btn_hello/s70067/num_text"), "5");
    // The screen remembers whom it greeted until that row has been drawn; back at 0, a later
    // redraw does not play the effect again.
    EXPECT_EQ(screen->NowHelloFriendID, 0) << "only the first row drawn shows the effect";
    EXPECT_EQ(Store().FriendCount(), 30);
}

TEST_F(Friends, TheListSortsByNameUntilASortIsConfirmedThenByTheChosenKey) {
    FriendUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    std::vector<int> byName;
    // The numbers in the names all have four digits, so the order by name is the same as the order
    // by id.
    for (int id = 2001; id <= 2030; ++id) byName.push_back(id);
    EXPECT_EQ(Ids(screen), byName) << "Friend2001 ... Friend2030";
    std::vector<int> places;
    // m_TampleID is the row's place in the list, counted from 1, and not the player's id.
    for (const auto& row : screen->m_ItemList->TableData()) places.push_back(row.m_TampleID);
    EXPECT_EQ(places.front(), 1);
    EXPECT_EQ(places.back(), 30);
    // Level, highest first (the sample's friend 2001 + n is level 10 + n).
    screen->SetSortData(0, 1, TzUI::eWST_Level);
    screen->UpdateSort();
    // Friend 2030 has level 39 and friend 2001 level 10, so highest first is the exact reverse of
    // the order by name. A sort that did nothing would be noticed.
    EXPECT_EQ(Ids(screen).front(), 2030);
    EXPECT_EQ(Ids(screen).back(), 2001);
    // The places are given out again after sorting: the first row has place 1 whoever stands
    // there.
    EXPECT_EQ(screen->m_ItemList->TableData().front().m_TampleID, 1);
    EXPECT_EQ(static_cast<int>(TzUI::UI::m_SequenceSort()), 1);

    // One fixed collation: letters without case, then bytes; ties by id.
    struct Pair {
        const char* a;
        const char* b;
    };
    // "Ann" and "ann" are equal without case, so their bytes decide and the capital comes first.
    // The last pair needs bytes above 0x7f to count as larger than letters, also where char is
    // signed. Each pair is tried both ways, because a sort needs a strict order.
    for (const Pair& p : {Pair{"alice", "Bob"}, Pair{"Ann", "anna"}, Pair{"Ann", "ann"}, Pair{"", "a"}, Pair{"Zed", "\xe7\x8e\x8b"}})
        EXPECT_TRUE(TzUI::FriendItemTableViewController::NameBefore(p.a, p.b) &&
                    !TzUI::FriendItemTableViewController::NameBefore(p.b, p.a))
            << p.a << " before " << p.b;
    auto card = [](int id, const char* name) {
        auto c = std::make_shared<FriendData>();
        c->ID = id;
        c->Name = name;
        return c;
    };
    std::vector<TzUI::ElementFriendData> rows = {{1, card(9, "same")}, {2, card(3, "same")}, {3, card(5, "Same")}};
    // "Same" goes first, as its capital has the lower byte; the two cards named "same" are a full
    // tie and stand by id, 3 before 9.
    TzUI::FriendItemTableViewController::SortRows(rows, TzUI::eWST_Name, 0);
    EXPECT_EQ(rows[0].m_FriendData->ID, 5);
    EXPECT_EQ(rows[1].m_FriendData->ID, 3);
    EXPECT_EQ(rows[2].m_FriendData->ID, 9);
    TzUI::FriendItemTableViewController::SortRows(rows, TzUI::eWST_HeroMax, 1);
    EXPECT_EQ(rows[0].m_FriendData->ID, 5) << "an unknown key keeps the order";
}

// Follows the action window from a row's button to the box and its confirmation. The delete
// request is chosen when the box is confirmed, from the tab shown at that moment, and not when the
// button is pressed.
TEST_F(Friends, TheActionWindowDeletesByTheTabShownWhenConfirmedAndDuels) {
    FriendUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ElementFriend* row = Row(screen, 2002);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Press(row, "btn_open"));
    // ClickListID holds the place counted from 1, so friend 2002, second by name, gives 2; the
    // value -1 further down means that no row is open.
    EXPECT_EQ(screen->m_ItemList->ClickListID(), 2);
    EXPECT_TRUE(screen->m_WindowFriend->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->m_WindowFriend->FriendID, 2002);

    // Delete on the friends tab removes the friend.
    Sent();
    ASSERT_TRUE(Press(screen->m_WindowFriend.get(), "delete/btn_delete"));
    Arrive();
    EXPECT_EQ(BoxText(), "delete Friend2002?");
    Box()->OnConfirm();
    EXPECT_EQ(Count(Sent(), "UIFriendRemove(2002)"), 1);
    ASSERT_TRUE(Net([] { return !Store().IsFriend(2002); }));
    Frame();
    EXPECT_EQ(TextOf(screen, "top/number/num_friend"), "29/50");
    EXPECT_EQ(screen->m_ItemList->ClickListID(), -1);
    EXPECT_FALSE(screen->m_WindowFriend->gameObject()->activeInHierarchy());

    // A delete asked on the friends tab and confirmed on the requests tab
    // rejects the request of that id.
    ASSERT_TRUE(Press(Row(screen, 2003), "btn_open"));
    ASSERT_TRUE(Press(screen->m_WindowFriend.get(), "delete/btn_delete"));
    Arrive();
    ASSERT_NE(Box(), nullptr);
    screen->SetTabType(eFTT_Apply);
    Box()->OnConfirm();
    // Reading the sent messages also empties the record, so one reading is kept for both counts.
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(Count(sent, "UIFriendInviteReject(2003)"), 1);
    EXPECT_EQ(Count(sent, "UIFriendRemove(2003)"), 0);
    EXPECT_TRUE(Store().IsFriend(2003));
    Run(0.5f);  // the server's answer to the rejection

    // The duel asks, sends the arena's duel query, and code 58 opens the duel start page.
    screen->SetTabType(eFTT_Friend);
    // The friends' rows are looked up only after a frame has run on the newly chosen tab.
    Frame();
    ASSERT_TRUE(Press(Row(screen, 2004), "btn_open"));
    // The sample character has cleared the first stage, so the server opened
    // its features at the entry: no lock takes the duel button; the handler asks.
    EXPECT_FALSE(screen->m_WindowFriend->m_FightBtnLocked);
    EXPECT_EQ(screen->m_WindowFriend->FriendID, 2004);
    screen->m_WindowFriend->FightBtnClick();
    Arrive();
    ASSERT_EQ(BoxText(), "duel Friend2004?");
    Box()->OnConfirm();
    EXPECT_EQ(Count(Sent(), "UIQueryPvp(10,2004,0)"), 1);
    // The server computes the duel first (its first fight reads the battle tables).
    ASSERT_TRUE(Net([] { return DB::instance()->PvpDB()->NowPVPBattleSceneStragtegy != nullptr; }));
    Run(1.0f);  // the server's duel data raises code 58
    auto* transition = MainUI::GetUI<TzUI::PvpTransitionUI>(EUI::ui_pvp_transition);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->m_PageType, TzUI::PvpTransitionUI::EPVPTransitionType::ePVPTT_DuelStart);
}

// Searches twice: once for a player who is not a friend yet, whose row then invites him, and once
// for a name nobody has.
TEST_F(Friends, TheSearchShowsTheFoundPlayerWhoseRowInvitesHim) {
    FriendUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Press(screen, "top/btn_search"));
    Arrive();
    auto* input = MainUI::GetWindowUI<TzUI::WindowInput>(EUI::window_input);
    ASSERT_NE(input, nullptr);
    Sent();
    Enter(input, "window/area_input", "Friend3004");
    ASSERT_TRUE(Press(input, "window/page_search/btn_search"));
    EXPECT_EQ(Count(Sent(), "UIFriendQuery(Friend3004)"), 1);
    ASSERT_TRUE(Net([input] { return Shown(input, "window/page_search/area_result/element_friend"); }));
    engine::Ref<engine::SceneObject> found = input->gameObject()->FindChild("window/page_search/area_result/element_friend");
    EXPECT_EQ(TextOf(found->GetComponent<ElementFriend>().get(), "txt_id"), "Friend3004");
    // The result uses the same row type as the friend list, but here it has to offer adding in
    // place of greeting.
    EXPECT_TRUE(Shown(found->GetComponent<ElementFriend>().get(), "btn_add"));
    EXPECT_FALSE(Shown(found->GetComponent<ElementFriend>().get(), "btn_hello"));
    ASSERT_TRUE(Press(found->GetComponent<ElementFriend>().get(), "btn_add"));
    EXPECT_EQ(Count(Sent(), "UIFriendInvite(3004)"), 1);
    Arrive();
    // Inviting closes the search window, so input and found are not used past this point; the
    // second search fetches its own window.
    EXPECT_EQ(MainUI::GetWindowUI<TzUI::WindowInput>(EUI::window_input), nullptr);
    Run(0.5f);  // the invitation's result notice
    // The notice is closed if it came, so that the box read at the end can only be the one of the
    // second search.
    if (Box() != nullptr) MainUI::OnDestroyWindowUI(Box()->gameObject());
    Arrive();
    CoolDown();

    // Nobody of that name: the not-found box.
    ASSERT_TRUE(Press(screen, "top/btn_search"));
    Arrive();
    input = MainUI::GetWindowUI<TzUI::WindowInput>(EUI::window_input);
    ASSERT_NE(input, nullptr);
    Enter(input, "window/area_input", "Nobody");
    ASSERT_TRUE(Press(input, "window/page_search/btn_search"));
    EXPECT_EQ(Count(Sent(), "UIFriendQuery(Nobody)"), 1);
    // There is no row to wait for when nobody is found, so a fixed time is run instead.
    Run(1.0f);
    Arrive();
    // This class gives text 3025 no wording, so it shows as T and its number.
    EXPECT_EQ(BoxText(), "T3025");
}

// Calls the screen's handler directly, without a message from the server, to show what the client
// does alone: it adds a friend but leaves the request in place.
TEST_F(Friends, AnInvitationAcceptedIsCopiedIntoTheFriendList) {
    FriendUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The shared pointer is copied out of the list, so the card stays valid for the comparison
    // whatever happens to the request list.
    const std::shared_ptr<FriendData> request = Store().ApplyFriendList()[2];
    screen->OnFriendInviteAccept(request->ID);
    ASSERT_EQ(Store().FriendCount(), 31);
    EXPECT_TRUE(Store().IsFriend(request->ID));
    EXPECT_NE(Store().GetDataByID(request->ID), request) << "a copy, not the request's card";
    EXPECT_TRUE(Store().HasInvitation(request->ID)) << "the request stays until the server removes it";
    EXPECT_EQ(screen->m_ItemList->FriendDataList().size(), 31u);
    screen->OnFriendInviteAccept(request->ID);
    screen->OnFriendInviteAccept(9999);
    // The second call finds the id already among the friends, and 9999 is in neither list, so the
    // count stays at 30 + 1.
    EXPECT_EQ(Store().FriendCount(), 31) << "known or unknown ids add nothing";
}

// Prepares passers-by, cool-downs and a stored partner first and opens the window last, so that
// the list is built from them.
TEST_F(Friends, ThePartnerListOffersThreePassersByThenTheFriendsOutOfTheirCoolDown) {
    ASSERT_TRUE(Net([] { return Store().FriendCount() == 30; }));
    const int now = 1'700'000'000 + 2 * 3600;
    Me().SetServerTime(static_cast<double>(now));
    // Five passers-by (copies of friends 2001 to 2005 under other ids), then a
    // friend borrowed exactly parameter 350 hours ago and one a second later.
    for (int k = 0; k < 5; ++k) {
        // The card is copied before its id is changed; writing to the stored card itself would
        // turn friend 2001 + k into someone else.
        auto passer = std::make_shared<FriendData>(*Store().GetDataByID(2001 + k));
        passer->ID = 4001 + k;
        Store().UpdatePasser(passer);
    }
    // With a cool-down of 2 hours, 7200 s ago is just over and friend 2010 is offered, while 7199
    // s ago is still inside and friend 2011 is left out.
    Store().GetDataByID(2010)->LastUseTime = now - 2 * 3600;
    Store().GetDataByID(2011)->LastUseTime = now - 2 * 3600 + 1;
    Me().SetNodeFriendID(4002);
    TzUI::WindowDisplay* display = nullptr;
    MainUI::LoadWindowUI<TzUI::WindowDisplay>(EUI::window_display, [&](TzUI::WindowDisplay* d) {
        // The kind of content is set before Init, which fills the page by it. The pointer is
        // handed out through the callback, so display is read only after Arrive.
        d->ContenType = TzUI::WindowDisplay::EDisplayCotentType::eDCT_Friend;
        d->Init();
        display = d;
    });
    Arrive();
    ASSERT_NE(display, nullptr);
    engine::Ref<engine::SceneObject> node = display->gameObject()->FindChild("window/page_friend/list_partner");
    engine::Ref<TzUI::PartnerTableViewController> list = node->GetComponent<TzUI::PartnerTableViewController>();
    ASSERT_TRUE(list);
    std::vector<int> ids;
    for (const auto& row : list->TableData()) ids.push_back(row.m_TempleID);
    // Of the five passers-by the first three are taken, then the friends by id without 2011: 3 +
    // 29 = 32 rows.
    std::vector<int> expected = {4001, 4002, 4003};
    for (int id = 2001; id <= 2030; ++id)
        if (id != 2011) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    EXPECT_FALSE(display->gameObject()->FindChild("window/page_friend/area_empty")->activeSelf());
    EXPECT_FALSE(TzUI::PartnerTableViewController::IsCoolDown(now - 2 * 3600));
    EXPECT_TRUE(TzUI::PartnerTableViewController::IsCoolDown(now - 2 * 3600 + 1));

    // The stored partner's row starts selected; turning it off writes 0.
    Frame();
    TzUI::TableViewCellBase* chosen = nullptr;
    for (TzUI::TableViewCellBase* cell : list->Cells())
        if (list->TableData()[static_cast<size_t>(cell->dataIndex)].m_TempleID == 4002) chosen = cell;
    ASSERT_NE(chosen, nullptr) << "the second row is in view";
    engine::Ref<engine::Toggle> select = chosen->gameObject()->FindChild("toggle_select")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(select->isOn());
    EXPECT_TRUE(Shown(chosen, "info_stage"));
    EXPECT_FALSE(Shown(chosen, "info_raid"));
    EXPECT_EQ(TextOf(chosen, "info_stage/txt_id"), "Friend2002") << "the passer-by copied from friend 2002";
    ASSERT_TRUE(Press(chosen, "toggle_select"));
    EXPECT_FALSE(select->isOn());
    EXPECT_EQ(Me().NodeFriendID(), 0);
    ASSERT_TRUE(Press(chosen, "toggle_select"));
    // Turning the row on again stores its id, so 0 stands for no partner chosen.
    EXPECT_EQ(Me().NodeFriendID(), 4002);
}

}  // namespace

namespace {

// Every other player's name and guild name carry tags and a format item: a
// friend's card (he is in the guild Dawn), its delete box and the mail
// window addressed to him show them as typed, and the mail still goes to
// the name as it is.
class TaggedFriends : public Friends {
protected:
    // The server's arguments are set before Friends::SetUp, so they are in place when the setup
    // below it runs.
    void SetUp() override {
        m_ServerArgs = {"--tagged-names"};
        Friends::SetUp();
    }
};

TEST_F(TaggedFriends, AFriendsCardItsDeleteBoxAndAMailToHimShowHisWordsAsTyped) {
    FriendUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    // A card the client does not keep is asked for, as a chat row's portrait asks.
    SendData::luaChatGetOtherPlayerData(2030);
    // Waits at most 100 steps of 0.1 s, about 10 s, and stops as soon as the card opens; if it
    // never does, the assertion below the loop ends the test.
    for (int frame = 0; frame < 100 && MainUI::GetWindowUI<TzUI::WindowUser>(EUI::window_user) == nullptr; ++frame) {
        Run(0.1f);
        Arrive();
    }
    auto* card = MainUI::GetWindowUI<TzUI::WindowUser>(EUI::window_user);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(TextOf(card, "window/area_name/txt_user").find("{0}Friend2030"), std::string::npos);
    EXPECT_TRUE(Shown(card, "window/area_info/guild/txt_guild"));
    EXPECT_NE(TextOf(card, "window/area_info/guild/txt_guild").find("{1}Dawn"), std::string::npos);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the labels concerned.
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the card";

    Run(1.0f);
    ASSERT_TRUE(Press(card, "window/area_function/btn_delete"));
    Arrive();
    // The box's own text has a {0} for the name, and the name brings another {0} with it. Only the
    // first may be filled; the one in the name has to remain as it was typed.
    EXPECT_NE(BoxText().find("{0}Friend2030"), std::string::npos) << BoxText();
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the delete box";
    // The box is closed without confirming, so friend 2030 stays in the store, where his name is
    // looked up at the end.
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Arrive();

    Run(1.0f);
    ASSERT_TRUE(Press(card, "window/area_function/btn_mail"));
    Arrive();
    auto* mail = MainUI::GetWindowUI<TzUI::WindowMail>(EUI::window_mail);
    ASSERT_NE(mail, nullptr);
    engine::Ref<engine::SceneObject> to = mail->gameObject()->FindChild("window/page_mail/area_input/area_id");
    ASSERT_TRUE(to);
    // The field holds the address the mail goes to, so it must equal the stored name exactly,
    // unlike a label, which may be changed for display.
    EXPECT_EQ(to->GetComponent<engine::InputField>()->text(), Store().GetDataByID(2030)->Name) << "the name as it is";
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the mail window";
}

}  // namespace
