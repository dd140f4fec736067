// The chat window, its rows and the hub's ticker on the sample character,
// against the sample server: a line of 60 characters is sent (the field
// holds no more) and the next poll comes 5 s after it; a second line within
// Parameter 262 seconds waits with the seconds left; the first emoji goes at
// once as its picture's name; the private chat stores the server's echo and
// shows its lines by time; the ticker hides after six empty polls and shows
// an emoji line as text 393.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/ChatState.h"
#include "data/player/PersonalChatData.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/social/AutoChannel.h"
#include "ui/screens/social/ElementChat.h"
#include "ui/screens/social/WindowChat.h"

using socialtest::SocialFixture;
using TzUI::MainUI;
using TzUI::WindowChat;
using EUI = TzUI::UIName::EUI;

namespace {

class Chat : public SocialFixture {
protected:
    // The hub's chat button opens the window this way.
    WindowChat* OpenGroup() {
        WindowChat::OpenGroup();
        Arrive();
        return MainUI::GetWindowUI<WindowChat>(EUI::window_chat);
    }
    static std::string Field(WindowChat* window) {
        return window->gameObject()->FindChild("window/area_dialog/type")->GetComponent<engine::InputField>()->text();
    }
    static std::size_t Lines(EChatChannelType channel) {
        const ChatState::ChatList* lines = CharacterManager::GetCharData()->GetChatStates()->GetChatList(channel);
        return lines != nullptr ? lines->size() : 0;
    }
    // The shown row of a line (its index in the list).
    static engine::Component* Row(WindowChat* window, int index) {
        TzUI::TableViewCellBase* cell = window->ItemList()->CellAt(index);
        return cell != nullptr ? cell->gameObject()->GetComponent<TzUI::ElementChat>().get() : nullptr;
    }
};

TEST_F(Chat, ALineOf60IsSentTheNextPollComesFiveSecondsLaterAndASecondLineWaits) {
    WindowChat* window = OpenGroup();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIChatUpdate()"}) << "a poll at once";
    EXPECT_FALSE(window->IsTabEnable(EChatChannelType::eCCT_Family)) << "no guild";
    Run(2.0f);
    EXPECT_TRUE(Sent().empty());
    const std::string sixty(60, 'a');
    Enter(window, "window/area_dialog/type", sixty + "bcdefghijk");
    EXPECT_EQ(Field(window), sixty) << "the field stops at 60 characters";
    ASSERT_TRUE(Press(window, "window/area_dialog/btn_send"));
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIChat(0,0,0," + sixty + ")"});
    EXPECT_EQ(Field(window), "");
    ASSERT_TRUE(Net([] { return Lines(EChatChannelType::eCCT_World1) == 1; }));
    Run(0.1f);
    engine::Component* row = Row(window, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "self")) << "the player's own line";
    EXPECT_EQ(TextOf(row, "self/dialog_self/txt"), sixty);
    // Not at the old rhythm (3 s after the send): 5 s after it.
    Sent();
    Run(4.8f);
    EXPECT_EQ(Count(Sent(), "UIChatUpdate()"), 0);
    Run(0.4f);
    EXPECT_EQ(Count(Sent(), "UIChatUpdate()"), 1);

    Enter(window, "window/area_dialog/type", "again");
    const int wait = 10 + Me().ChatTime() - Me().CurrentServerTime();
    ASSERT_TRUE(Press(window, "window/area_dialog/btn_send"));
    Arrive();
    EXPECT_EQ(BoxText(), "wait " + std::to_string(wait));
    EXPECT_GT(wait, 0);
    EXPECT_EQ(Count(Sent(), "UIChat(0,0,0,again)"), 0);
    EXPECT_EQ(Field(window), "again") << "the line stays in the field";
}

TEST_F(Chat, TheFirstEmojiGoesAtOnceAsItsPicturesName) {
    WindowChat* window = OpenGroup();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Press(window, "window/area_dialog/btn_emoji"));
    Run(0.5f);
    EXPECT_TRUE(Shown(window, "window_emoji"));
    // Another emoji is only previewed.
    Sent();
    ASSERT_TRUE(Press(window, "window_emoji/area_emoji/scrollview/viewport/content/element_emoji03"));
    EXPECT_TRUE(Shown(window, "window_emoji/area_emoji/preview/element_emoji"));
    EXPECT_EQ(window->UseEmojiNum(), 2);
    EXPECT_TRUE(Sent().empty());
    // Opened again, the first one goes with one tap.
    ASSERT_TRUE(Press(window, "window/area_dialog/btn_emoji"));
    Run(0.5f);
    ASSERT_TRUE(Press(window, "window/area_dialog/btn_emoji"));
    Run(0.5f);
    ASSERT_TRUE(Shown(window, "window_emoji"));
    ASSERT_TRUE(Press(window, "window_emoji/area_emoji/scrollview/viewport/content/element_emoji01"));
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIChat(0,0,0,m00001)"});
    EXPECT_FALSE(Shown(window, "window_emoji"));
    ASSERT_TRUE(Net([] { return Lines(EChatChannelType::eCCT_World1) == 1; }));
    Run(0.1f);
    engine::Component* row = Row(window, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "self/emoji_self")) << "drawn as the picture";
    EXPECT_FALSE(Shown(row, "self/dialog_self"));
}

TEST_F(Chat, ThePrivateChatStoresTheEchoAndShowsItsLinesByTime) {
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    // Said before the sample world's clock began, so before the echo.
    settings->AddPersonalChat(std::make_shared<PersonalChatData>(2004, "Friend2004", 14, 0, 4, 1'699'999'300, "b", ePCT_Target, 1));
    settings->AddPersonalChat(std::make_shared<PersonalChatData>(2004, "Friend2004", 14, 0, 4, 1'699'999'100, "a", ePCT_Target, 1));
    WindowChat::OpenSingle(2004, "Friend2004");
    Arrive();
    auto* window = MainUI::GetWindowUI<WindowChat>(EUI::window_chat);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Sent().empty()) << "a private chat does not poll the channels";
    Enter(window, "window/area_dialog/type", "hi darn");
    ASSERT_TRUE(Press(window, "window/area_dialog/btn_send"));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rfind("UIChat(1,0,2004,hi ", 0), 0u) << sent[0];
    EXPECT_EQ(sent[0].find("darn"), std::string::npos) << "the banned word is masked";
    GlobalPlayerSetting::PersonalChatList lines;
    ASSERT_TRUE(Net([&] { return settings->GetPersonalChat(2004, lines) && lines.size() == 3; }));
    EXPECT_EQ("UIChat(1,0,2004," + lines.back()->m_Content + ")", sent[0]);
    EXPECT_EQ(lines.back()->m_Self, ePCT_Self);
    Run(0.1f);
    const auto& rows = window->ItemList()->TableData();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_ChatData->m_ChatContent, "a");
    EXPECT_EQ(rows[1].m_ChatData->m_ChatContent, "b");
    EXPECT_EQ(rows[2].m_ChatData->m_ChatContent, lines.back()->m_Content);
    EXPECT_EQ(rows[2].m_ChatData->m_ChatID, Me().ID()) << "the player's own line";
    // After its first line a private chat polls too.
    Sent();
    Run(5.2f);
    EXPECT_EQ(Count(Sent(), "UIChatUpdate()"), 1);
}

TEST_F(Chat, TheTickerHidesAfterTheSixthEmptyPollAndShowsAnEmojiLineAsText393) {
    TzUI::AutoChannel* strip = m_Hub->gameObject()->FindChild("area_channel")->GetComponent<TzUI::AutoChannel>().get();
    ASSERT_NE(strip, nullptr);
    // Each empty cycle takes two tween lengths and 5 s until a line has been shown.
    Run(5.0f + 5 * 6.0f + 0.5f);
    EXPECT_EQ(strip->CloseCount(), 6);
    EXPECT_FALSE(Shown(m_Hub.get(), "area_channel/area_bg"));
    SendData::luaChat(0, 0, 0, "m00002");
    ASSERT_TRUE(Net([] { return Lines(EChatChannelType::eCCT_World1) == 1; }));
    // The next poll brings it, the cycle after shows it.
    for (int i = 0; i < 200 && strip->Queued() == 0; ++i) Run(0.1f);
    ASSERT_EQ(strip->Queued(), 1u);
    for (int i = 0; i < 300 && TextOf(m_Hub.get(), "area_channel/area_bg/area_chat/txt_name/txt_content") != "T393"; ++i)
        Run(0.1f);
    EXPECT_TRUE(Shown(m_Hub.get(), "area_channel/area_bg"));
    EXPECT_EQ(TextOf(m_Hub.get(), "area_channel/area_bg/area_chat/txt_name/txt_content"), "T393");
    EXPECT_EQ(strip->CloseCount(), 0);
}

}  // namespace

namespace {

// Lines sent past the window's checks: the server keeps the rules too.
TEST_F(Chat, TheServerDropsTooLongALineAndRefusesOneTooSoon) {
    SendData::luaChat(0, 1, 0, std::string(61, 'x'));
    SendData::luaChat(0, 1, 0, "first");
    ASSERT_TRUE(Net([] { return Lines(EChatChannelType::eCCT_World2) == 1; }));
    EXPECT_EQ(CharacterManager::GetCharData()->GetChatStates()->GetChatList(EChatChannelType::eCCT_World2)->front()->m_ChatContent,
              "first")
        << "the long line was dropped";
    SendData::luaChat(0, 1, 0, "second");
    ASSERT_TRUE(Net([this] {
        Settle();
        return BoxText() != "<none>";
    }));
    EXPECT_EQ(BoxText().rfind("wait ", 0), 0u) << BoxText();
    EXPECT_EQ(Lines(EChatChannelType::eCCT_World2), 1u);
}

}  // namespace

namespace {

// The clock the sample server gives at the world entry, kept.
class ChatOnTheServersClock : public Chat {
protected:
    void SetUp() override {
        m_ServersClock = true;
        Chat::SetUp();
    }
};

// The server tells its clock at the entry and stamps its lines by it, so a
// line's age is counted from the moment it was said.
TEST_F(ChatOnTheServersClock, ALineIsStampedOnTheClockTheServerGaveAtTheEntry) {
    const double given = Me().ServerTime();
    EXPECT_GE(given, 1'700'000'000.0) << "the sample world's time base";
    EXPECT_LT(given, 1'700'000'000.0 + 3600.0) << "and the seconds its server has run";
    WindowChat* window = OpenGroup();
    ASSERT_NE(window, nullptr);
    Enter(window, "window/area_dialog/type", "hello");
    ASSERT_TRUE(Press(window, "window/area_dialog/btn_send"));
    ASSERT_TRUE(Net([] { return Lines(EChatChannelType::eCCT_World1) == 1; }));
    const ChatState::ChatList* lines = CharacterManager::GetCharData()->GetChatStates()->GetChatList(EChatChannelType::eCCT_World1);
    ASSERT_NE(lines, nullptr);
    const int age = Me().CurrentServerTime() - lines->back()->m_ChatTime;
    EXPECT_GE(age, -60) << "said now, on the client's clock";
    EXPECT_LE(age, 60);
}

}  // namespace

namespace {

// Poll replies and a refusal that come while the window is closed: the
// refusal's box is over the window opened next, and the first tap closes
// it; then a line typed is sent.
TEST_F(Chat, AfterRepliesThatCameWhileItWasClosedTheWindowSendsOnceTheBoxIsClosed) {
    WindowChat* window = OpenGroup();
    ASSERT_NE(window, nullptr);
    MainUI::OnDestroyWindowUI(window->gameObject());
    Arrive();
    ASSERT_EQ(MainUI::GetWindowUI<WindowChat>(EUI::window_chat), nullptr);
    ASSERT_EQ(tztest::RunLua("local h, M = NetSession.handlers, Protocol.Msg\n"
                             "h[M.ChannelLines]({ {ChannelType = 0, ID = 2001, Name = 'Friend2001', Message = 'hi', LV = 3,"
                             " Gender = 0, Icon = 1, SpeakTime = 1700000001} })\n"
                             "h[M.TickerLines]({ {ID = 2001, Name = 'Friend2001', Message = 'tick', LV = 3, Gender = 0, Icon = 1} })\n"
                             "h[M.ChatRefused](3016, 4)\n"),
              "");
    Run(0.5f);
    Arrive();
    EXPECT_EQ(BoxText(), "wait 4") << "the refusal says why";
    window = OpenGroup();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Lines(EChatChannelType::eCCT_World1), 1u);
    Sent();
    Enter(window, "window/area_dialog/type", "lost");
    EXPECT_EQ(BoxText(), "<none>") << "the tap closed the box";
    EXPECT_EQ(Field(window), "") << "and did not reach the field";
    Enter(window, "window/area_dialog/type", "again");
    ASSERT_TRUE(Press(window, "window/area_dialog/btn_send"));
    EXPECT_EQ(Count(Sent(), "UIChat(0,0,0,again)"), 1);
}

}  // namespace
