// The mail screen, its rows and the mail writing window on the sample
// character, against the sample server: the system box pages once and stops
// after the server's sync-over; an uncollected attachment keeps a selection
// from the recycle box while collecting names the mails in "MailActionIDs";
// mark read tells its success right after the request; a guild mail opens
// its details as a system mail; the writing window enables sending only for
// a name the server found and closes without sending when it has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "src/net/BridgeTestSupport.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/player/MessageDB.h"
#include "data/player/PersonalChatData.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/social/ElementMail.h"
#include "ui/screens/social/MailItemTableViewController.h"
#include "ui/screens/social/MailUI.h"
#include "ui/screens/social/WindowChat.h"
#include "ui/screens/social/WindowMail.h"

using socialtest::SocialFixture;
using TzUI::MailUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// Every test here reaches the mail screen through OpenBox(), directly or via FirstGuildRow() or
// OpenWriting(), then compares three things: the requests the screen sent, the MessageDB or chat
// store, and the texts and nodes drawn. A bare Sent() before an action drops earlier requests, so
// the next Sent() holds only what that action caused. Net() waits for a condition that a server
// answer brings about, and Run() afterwards gives the screen time to redraw.
class Mail : public SocialFixture {
protected:
    // The hub's system mail button opens the screen this way.
    MailUI* OpenBox(EMailType box) {
        // Opening only starts here, and the screen is looked up after Arrive(). The result can be
        // null, so each caller checks it before use.
        MailUI::Open(box);
        Arrive();
        return MainUI::GetUI<MailUI>(EUI::ui_mail);
    }
    static MessageDB& Mails() { return *DB::instance()->MessageDB(); }
    // The guild box opened, and its first row (null without one).
    engine::Component* FirstGuildRow() {
        MailUI* screen = OpenBox(eMT_GuildMail);
        // A missing screen is treated like an empty box, so a caller gets null in both cases. Null
        // also comes back when the first mail has data but no cell showing it.
        const std::vector<int> ids = screen != nullptr ? RowIds(screen) : std::vector<int>();
        return ids.empty() ? nullptr : Row(screen, ids.front());
    }
    // The writing window as the friend box's mail button opens it.
    TzUI::WindowMail* OpenWriting() {
        MailUI* screen = OpenBox(eMT_FriendMail);
        // The short circuit keeps Press() from running on a missing screen. Null therefore means
        // that the screen, the button press or the window itself failed.
        if (screen == nullptr || !Press(screen, "top/btn_mail")) return nullptr;
        Arrive();
        return MainUI::GetWindowUI<TzUI::WindowMail>(EUI::window_mail);
    }
    // Reads the list's data, not its cells, so mails scrolled out of view count too. The order is
    // the order of display, which lets the tests check front() and the size of a page.
    static std::vector<int> RowIds(MailUI* screen) {
        std::vector<int> ids;
        for (const auto& row : screen->m_ItemList()->TableData()) ids.push_back(row.m_TempID);
        return ids;
    }
    // The row view that shows a mail now.
    static engine::Component* Row(MailUI* screen, int id) {
        // Only cells are searched, so a mail that is in the data but has no view yet gives null.
        // The pointer belongs to a view that a redraw can give to another mail, so tests call this
        // again after the list changes.
        for (TzUI::TableViewCellBase* cell : screen->m_ItemList()->Cells())
            if (auto row = cell->gameObject()->GetComponent<TzUI::ElementMail>(); row && row->m_TempID == id) return row.get();
        return nullptr;
    }
    // 1 is the top of the list and 0 its end. Setting the position this way raises the same scroll
    // handling that asks for the next page.
    static void ScrollTo(MailUI* screen, float y) { screen->m_ItemList()->CachedScrollRect()->SetVerticalNormalizedPosition(y); }
    static bool Usable(engine::Component* root, const std::string& path) {
        // A missing node and a node without a Button both read as not usable. A false result alone
        // therefore does not prove that the path exists, while a true result does.
        engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
        engine::Ref<engine::Button> b = node ? node->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable();
    }
};

TEST_F(Mail, TheSystemBoxPagesOnceWhenScrolledToItsEndAndNotAfterTheServerSaysItIsOver) {
    MailUI* screen = OpenBox(eMT_SystemMail);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TzUI::UI::m_MailSort(), eMT_SystemMail);
    const std::vector<int> first = RowIds(screen);
    ASSERT_EQ(first.size(), 50u);
    EXPECT_EQ(first.front(), 100) << "highest id first";
    EXPECT_EQ(TextOf(screen, "top/num_mail"), "50/100");
    Sent();
    // The list reaches its end twice before any answer is pumped. Moving back to the middle in
    // between makes the second arrival a new one, so only the request lock can hold the count at
    // one.
    ScrollTo(screen, 0.5f);
    ScrollTo(screen, 0.0f);
    ScrollTo(screen, 0.5f);
    ScrollTo(screen, 0.0f);
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIRequestMail(3)"}) << "one request while one is out";
    ASSERT_TRUE(Net([&] { return screen->SyncLock(); }));
    // The answer is in the store at this point, but the rows and the counter follow only when the
    // screen redraws.
    Run(0.3f);
    EXPECT_EQ(RowIds(screen).size(), 60u) << "the older page";
    EXPECT_FALSE(screen->RefreshLock());
    // With 50 old rows and 60 in all, the position becomes 1 - 50/60, about 0.167. The list thus
    // stays where the old page ended instead of jumping to the top or to the new end.
    EXPECT_NEAR(screen->m_ItemList()->CachedScrollRect()->verticalNormalizedPosition(), 1.0f - 50.0f / 60.0f, 1e-4f);
    EXPECT_EQ(TextOf(screen, "top/num_mail"), "60/100");
    ScrollTo(screen, 0.5f);
    ScrollTo(screen, 0.0f);
    EXPECT_TRUE(Sent().empty()) << "the box is over";
    // Another box and back opens paging again.
    screen->SetTabType(eMT_GuildMail);
    screen->SetTabType(eMT_SystemMail);
    ScrollTo(screen, 0.5f);
    ScrollTo(screen, 0.0f);
    // Changing the box clears the lock that the server's sync-over had set, so reaching the end
    // sends one more request. Without that reset the box could not page again while the screen
    // stays open.
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIRequestMail(3)"});
}

TEST_F(Mail, AnUncollectedAttachmentKeepsTheSelectionFromTheRecycleBoxAndCollectingNamesTheMails) {
    MailUI* screen = OpenBox(eMT_SystemMail);
    ASSERT_NE(screen, nullptr);
    // Mail 97 holds a potion: the row offers to collect it.
    engine::Component* row = Row(screen, 97);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "btn_getone"));
    EXPECT_TRUE(Shown(row, "gift"));
    EXPECT_FALSE(Shown(screen, "bottom/btn_delete")) << "nothing ticked";
    Sent();
    // The tick is what the bottom buttons act on. It stays set through the refused delete and the
    // collecting below, so the row is never ticked a second time.
    ASSERT_TRUE(Press(row, "select"));
    EXPECT_TRUE(Shown(screen, "bottom/btn_delete"));
    ASSERT_TRUE(Press(screen, "bottom/btn_delete"));
    Arrive();
    EXPECT_EQ(BoxText(), "T3061");
    EXPECT_TRUE(Sent().empty());
    // The refusal box is removed before the next press, so that it does not stand over the
    // screen's own buttons.
    MainUI::OnAllDestroyWindow();
    Arrive();

    ASSERT_TRUE(Press(screen, "bottom/btn_get"));
    // The third argument tells the actions apart: 2 when collecting, 5 for the move to the recycle
    // box further down, and 1 for mark read in the next test. The braces hold the ids of the
    // ticked mails.
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIMailAction(3,1,2,{97})"});
    EXPECT_EQ(tztest::LuaGlobal("MailActionIDs[1]"), "97");
    // The lookup is dereferenced without a check, so mail 97 has to stay in the system box while
    // its status changes. Collecting marks it and does not remove it.
    ASSERT_TRUE(Net([] { return Mails().GetMailDataByTypeAndID(eMT_SystemMail, 97)->m_MailStatus == eMS_Got; }));
    Run(0.3f);
    // The redraw may have put the mail into another cell, so the old pointer is not reused.
    row = Row(screen, 97);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(Shown(row, "btn_getone"));
    EXPECT_TRUE(Shown(row, "btn_more02")) << "collected: its details open on a tap";
    // Still ticked: now it goes to the recycle box.
    ASSERT_TRUE(Press(screen, "bottom/btn_delete"));
    EXPECT_EQ(Count(Sent(), "UIMailAction(3,1,5,{97})"), 1);
    ASSERT_TRUE(Net([] { return Mails().GetMailDataByTypeAndID(eMT_RecycleMail, 97) != nullptr; }));
}

TEST_F(Mail, MarkReadSaysItWorkedRightAfterTheRequestWithoutWaitingForTheServer) {
    MailUI* screen = OpenBox(eMT_SystemMail);
    ASSERT_NE(screen, nullptr);
    // The mail has to start as new. Otherwise the later check that it is still new before the
    // answer would prove nothing.
    ASSERT_EQ(Mails().GetMailDataByTypeAndID(eMT_SystemMail, 100)->m_MailStatus, eMS_New);
    engine::Component* row = Row(screen, 100);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Press(row, "select"));
    Sent();
    // The tap and frames, with no network pumped: the box opens on its own load.
    ASSERT_TRUE(Tap(screen, "bottom/btn_read"));
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIMailAction(3,1,1,{100})"});
    Arrive();
    EXPECT_EQ(BoxText(), "T3060");
    EXPECT_EQ(Mails().GetMailDataByTypeAndID(eMT_SystemMail, 100)->m_MailStatus, eMS_New) << "no answer yet";
    // Only now is the network pumped, and the status follows the server's answer. The success box
    // above was therefore shown on the strength of the request alone.
    ASSERT_TRUE(Net([] { return Mails().GetMailDataByTypeAndID(eMT_SystemMail, 100)->m_MailStatus == eMS_Read; }));
}

TEST_F(Mail, AFloodedBoxKeepsItsParametersMailsAndTellsWhatItDrops) {
    MailUI* screen = OpenBox(eMT_SystemMail);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(Mails().GetMailNum(eMT_SystemMail), 50);
    // One system mail (id, status) as the mail handler takes it.
    const auto mail = [](const std::string& id, int status) {
        // The id is passed as text so that it can be either a literal or the name of the Lua loop
        // variable. The same helper thus writes the flood of new mails and the single update.
        return "lua_SetNetworkFlow(Protocol.Flow.eMailUpdate, 0, " + id + ", 9001, 'Flood', 20, 1, 3, 3, 3, 'flood', " +
               std::to_string(status) + ", -1, 0, 0, 1700000000)";
    };
    engine::Log::ClearCaptured();
    // The box holds 50 mails and has room for 100, so of these 200 the ids 1001 to 1050 go in and
    // 1051 to 1200 are refused. That makes 150 warnings, and 1051 is the first id missing from the
    // store.
    ASSERT_EQ(tztest::RunLua("for id = 1001, 1200 do " + mail("id", 0) + " end"), "");
    EXPECT_EQ(Mails().GetMailNum(eMT_SystemMail), 100) << "parameter 86";
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "holds its 100 mails"), 150);
    EXPECT_EQ(Mails().GetMailDataByTypeAndID(eMT_SystemMail, 1051), nullptr);
    Run(0.3f);
    EXPECT_EQ(TextOf(screen, "top/num_mail"), "100/100");
    // A mail the box holds is still updated in place.
    ASSERT_EQ(tztest::RunLua(mail("1001", 1)), "");
    EXPECT_EQ(Mails().GetMailDataByTypeAndID(eMT_SystemMail, 1001)->m_MailStatus, eMS_Read);
    // The limit applies to new ids only. An update of a held mail changes its status without
    // adding to the count or being refused.
    EXPECT_EQ(Mails().GetMailNum(eMT_SystemMail), 100);
}

TEST_F(Mail, AGuildMailOpensItsDetailsAsASystemMail) {
    engine::Component* row = FirstGuildRow();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Shown(row, "btn_more01")) << "a new guild mail without attachment";
    ASSERT_TRUE(Press(row, "btn_more01"));
    Arrive();
    auto* details = MainUI::GetWindowUI<TzUI::WindowDisplay>(EUI::window_display);
    ASSERT_NE(details, nullptr);
    // The same window shows several kinds of text, and this field picks the kind. The check pins
    // the system mail kind for a row that came from the guild box.
    EXPECT_EQ(details->TextContenType, TzUI::WindowDisplay::EDisplayTextType::eDTT_MailSystemMore) << "kind 7, not 5";
}

TEST_F(Mail, TheWritingWindowSendsOnlyToANameTheServerFound) {
    TzUI::WindowMail* window = OpenWriting();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Usable(window, "window/btn_confirm")) << "no recipient yet";
    Sent();
    Enter(window, "window/page_mail/area_input/area_id", "Nobody");
    ASSERT_TRUE(Press(window, "window/page_mail/area_input/btn_search"));
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIMailSearchName(Nobody)"});
    // The hint is searched for the text number, not compared as a whole, because the label may
    // carry more than that text.
    ASSERT_TRUE(Net([&] { return TextOf(window, "window/page_mail/area_text/txt_hint").find("T895") != std::string::npos; }));
    EXPECT_FALSE(Usable(window, "window/btn_confirm"));

    Enter(window, "window/page_mail/area_input/area_id", "Friend2003");
    ASSERT_TRUE(Press(window, "window/page_mail/area_input/btn_search"));
    // The recipient's id is filled in by the server's answer, not by typing the name. Sending is
    // enabled from that moment.
    ASSERT_TRUE(Net([&] { return window->TargetID == 2003; }));
    EXPECT_TRUE(Usable(window, "window/btn_confirm"));
    EXPECT_NE(TextOf(window, "window/page_mail/area_text/txt_hint").find("T500"), std::string::npos);

    Enter(window, "window/page_mail/area_text", "hello there");
    Sent();
    GlobalPlayerSetting::PersonalChatList lines;
    GlobalPlayerSetting::instance()->GetPersonalChat(2003, lines);
    // The conversation may already hold lines from the first sync, so the echo is recognised by
    // the list growing past this size, not by its being non-empty.
    const std::size_t before = lines.size();
    ASSERT_TRUE(Press(window, "window/btn_confirm"));
    EXPECT_EQ(Sent(), std::vector<std::string>{"UISendMail(2003,hello there)"});
    Arrive();
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_mail));
    // The server echoes it as the newest line of the conversation with that player.
    ASSERT_TRUE(Net([&] { return GlobalPlayerSetting::instance()->GetPersonalChat(2003, lines) && lines.size() > before; }));
    EXPECT_EQ(lines.back()->m_Content, "hello there");
    EXPECT_EQ(lines.back()->m_Self, ePCT_Self);
    EXPECT_EQ(lines.back()->m_TargetName, "Friend2003");
}

TEST_F(Mail, SendingWithoutARecipientSendsNothingAndClosesTheWindow) {
    TzUI::WindowMail* window = OpenWriting();
    ASSERT_NE(window, nullptr);
    Enter(window, "window/page_mail/area_input/area_id", "Friend2003");
    ASSERT_TRUE(Press(window, "window/page_mail/area_input/btn_search"));
    ASSERT_TRUE(Net([&] { return window->TargetID == 2003; }));
    // A later search that finds nobody leaves no recipient, the send button still on.
    ASSERT_EQ(tztest::RunLua("lua_SetNetworkFlow(Protocol.Flow.eMailUpdate, 1, 0)"), "");
    // An id of 0 means no recipient. The button keeps its earlier state, so the check that stops
    // the send has to be in the press handler, and that is what this test reaches.
    EXPECT_EQ(window->TargetID, 0);
    EXPECT_TRUE(Usable(window, "window/btn_confirm"));
    Enter(window, "window/page_mail/area_text", "hello there");
    Sent();
    ASSERT_TRUE(Press(window, "window/btn_confirm"));
    Arrive();
    // Sent() was emptied after the text was entered, so an empty list here covers the press alone.
    // The window still closes, just as after a real send.
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_mail));
}

TEST_F(Mail, AConversationRowOpensThePrivateChatMarkingItRead) {
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    // The later line is added first on purpose. The chat window can then show "first" before
    // "later" only by ordering the lines by time, not by the order in which they came.
    settings->AddPersonalChat(std::make_shared<PersonalChatData>(2006, "Friend2006", 15, 1, 5, 1'700'000'200, "later", ePCT_Target, 0));
    settings->AddPersonalChat(std::make_shared<PersonalChatData>(2006, "Friend2006", 15, 1, 5, 1'700'000'100, "first", ePCT_Target, 0));
    MailUI* screen = OpenBox(eMT_FriendMail);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen, "top/num_mail"), std::to_string(settings->GetPersonalChat().size()) + "/100")
        << "conversations, not lines";
    engine::Component* row = Row(screen, 2006);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "btn_more01")) << "unread";
    EXPECT_EQ(TextOf(row, "num_level"), "15");
    Sent();
    ASSERT_TRUE(Press(row, "select_open"));
    // For a conversation the braces hold the other player's id instead of a mail id, with the same
    // third argument that mark read uses.
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIMailAction(0,1,1,{2006})"});
    Arrive();
    auto* chat = MainUI::GetWindowUI<TzUI::WindowChat>(EUI::window_chat);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->ChatType, TzUI::WindowChat::EChatWindowType::eCWT_Single);
    EXPECT_EQ(TextOf(chat, "window/area_name/txt_id"), "Friend2006");
    EXPECT_FALSE(Shown(chat, "window/area_tabs"));
    const auto& rows = chat->ItemList()->TableData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_ChatData->m_ChatContent, "first") << "oldest first";
    EXPECT_EQ(rows[1].m_ChatData->m_ChatContent, "later");
    Run(0.3f);
    row = Row(screen, 2006);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "btn_more02")) << "read after the redraw";
}

// The server's senders named with tags and a format item: the rows show
// them as typed.
class TaggedMail : public Mail {
protected:
    // The arguments are set before the base SetUp(), since the server has to know them when the
    // fixture brings it up.
    void SetUp() override {
        m_ServerArgs = {"--tagged-names"};
        Mail::SetUp();
    }
};

TEST_F(TaggedMail, SendersTagsAndFormatItemsReachNoLabelUnbroken) {
    engine::Component* row = FirstGuildRow();
    ASSERT_NE(row, nullptr);
    MailUI* screen = MainUI::GetUI<MailUI>(EUI::ui_mail);
    // If the name were used as a format string, its "{0}" would be replaced or lost. Finding it
    // intact shows that the name was put in as plain text.
    EXPECT_NE(TextOf(row, "txt_name").find("{0}Keeper"), std::string::npos) << TextOf(row, "txt_name");
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the guild box";
    // The sync's friend mails became conversations named by their senders.
    screen->SetTabType(eMT_FriendMail);
    Run(0.3f);
    // The box must have rows, because an empty list would have no tagged labels whatever the code
    // did with names.
    ASSERT_FALSE(RowIds(screen).empty());
    EXPECT_EQ(TaggedLabels(), std::vector<std::string>()) << "the friend box";
}

}  // namespace
