// Mail records, mail action results, channel chat, notices, player cards,
// private messages and ticker lines.
#include "ReceiverFixture.h"

#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/ChatData.h"
#include "data/player/ChatState.h"
#include "data/player/DB.h"
#include "data/player/ItemData.h"
#include "data/player/MailData.h"
#include "data/player/MessageDB.h"
#include "data/player/PersonalChatData.h"
#include "data/tables/UtilTableText.h"
#include "engine/Clock.h"
#include "engine/text/Format.h"

using namespace receivetest;

namespace {

// Raises events 51, 22 and 41 with hand-written arguments and checks what they leave in the mail
// store, the private chat lines and the fixture's recorders of refreshes, boxes and calls. Mail
// events carry all their values as arguments, while the chat events read Lua globals such as
// Messages, which have to be set before the event is raised. Whether a screen or window is listed
// as open in the recorder changes the outcome, so it is inserted first. Steps inside a test build
// on the state left by earlier ones.
class MailChat : public ReceiverFixture {
protected:
    static MessageDB& Mails() { return *DB::instance()->MessageDB(); }
    // One mail event: kind 0, id, sender id, name, level, gender, icon, box
    // as sent, box now, content, status, attachment type, item, amount, time.
    static void Mail(int id, int box, const std::string& attachment = "-1, 0, 0", const std::string& text = "hi") {
        // The box goes in twice, as sent and as it is now, so a mail made here starts out in its
        // own box. Text is pasted between quotes without escaping, so it must hold no quote or
        // backslash. The attachment is three values: "0, 24001, 2" is type 0, item 24001, amount
        // 2.
        Event(51, "0, " + std::to_string(id) + ", 2001, \"Kay\", 9, 1, 3, " + std::to_string(box) + ", " +
                      std::to_string(box) + ", \"" + text + "\", 0, " + attachment + ", 1700000000");
    }
    // A box missing from the dictionary counts as 0, just like an empty one.
    static std::size_t BoxSize(EMailType box) {
        auto* list = Mails().MailDataDic().get(box);
        return list != nullptr ? list->size() : 0;
    }
    // One action result spans several events: step 0 opens it with box and result, step 1 adds one
    // mail id, step 2 closes it with the notice flag. Two ids thus raise four events.
    static void Action(int box, int result, std::initializer_list<int> ids, bool notice) {
        Event(22, "0, " + std::to_string(box) + ", " + std::to_string(result));
        for (int id : ids) Event(22, "1, " + std::to_string(id));
        Event(22, std::string("2, ") + (notice ? "true" : "false"));
    }
};

}  // namespace

TEST_F(MailChat, MailIsFiledByItsBoxAndAMailSentTwiceKeepsItsPlace) {
    screens->screens.insert(EUI::ui_mail);
    Mail(1, eMT_SystemMail, "0, 24001, 2");
    Mail(2, eMT_SystemMail);
    // Id 1 again, now with attachment type 1 and a new text: the box stays at two mails, and index
    // 0 holds the new content with its item gone.
    Mail(1, eMT_SystemMail, "1, 24001, 2", "again");
    auto* box = Mails().MailDataDic().get(eMT_SystemMail);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->size(), 2u);
    EXPECT_EQ((*box)[0]->m_MailID, 1);
    EXPECT_EQ((*box)[0]->m_MailContent, "again");
    EXPECT_FALSE((*box)[0]->m_ItemData);  // a currency attachment is no item
    Mail(3, eMT_GuildMail, "0, 24001, 2");
    ASSERT_TRUE(Mails().GetMailDataByTypeAndID(eMT_GuildMail, 3)->m_ItemData);
    EXPECT_EQ(Mails().GetMailDataByTypeAndID(eMT_GuildMail, 3)->m_ItemData->Amount(), 2);
    Mail(4, eMT_ActivityMail, "0, 99999, 2");  // an item the table lacks is not attached
    EXPECT_FALSE(Mails().GetMailDataByTypeAndID(eMT_ActivityMail, 4)->m_ItemData);
    Event(51, "2");
    // Mail() ran five times, so the repeated mail and the one with the unknown item refresh the
    // screen as well.
    EXPECT_EQ(screens->ownRefreshes.size(), 6u);  // five mails, then the sync end
    EXPECT_EQ(screens->ownRefreshes.back(), (std::pair<EUI, int>{EUI::ui_mail, 66}));
    EXPECT_TRUE(refreshes.empty());  // the mail screen's own refresh only
}

TEST_F(MailChat, FriendMailBecomesAPrivateChatLine) {
    Mail(5, eMT_FriendMail, "-1, 0, 0", "see you");
    EXPECT_EQ(BoxSize(eMT_FriendMail), 0u);
    GlobalPlayerSetting::PersonalChatList lines;
    // The line is filed under 2001, the sender id that Mail() always sends.
    ASSERT_TRUE(GlobalPlayerSetting::instance()->GetPersonalChat(2001, lines));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->m_Content, "see you");
    EXPECT_EQ(lines[0]->m_Self, ePCT_Target);
    EXPECT_EQ(lines[0]->m_SendTime, 1700000000);
}

TEST_F(MailChat, ActionResultsApplyToEveryCollectedMail) {
    // Recycling stamps the mail anew: it arrived with 1700000000 and must afterwards carry this
    // clock's time, 1709294400.
    engine::Clock::SetUtc(2024, 3, 1, 12, 0, 0);
    Mail(1, eMT_SystemMail, "0, 24001, 2");
    Mail(2, eMT_SystemMail);
    Mail(3, eMT_SystemMail);
    Action(eMT_SystemMail, eMAR_Read, {1}, false);
    EXPECT_EQ(Mails().GetMailDataByTypeAndID(eMT_SystemMail, 1)->m_MailStatus, eMS_Read);
    Action(eMT_SystemMail, eMAR_Got, {1}, false);
    EXPECT_FALSE(Mails().GetMailDataByTypeAndID(eMT_SystemMail, 1)->m_ItemData);
    EXPECT_EQ(Mails().GetMailDataByTypeAndID(eMT_SystemMail, 1)->m_MailStatus, eMS_Got);
    Action(eMT_SystemMail, eMAR_Recycle, {1, 2}, true);
    // Mails 1 and 2 were moved, not copied, so only mail 3 is left here.
    EXPECT_EQ(BoxSize(eMT_SystemMail), 1u);
    ASSERT_EQ(BoxSize(eMT_RecycleMail), 2u);
    auto recycled = Mails().GetMailDataByTypeAndID(eMT_RecycleMail, 2);
    EXPECT_EQ(recycled->m_MailStatus, eMS_Removing);
    EXPECT_EQ(recycled->m_NowMailType, eMT_RecycleMail);
    EXPECT_EQ(recycled->m_MailTime, static_cast<int>(engine::Clock::UnixSecondsWhole()));
    // The read and got actions passed false for the notice, so the recycling shows the first box.
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].type, 10);
    EXPECT_EQ(screens->boxes[0].text, Util::GetTextIndex(ETextIndex::eTI_3062_MailAllDeleteSuccess));
    // The action names the box the mail lies in now, and the mail goes back to the system box. It
    // returns as read although no read action was sent for it.
    Action(eMT_RecycleMail, eMAR_Restore, {2}, false);
    EXPECT_EQ(Mails().GetMailDataByTypeAndID(eMT_SystemMail, 2)->m_MailStatus, eMS_Read);
    Action(eMT_RecycleMail, eMAR_Removed, {1}, true);
    EXPECT_EQ(BoxSize(eMT_RecycleMail), 0u);
    ASSERT_EQ(screens->boxes.size(), 2u);
    EXPECT_EQ(screens->boxes[1].title, "");
    EXPECT_EQ(screens->boxes[1].text, Util::GetTextIndex(ETextIndex::eTI_891_ClearRecycleMail));
    // Mail 3 was left in the system box by all the steps above, so this failure still has a mail
    // to apply to.
    Action(eMT_SystemMail, eMAR_GetFail, {3}, true);
    EXPECT_EQ(screens->boxes.back().text, Util::GetTextIndex(ETextIndex::eTI_3059_GetItemErrBagIsFull));
}

TEST_F(MailChat, AnUnknownActionResultSkipsEachOfItsMailsAndShowsNoNotice) {
    Mail(1, eMT_SystemMail);
    Mail(2, eMT_SystemMail);
    // The notice flag is true here, so the absence of a box comes from the result and not from the
    // flag.
    Action(eMT_SystemMail, eMAR_NoMail, {1, 2}, true);
    EXPECT_EQ(Errors("Error: MailAction Result is Fail! ResultType[eMAR_NoMail]."), 2);
    EXPECT_TRUE(screens->boxes.empty());
    EXPECT_EQ(BoxSize(eMT_SystemMail), 2u);
    EXPECT_EQ(Mails().GetMailDataByTypeAndID(eMT_SystemMail, 1)->m_MailStatus, eMS_New);
}

TEST_F(MailChat, AMailSearchGoesToTheOpenMailWindow) {
    Event(51, "1, 2002");
    EXPECT_TRUE(calls->lines.empty());
    screens->windows.insert(EUI::window_mail);
    Event(51, "1, 2002");
    // A single line shows that the search raised while the window was closed was dropped, not kept
    // for later.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"MailSearchResult 2002"}));
}

TEST_F(MailChat, ChannelLinesNoticesCardsPrivateLinesAndTheTicker) {
    ASSERT_EQ(Lua("Messages = { Infos = { { ChannelType = 0, ID = 2001, LV = 9, Gender = 1, Icon = 3, Name = \"Kay\", "
                  "Message = \"hello\", SpeakTime = 100 }, { ChannelType = 7, ID = 1, Message = \"lost\" } } }"),
              "");
    Event(41, "0");
    EXPECT_EQ(Errors("chat channel 7 is unknown"), 1);
    // The entry with channel 7 costs one logged error, yet the event still ends in its one
    // refresh.
    EXPECT_EQ(refreshes, (std::vector<int>{52}));

    // The second value picks the text, 3091, and the third fills its placeholder with 5.
    Event(41, "1, 3091, 5");
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].type, 11);
    EXPECT_EQ(screens->boxes[0].text, engine::Format(Util::GetTextIndex(ETextIndex::eTI_3091_GreetGainFull), 5));

    ASSERT_EQ(Lua("FriendMgr = { FriendData = { { ID = 2009, Name = \"Ivo\" } } }"), "");
    Event(41, "2");
    ASSERT_EQ(Lua("Messages = { ID = 2003, Name = \"Lu\", LV = 3, Gender = 0, Icon = 1, SendTime = 55, "
                  "Message = \"psst\" }"),
              "");
    screens->windows.insert(EUI::window_chat);
    Event(41, "3");
    GlobalPlayerSetting::PersonalChatList lines;
    ASSERT_TRUE(GlobalPlayerSetting::instance()->GetPersonalChat(2003, lines));
    EXPECT_EQ(lines[0]->m_Self, ePCT_Self);
    EXPECT_EQ(lines[0]->m_MailStatu, 1);
    // With the chat window open, the private line refreshes that window itself, with the same code
    // 52 the channel lines sent to everyone.
    EXPECT_EQ(screens->ownRefreshes, (std::vector<std::pair<EUI, int>>{{EUI::window_chat, 52}}));

    ASSERT_EQ(Lua("Messages = { Infos = { { ID = 2004, Name = \"Mo\", Message = \"tick\" } } }"), "");
    Event(41, "4");  // the hub is closed
    EXPECT_TRUE(hub->tickerLines.empty());
    screens->screens.insert(EUI::ui_menu);
    Event(41, "4");
    // Two events were raised but one line arrived: what came while the hub was closed is not
    // replayed.
    ASSERT_EQ(hub->tickerLines.size(), 1u);
    EXPECT_EQ(hub->tickerLines[0]->m_ChatContent, "tick");
    // The Lua entry carries no time, so the field stays 0.
    EXPECT_EQ(hub->tickerLines[0]->m_ChatTime, 0);
    // The 2009 comes from the FriendMgr table raised with step 2; comparing the whole list also
    // shows that no other step made a recorded call.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"ShowUserWindow 2009"}));
}
