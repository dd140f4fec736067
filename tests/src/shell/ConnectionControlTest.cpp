// The connection control against the loopback sample server, wired as the
// client wires it: the main entry pumping the network core every frame, the
// server event dispatcher, the reconnect and the probe on the start-up
// object, the screen manager with its message box, the bundle server for the
// data version, on the virtual clock (a quarter second per frame, so that
// every moment is a whole number of frames).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "core/Service.h"
#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Screen.h"
#include "native/LoopbackPeer.h"
#include "net/bridge/InternetChecker.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/ReconnectWorld.h"
#include "net/bridge/SendData.h"
#include "net/receive/ReceiveData.h"
#include "shell/ClientWiring.h"
#include "shell/mainentry.h"
#include "src/net/BridgeTestSupport.h"
#include "support/PackedLoader.h"
#include "support/PatchServer.h"
#include "support/SampleServerProcess.h"
#include "support/TempDir.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowCheck.h"

using TzUI::MainUI;
using TzUI::WindowCheck;
using EUI = TzUI::UIName::EUI;

namespace shelltest {

// A plain screen for the stack.
class StackScreen : public TzUI::UI {
public:
    StackScreen() = default;
    StackScreen(const StackScreen&) = default;
    bool Init(IRequestAsset&) override { return true; }
    void Refresh(TzUI::ERefresh) override {}
    void SetMenuState() override {}
};

}  // namespace shelltest

namespace {

class ConnectionControl : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        engine::Paths::SetPersistentDataPath(m_Data.Path());
        engine::Screen::SetNativeSize(1280, 720);
        TzUI::RegisterFrameworkComponents();
        engine::ComponentRegistry::Register<shelltest::StackScreen>("FixtureScreen");
        engine::Resources::SetRoot(TZ_SOURCE_DIR "/content/sample/resources");

        // The sample's patch folder with the test's screens, read by the
        // resource loader and served for the version check.
        tztest::PackSpec screens;
        screens.uiTemplates = TZ_SOURCE_DIR "/tests/fixtures/ui";
        const std::filesystem::path patch = tztest::PackPatch(screens, m_Data.Path() + "/patch");
        m_Loader = std::make_unique<tztest::LoaderRun>(patch, 0.25f);
        ASSERT_TRUE(m_Patch.Start(patch.string()));
        engine::Prefs::SetInt(ReconnectWorld::kBundleVersionKey, tztest::kSampleBundleVersion);
        std::string error;
        ASSERT_TRUE(m_Server.Start({{"--ticket-file", m_Data.Path() + "/tickets.json"}}, &error)) << error;

        engine::SceneManager::RegisterBuilder("Start", [](engine::Scene) {});
        engine::SceneManager::RegisterBuilder("Login", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Start");
        engine::App::Step(0.25f);

        ClientWiring::WireProviders();
        std::ifstream in(TZ_SOURCE_DIR "/tests/fixtures/ui/UIManager.json");
        const nlohmann::json manager = nlohmann::json::parse(in);
        engine::Ref<engine::SceneObject> ui = engine::ObjectTemplate::Instantiate(manager, nullptr, false);
        ASSERT_TRUE(ui && MainUI::main() != nullptr);
        engine::Object::DontDestroyOnLoad(ui.get());

        engine::Ref<engine::SceneObject> mainObj = engine::SceneObject::Create("MainObj");
        engine::Object::DontDestroyOnLoad(mainObj.get());
        AssetBundles::AssetBundleManager::SetSourceAssetBundleURL(m_Patch.BaseUrl());
        mainObj->AddComponent<mainentry>();
        reconnect = mainObj->AddComponent<ReconnectWorld>();
        checker = mainObj->AddComponent<InternetChecker>();
        Frame();  // the main entry starts the bridge
        tztest::StartSampleScripts(m_Server.LoginPort());
    }
    void TearDown() override {
        tztest::StopSampleScripts();
        engine::App::ResetWorld();
        m_Server.Stop();
        m_Patch.Stop();
    }

    // One frame: a quarter second of the virtual clock; the loader loads
    // what is queued, and the network gets a moment of real time.
    void Frame() {
        engine::WebRequest::WaitForActivity(1);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        engine::App::Step(0.25f);
    }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        for (int k = 0; k < maxFrames && !done(); ++k) Frame();
        return done();
    }
    // Frames in which the clock stands while the network gets real time (up
    // to about 20 s of it), so that how fast the server answers does not
    // decide which attempt the client is at.
    bool StillFramesUntil(const std::function<bool()>& done) {
        for (int k = 0; k < 20000 && !done(); ++k) {
            engine::WebRequest::WaitForActivity(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            engine::App::Step(0.0f);
        }
        return done();
    }
    // Logs in with the sample account and enters its world server.
    void EnterWorld() {
        NativeBridge::UserInfoCvSDK("sample", "token-sample");
        NativeBridge::UILogin("CVLogin");
        ASSERT_TRUE(FramesUntil([] { return ReceiveData::ms_SelectServer(); }));
        ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
        ASSERT_TRUE(FramesUntil([] { return ReceiveData::ms_MigrationEnd(); }));
    }
    bool OverlayShown() const { return reconnect->WIFI_UI() != nullptr && reconnect->WIFI_UI()->activeInHierarchy(); }
    // The seconds since the reconnect began at each attempt so far.
    void Watch(float begun) {
        if (reconnect->RetryTimes() > attempts.size())
            attempts.push_back(engine::Time::unscaledTime() - begun);
    }
    static int Entries() { return engine::Log::CountCaptured(engine::LogType::Log, "<color=red>MirgationEnd</color>"); }

    tztest::TempDir m_Data;
    std::unique_ptr<tztest::LoaderRun> m_Loader;
    PatchServer m_Patch;
    SampleServerProcess m_Server;
    engine::Ref<ReconnectWorld> reconnect;
    engine::Ref<InternetChecker> checker;
    std::vector<float> attempts;
};

}  // namespace

TEST_F(ConnectionControl, ALostServerIsRetriedEvery8SecondsAndTheSessionGoesOnOnceItIsBack) {
    EnterWorld();
    EXPECT_TRUE(checker->pingAlive());  // the scripts switch the probe on in the world
    EXPECT_EQ(Entries(), 1);

    m_Server.Kill();
    ASSERT_TRUE(FramesUntil([this] { return OverlayShown(); }));
    EXPECT_EQ(reconnect->WIFI_UI()->transform()->parent()->gameObject()->name(), "MainObj");
    EXPECT_FALSE(checker->pingAlive());
    const float begun = reconnect->LastTime();
    ASSERT_TRUE(FramesUntil([&] {
        Watch(begun);
        return attempts.size() == 2;
    }));
    EXPECT_EQ(attempts, (std::vector<float>{8.0f, 16.0f}));

    // Back before the third attempt: the scripts enter the world again with
    // their ticket and the reconnect ends.
    std::string error;
    ASSERT_TRUE(m_Server.Restart(&error)) << error;
    ASSERT_TRUE(FramesUntil([&] {
        Watch(begun);
        return attempts.size() == 3 || !reconnect->Active();
    }));
    ASSERT_TRUE(StillFramesUntil([&] {
        Watch(begun);
        return !reconnect->Active();
    }));
    EXPECT_EQ(attempts, (std::vector<float>{8.0f, 16.0f, 24.0f}));
    EXPECT_LT(engine::Time::unscaledTime() - begun, 32.0f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Entries(), 2);
    EXPECT_TRUE(checker->pingAlive());
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_default));

    // The session goes on: a request is answered.
    SendData::luaGetDailyFreeAP();
    ASSERT_TRUE(FramesUntil([] { return tztest::LuaGlobal("NetSession.acks.UIGetDailyFreeAP ~= nil") == "true"; }));
    for (int k = 0; k < 200; ++k) Frame();  // 50 s more: no attempt, no question
    EXPECT_EQ(reconnect->RetryTimes(), 3u);
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_default));
}

TEST_F(ConnectionControl, WithTheServerGoneTheQuestionLeadsBackToLoginWithEveryScreenClosed) {
    MainUI::LoadUI<shelltest::StackScreen>(EUI::ui_hero, true);
    ASSERT_TRUE(FramesUntil([] { return MainUI::IsExistUI(EUI::ui_hero); }, 10));
    EnterWorld();

    m_Server.Kill();
    ASSERT_TRUE(FramesUntil([this] { return OverlayShown(); }));
    const float begun = reconnect->LastTime();
    ASSERT_TRUE(FramesUntil([&] {
        Watch(begun);
        return !reconnect->CheckDone();
    }));
    EXPECT_EQ(attempts, (std::vector<float>{8.0f, 16.0f, 24.0f, 32.0f}));  // the fourth step asks
    ASSERT_TRUE(FramesUntil([] { return MainUI::IsExistWindowUI(EUI::window_default); }, 10));
    WindowCheck* box = MainUI::GetWindowUI<WindowCheck>(EUI::window_default);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->WindowType, WindowCheck::EWindowType::eWT_ReLogin);
    EXPECT_TRUE(box->gameObject()->FindChild("window/buttons/area_proscons")->activeSelf());  // yes and no
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(reconnect->RetryTimes(), 4u);

    // "Return to login".
    engine::Ref<engine::SceneObject> no = box->gameObject()->FindChild("window/buttons/area_proscons/btn_negative");
    ASSERT_TRUE(no);
    engine::InputSource::TapOn(no.get());
    Frame();
    EXPECT_TRUE(MainUI::Screens().empty());
    EXPECT_TRUE(MainUI::Windows().empty());
    EXPECT_TRUE(ReceiveData::ms_ReconnectLogin());
    EXPECT_FALSE(ReceiveData::ms_MigrationEnd());
    EXPECT_FALSE(ReceiveData::ms_SelectServer());
    ASSERT_EQ(tztest::RunLua("WorldServerList = {} lua_SetNetworkFlow(6)"), "");
    EXPECT_FALSE(ReceiveData::ms_SelectServer());  // dropped until "Login" is loaded

    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::GetSceneByName("Login").isLoaded(); }));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Log, "<color=red>Release Bundles</color>"), 1);
    EXPECT_TRUE(MainUI::Screens().empty());
    ASSERT_EQ(tztest::RunLua("lua_SetNetworkFlow(6)"), "");
    EXPECT_TRUE(ReceiveData::ms_SelectServer());
    EXPECT_FALSE(ReceiveData::ms_ReconnectLogin());
    EXPECT_TRUE(reconnect->CheckDone());
    EXPECT_FALSE(reconnect->Active());
}

// A world server of the test's own, entered with a ticket as the login
// server hands it out: the login sync it starts is cut by a hang-up or by a
// frame that is no message, and the client tells the player with its
// connection overlay, retries 8 s later, and goes on with the sync once the
// server takes the character in.
TEST_F(ConnectionControl, AWorldConnectionLostDuringTheLoginSyncIsRetriedAndTheSyncGoesOn) {
    constexpr int kEnterWorld = 101, kEnterWorldResult = 102, kMigrationEnd = 105;
    struct Case {
        const char* what;
        std::string cut;  // bytes sent before the hang-up
        bool lost;        // the connection counts as lost (else the entry was refused)
    };
    const Case cases[] = {
        {"a hang-up", "", true},
        {"a frame that is no message", std::string("\xff\xff\xff\xff", 4), true},
        {"a hang-up after a refused entry", "refused", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tztest::LoopbackPeer world;
        auto accepted = [&] {
            for (int k = 0; k < 200; ++k) {
                if (world.Accept(0)) return true;
                Frame();
            }
            return false;
        };
        auto entered = [&] {
            native::WireMessage m;
            for (int k = 0; k < 200; ++k) {
                Frame();
                if (world.Receive(m, 5)) return m.id == kEnterWorld && m.values.size() == 2 && m.values[1].s == "ticket-7";
            }
            return false;
        };
        // The login server listed the world server and handed out its ticket.
        ASSERT_EQ(tztest::RunLua("WorldServerList = {{WorldServerID = 1, WorldServerName = 'S1'}} "
                                 "NetSession.handlers[Protocol.Msg.EnterWorldTicket](1, '127.0.0.1', " +
                                 std::to_string(world.Port()) + ", 'ticket-7')"),
                  "");
        ASSERT_TRUE(accepted());
        ASSERT_TRUE(entered());
        if (c.cut == "refused") {
            ASSERT_TRUE(world.Send({kEnterWorldResult, {native::WireValue::Int(1), native::WireValue::Int(1)}}));
        } else if (!c.cut.empty()) {
            ASSERT_TRUE(world.SendRaw(c.cut));
        }
        world.CloseClient();
        if (!c.lost) {
            for (int k = 0; k < 60; ++k) Frame();
            EXPECT_FALSE(reconnect->Active());
            EXPECT_FALSE(OverlayShown());
            ASSERT_TRUE(NativeBridge::CallLuaScript("CloseAllConnect", {}));
            continue;
        }
        ASSERT_TRUE(FramesUntil([this] { return OverlayShown(); }, 40));
        EXPECT_TRUE(reconnect->Active());
        EXPECT_FALSE(ReceiveData::ms_MigrationEnd());
        // The attempt 8 s later enters with the same ticket; this time the
        // server takes the character in.
        ASSERT_TRUE(accepted());
        EXPECT_EQ(reconnect->RetryTimes(), 1u);
        ASSERT_TRUE(entered());
        ASSERT_TRUE(world.Send({kMigrationEnd,
                                {native::WireValue::String("sample"), native::WireValue::Int(7),
                                 native::WireValue::Int(1), native::WireValue::String("S1")}}));
        ASSERT_TRUE(FramesUntil([] { return ReceiveData::ms_MigrationEnd(); }, 40));
        EXPECT_FALSE(reconnect->Active());
        EXPECT_FALSE(OverlayShown());
        EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_default));
        // Ready for the next case.
        ASSERT_TRUE(NativeBridge::CallLuaScript("CloseAllConnect", {}));
        ReceiveData::ms_MigrationEnd() = false;
        world.CloseClient();
        for (int k = 0; k < 4; ++k) Frame();
    }
}
