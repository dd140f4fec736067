// The hub's chat strip and chat updater on the sample hub: lines pushed
// into the strip come out one per cycle, the text changing a tween length
// after the banner's tween starts, the next cycle two tween lengths and 3 s
// later; emoji lines read as text 393; empty cycles poll the server and
// hide the banner after the sixth; in a guild the chat button polls the
// guild channel every 5 s unless the chat window is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../mainmenu/HubFixture.h"
#include "data/local/CharacterManager.h"
#include "data/player/ChatData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/social/AutoChannel.h"
#include "ui/screens/social/AutoUpdateChat.h"
#include "ui/screens/mainmenu/MainMenu.h"

using hubtest::HubFixture;
using TzUI::AutoChannel;
using TzUI::AutoUpdateChat;
using TzUI::MainMenu;
using EUI = TzUI::UIName::EUI;

namespace {

constexpr float kStep = 1.0f / 30.0f;

class HubChat : public HubFixture {
protected:
    // A chat window: any window template under the name "window_chat".
    void SetUp() override {
        m_FixturesAs.emplace_back("window_tip", "window_chat");
        HubFixture::SetUp();
    }
    // Steps frames until the condition holds (at most `seconds`); the time it
    // held, or -1.
    static float Until(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) {
            Frame(kStep);
            if (done()) return engine::Time::time();
        }
        return -1.0f;
    }
    static void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) Frame(kStep);
    }
    static int Count(const std::vector<std::string>& sent, const std::string& call) {
        return static_cast<int>(std::count(sent.begin(), sent.end(), call));
    }
    bool BannerShown() const { return Shown(m_Hub.get(), "area_channel/area_bg"); }
    std::string Name() const { return TextOf(m_Hub.get(), "area_channel/area_bg/area_chat/txt_name"); }
    std::string Content() const {
        return TextOf(m_Hub.get(), "area_channel/area_bg/area_chat/txt_name/txt_content");
    }
    static void Push(const std::string& name, const std::string& content) {
        MainMenu::Hub()->ChannelPushMsg(std::make_shared<ChatData>(1, name, content, 1, 0, 0, 0));
    }
    static void JoinGuild() { CharacterManager::GetGuildDB()->GuildData()->SetID(7); }
};

TEST_F(HubChat, TheStripShowsPushedLinesOnePerCycleInTheirOrder) {
    ASSERT_NE(OpenHub(), nullptr);
    const float opened = engine::Time::time();
    AutoChannel* strip = m_Hub->gameObject()->FindChild("area_channel")->GetComponent<AutoChannel>().get();
    ASSERT_NE(strip, nullptr) << "the hub puts the strip on area_channel";
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(Count(TakeRequests(), "UIMenuChannelUpdate()"), 1) << "asked for lines when it came";
    Push("Bo", "hello");
    Push("Cy", "m00003");  // an emoji name
    const float shown = Until([this] { return BannerShown(); }, 6.0f);
    ASSERT_GT(shown, 0.0f);
    EXPECT_NEAR(shown - opened, 5.0f, 0.2f) << "the first cycle 5 s after it came";
    EXPECT_EQ(Name(), "");
    const float first = Until([this] { return Name() == "Bo"; }, 2.0f);
    ASSERT_GT(first, 0.0f);
    EXPECT_NEAR(first - shown, 0.5f, 0.05f) << "a tween length later";
    EXPECT_EQ(Content(), "hello");
    EXPECT_EQ(strip->NextDelayTime(), AutoChannel::kShownDelay);
    const float second = Until([this] { return Name() == "Cy"; }, 6.0f);
    ASSERT_GT(second, 0.0f);
    EXPECT_NEAR(second - first, 2 * 0.5f + 3.0f, 0.05f);
    EXPECT_EQ(Content(), "T393") << "an emoji line reads as text 393";
    EXPECT_EQ(strip->Queued(), 0u);
    EXPECT_EQ(Count(TakeRequests(), "UIMenuChannelUpdate()"), 0) << "no poll while lines were queued";
}

TEST_F(HubChat, EmptyCyclesPollAndHideTheBannerAfterTheSixth) {
    ASSERT_NE(OpenHub(), nullptr);
    AutoChannel* strip = m_Hub->gameObject()->FindChild("area_channel")->GetComponent<AutoChannel>().get();
    ASSERT_NE(strip, nullptr);
    Push("Bo", "hello");
    ASSERT_GT(Until([this] { return Name() == "Bo"; }, 7.0f), 0.0f);
    TakeRequests();
    // Each empty cycle takes 2 x 0.5 + 3 s: five of them leave the banner up.
    Run(5 * 4.0f + 0.5f);
    EXPECT_EQ(strip->CloseCount(), 5);
    EXPECT_TRUE(BannerShown());
    Run(4.0f);
    EXPECT_EQ(strip->CloseCount(), 6);
    EXPECT_FALSE(BannerShown());
    Run(8.0f);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(Count(TakeRequests(), "UIMenuChannelUpdate()"), 8) << "the polls go on";
    Push("Di", "back");
    ASSERT_GT(Until([this] { return BannerShown(); }, 5.0f), 0.0f);
    EXPECT_EQ(strip->CloseCount(), 0);
}

TEST_F(HubChat, TheChatButtonPollsTheGuildChannelOnlyInAGuildAndWithTheWindowClosed) {
    ASSERT_NE(OpenHub(), nullptr);
    EXPECT_TRUE(m_Hub->gameObject()->FindChild("btn_chat")->GetComponent<AutoUpdateChat>());
    TakeRequests();
    Run(11.0f);
    EXPECT_EQ(Count(TakeRequests(), "UIGuildChannelUpdate()"), 0) << "no guild, no guild requests";
    JoinGuild();
    Run(10.0f);
    EXPECT_EQ(Count(TakeRequests(), "UIGuildChannelUpdate()"), 2) << "every 5 s";
    // The chat window open: its own poll takes over.
    CoolDown();
    m_Hub->ChatBtnClick(nullptr);
    Arrive();
    ASSERT_TRUE(TzUI::MainUI::IsExistWindowUI(EUI::window_chat));
    TakeRequests();
    Run(11.0f);
    EXPECT_EQ(Count(TakeRequests(), "UIGuildChannelUpdate()"), 0);
}

TEST_F(HubChat, InAGuildTheButtonAsksForTheChatWhenItComes) {
    JoinGuild();
    ASSERT_NE(OpenHub(), nullptr);
    EXPECT_EQ(Count(TakeRequests(), "UIChatUpdate()"), 1);
    // Switched off, its schedule stops; on again, it asks anew.
    engine::SceneObject* button = m_Hub->gameObject()->FindChild("btn_chat").get();
    button->SetActive(false);
    Run(11.0f);
    EXPECT_EQ(Count(TakeRequests(), "UIGuildChannelUpdate()"), 0);
    button->SetActive(true);
    EXPECT_EQ(Count(TakeRequests(), "UIChatUpdate()"), 1);
    Run(5.5f);
    EXPECT_EQ(Count(TakeRequests(), "UIGuildChannelUpdate()"), 1);
}

}  // namespace
