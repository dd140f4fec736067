// The guild-chat hint: a guild line newer than the stored hint time marks the
// hub's chat button and the chat window's guild tab, and the time read back
// after a restart is the one written.
#include <gtest/gtest.h>

#include <fstream>

#include "PlayerFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/ChatState.h"
#include "data/player/DB.h"
#include "engine/App.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "support/PackedLoader.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/social/WindowChat.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace {
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

// The hub as far as its chat marker goes.
class ChatHub : public TzUI::MainMenu {
public:
    // Looks up nothing but the chat marker, so the hub needs no other children than the ones
    // OpenHub makes.
    bool Init(IRequestAsset&) override {
        FindChatIconPoint();
        return true;
    }
    // This and SetMenuState do nothing, because the hub built here has only its chat button and
    // marker to work on.
    void Refresh(ERefresh) override {}
    void SetMenuState() override {}
};

// Sets up a character with a known id and a UI root for the screens. The id matters because the
// hint time is stored per character, under a key that begins with it.
class GuildChatHint : public tztest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Character().SetID(12345);
        // The root has to exist before OpenHub, which hangs the hub under its transform.
        m_Manager = engine::SceneObject::Create("UIManager")->AddComponent<MainUI>();
    }
    static CharData& Character() { return *DB::instance()->CharDB()->CharData(); }
    // Lines differ only in their time, the one value the hint compares.
    static std::shared_ptr<ChatData> Line(int time) {
        return std::make_shared<ChatData>(77, "Vela", "hi", 20, 0, 3, time);
    }
    // The guild channel goes by the name eCCT_Family. The line enters through CharacterManager, so
    // one call covers the stored time, the looked-at flag and the marks on the open screens.
    static void Guild(int time) { CharacterManager::UpdateChatState(EChatChannelType::eCCT_Family, Line(time)); }

    // The hub on the screen stack, with its chat button and marker.
    ChatHub* OpenHub() {
        // The object's name matches EUI::ui_menu, under which the first test finds the screen
        // again. The button and marker are made before the component is added, so they are in
        // place whenever Init searches for them.
        engine::Ref<engine::SceneObject> hub = engine::SceneObject::Create("ui_menu", m_Manager->transform());
        engine::Ref<engine::SceneObject> button = engine::SceneObject::Create("btn_chat", hub->transform());
        engine::SceneObject::Create("icon_point", button->transform());
        ChatHub* screen = hub->AddComponent<ChatHub>().get();
        MainUI::SetUI(screen);
        return screen;
    }
    // The chat window, made from a template with its guild tab.
    TzUI::WindowChat* OpenChatWindow() {
        // The stream is a temporary that closes at the end of this statement, so the template is
        // completely written before PackPatch packs the directory.
        std::ofstream(m_Dir.File("window_chat.json"))
            << R"({"name": "window_chat", "children": [{"name": "window", "children": [{"name": "area_tabs",)"
               R"( "children": [{"name": "tab_guild", "children": [{"name": "icon_point"}]}]}]}]})";
        tztest::PackSpec spec;
        spec.uiTemplates = m_Dir.Path();
        // Kept in a member because the window is still in use after this method returns.
        m_Loader = std::make_unique<tztest::LoaderRun>(tztest::PackPatch(spec, m_Dir.Path() + "/patch"));
        TzUI::WindowChat* opened = nullptr;
        // The callback writes to a local variable by reference, so it has to run before the
        // return. The settling and the two frames below give the load time to finish; if it has
        // not, the result is null and the test stops at its ASSERT_NE.
        MainUI::LoadWindowUI<TzUI::WindowChat>(EUI::window_chat, [&opened](TzUI::WindowChat* w) { opened = w; });
        tztest::LoaderRun::Settle();
        engine::App::StepFrames(2, 1.0f / 30.0f);
        tztest::LoaderRun::Settle();
        return opened;
    }

    engine::Ref<MainUI> m_Manager;
    std::unique_ptr<tztest::LoaderRun> m_Loader;
};
}  // namespace

TEST_F(GuildChatHint, ANewerGuildLineMarksTheHubAndTheChatWindow) {
    ChatHub* hub = OpenHub();
    // Makes sure the hub can be found by its screen name; otherwise the marks checked below could
    // be missing for the wrong reason.
    ASSERT_EQ(MainUI::GetUI<TzUI::MainMenu>(EUI::ui_menu), hub);
    EXPECT_FALSE(hub->GetChatHint());
    TzUI::WindowChat* window = OpenChatWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->GetChatHint());

    // With the flag set to looked at, the mark can only come from the line being newer than the
    // stored time, here still unset.
    GlobalPlayerSetting::instance()->SetLookedGuildChat(true);
    Guild(1700000100);
    EXPECT_TRUE(hub->GetChatHint());
    EXPECT_TRUE(window->GetChatHint());
    // A newer line also takes back the looked-at flag and moves the stored time up to its own.
    EXPECT_FALSE(GlobalPlayerSetting::instance()->LookedGuildChat());
    EXPECT_EQ(GlobalPlayerSetting::instance()->GetGuildChatHintTime(12345), 1700000100.0);

    // Clearing the guild channel has to remove the marks on both screens along with the lines.
    Character().ClearChatData(EChatChannelType::eCCT_Family);
    EXPECT_FALSE(hub->GetChatHint());
    EXPECT_FALSE(window->GetChatHint());
    EXPECT_TRUE(Character().GetChatStates()->GetChatList(EChatChannelType::eCCT_Family)->empty());
}

TEST_F(GuildChatHint, ALineAsNewAsTheHintShowsItOnlyWhileNotLookedAt) {
    ChatHub* hub = OpenHub();
    Guild(500);
    ASSERT_TRUE(hub->GetChatHint());
    // Takes the mark away by hand, so that a later true can only come from the line just sent.
    hub->SetChatHint(false);

    GlobalPlayerSetting::instance()->SetLookedGuildChat(true);
    // The stored time is 500 now. While looked at, 500 and 400 are not newer and show nothing;
    // once not looked at, an equal 500 is enough.
    Guild(500);
    EXPECT_FALSE(hub->GetChatHint());
    Guild(400);  // an older line
    EXPECT_FALSE(hub->GetChatHint());
    GlobalPlayerSetting::instance()->SetLookedGuildChat(false);
    Guild(500);
    EXPECT_TRUE(hub->GetChatHint());
}

TEST_F(GuildChatHint, WorldLinesNeverTouchTheHint) {
    ChatHub* hub = OpenHub();
    CharacterManager::UpdateChatState(EChatChannelType::eCCT_World1, Line(900));
    CharacterManager::UpdateChatState(EChatChannelType::eCCT_World2, Line(901));
    EXPECT_FALSE(hub->GetChatHint());
    EXPECT_EQ(GlobalPlayerSetting::instance()->GetGuildChatHintTime(12345), 0.0);
    // No key is written at all, so the 0.0 above is what reading an unset time gives.
    EXPECT_FALSE(engine::Prefs::HasKey("12345SETTING_GUILDCHAT_HINT"));
    // The line itself is kept in its channel; only the hint ignores it.
    EXPECT_EQ(Character().GetChatStates()->GetChatList(EChatChannelType::eCCT_World1)->size(), 1u);
}

TEST_F(GuildChatHint, TheStoredTimeSurvivesARestartAndLaterLines) {
    Guild(1000);
    Guild(2000);
    Guild(3000);
    // The text holds the id and the time, each followed by a bar. A later time replaces the
    // earlier one instead of being appended.
    EXPECT_EQ(engine::Prefs::GetString("12345SETTING_GUILDCHAT_HINT"), "12345|3000|");

    engine::App::Step(1.0f / 30.0f);  // the frame ends: its changed preferences are written
    engine::App::ResetWorld();
    // SetUp does not run a second time, so the log capture, the data path, the character id and
    // the UI root are put back here by hand.
    engine::Log::SetCapture(true);
    engine::Log::SetSink([](engine::LogType, std::string_view) {});
    // Has to be set before the first guild line, which is when the stored time is read back.
    engine::Paths::SetPersistentDataPath(m_Dir.Path());
    Character().SetID(12345);
    m_Manager = engine::SceneObject::Create("UIManager")->AddComponent<MainUI>();
    ChatHub* hub = OpenHub();
    // With the flag at not looked at, a line exactly as new as the stored time would count too;
    // this leaves only the comparison of times.
    GlobalPlayerSetting::instance()->SetLookedGuildChat(true);

    // The first guild line of the run loads the stored time: an older line
    // shows nothing, the same time only while not looked at.
    Guild(2500);
    EXPECT_FALSE(hub->GetChatHint());
    // 2500 is below the loaded 3000, so it neither marks the hub nor pulls the stored time back.
    EXPECT_EQ(GlobalPlayerSetting::instance()->GetGuildChatHintTime(12345), 3000.0);
    Guild(3001);
    EXPECT_TRUE(hub->GetChatHint());
}
