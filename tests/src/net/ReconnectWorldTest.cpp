// The reconnect to the world server and the return to login, on the virtual
// clock, with the scripts' connection functions recording their calls and the
// parts above the bridge as stand-ins.
#include <gtest/gtest.h>

#include <filesystem>

#include "BridgeTestSupport.h"
#include "assets/AssetBundleManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/UIComponents.h"
#include "net/bridge/InternetChecker.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/ReconnectWorld.h"
#include "support/TestTables.h"
#include "support/PatchServer.h"
#include "support/ServiceStandIns.h"
#include "support/TempDir.h"

using engine::LogType;
using tztest::LuaGlobal;

namespace {

// Builds a persistent main object with the bundle manager, the reconnect component and the
// internet checker. What happens is recorded in three places: the Lua table calls holds the script
// calls, indicator the wait and connecting signs, and parts the steps of a return to login. A test
// moves the time itself, with Seconds for the retry timing and FramesUntil where a real download
// has to finish.
class Reconnect : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        engine::RegisterUIComponents();
        engine::Resources::SetRoot(TZ_SOURCE_DIR "/content/sample/resources");
        engine::Paths::SetPersistentDataPath(m_Data.Path());
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::Scripts({{"net.lua", R"(
            calls = {}
            function InitialNetwork() end
            function CloseAllConnect() calls[#calls + 1] = "close" end
            function TryReconnectWorld() calls[#calls + 1] = "try" end
        )"}}));
        screens = &tztest::WireStandIn<tztest::ControlScreensStandIn>();
        auto& wait = tztest::WireStandIn<tztest::WaitIndicatorStandIn>();
        wait.stopWaitScreen = [this] { indicator.push_back("stopWait"); };
        wait.closeWaitLoading = [this] { indicator.push_back("closeLoading"); };
        wait.showConnecting = [this](bool show) { indicator.push_back(show ? "connecting" : "connected"); };
        tztest::WireStandIn<tztest::EventDispatcherStandIn>().beginReturnToLogin = [this] { parts.push_back("dispatcher"); };
        tztest::WireStandIn<tztest::SceneFlowStandIn>().destroySceneController = [this] { parts.push_back("scene"); };
        tztest::WireStandIn<tztest::GameAudioStandIn>().playLoginBgm = [this] { parts.push_back("music"); };
        tztest::WireStandIn<tztest::TutorialStepsStandIn>().removeAll = [this] { parts.push_back("tutorial"); };
        engine::SceneManager::RegisterBuilder("Login", [](engine::Scene) {});

        main = engine::SceneObject::Create("MainObj");
        // Loading the login scene would otherwise remove this object and the reconnect component
        // with it.
        engine::Object::DontDestroyOnLoad(main.get());
        main->AddComponent<AssetBundles::AssetBundleManager>();
        reconnect = main->AddComponent<ReconnectWorld>();
        checker = main->AddComponent<InternetChecker>();
    }
    void TearDown() override {
        engine::App::ResetWorld();
        m_Patch.Stop();
    }

    // The sample's patch folder served, with the bundle version the client runs with.
    void ServeVersion(int storedBundleVersion) {
        // Port 0 means the server has not been started yet, so a test may call this late or more
        // than once. A failing ASSERT leaves only this helper and the test itself goes on.
        if (m_Patch.Port() == 0) {
            ASSERT_TRUE(m_Patch.Start(TZ_BINARY_DIR "/content/sample/patch"));
        }
        AssetBundles::AssetBundleManager::SetSourceAssetBundleURL(m_Patch.BaseUrl());
        // The stored number is what the component compares with the served one: the same number
        // lets it go on, a different one ends in the notice about updated data.
        engine::Prefs::SetInt(ReconnectWorld::kBundleVersionKey, storedBundleVersion);
    }
    // Whole seconds of unscaled time in half-second frames.
    static void Seconds(float seconds) {
        // Half a second is exact in binary, so the sum does not drift: 7.5 gives exactly 15
        // frames, and one more reaches the 8 second mark.
        for (float t = 0.0f; t < seconds; t += 0.5f) engine::App::Step(0.5f);
    }
    // Frames until the predicate holds (waiting for the network between them).
    static bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        // The limit keeps a download that never finishes from hanging the run; 3000 frames are 100
        // seconds of game time. The predicate is asked once more after the loop, so success in the
        // last frame still counts.
        for (int k = 0; k < maxFrames && !done(); ++k) {
            engine::WebRequest::WaitForActivity(2);
            engine::App::Step(1.0f / 30.0f);
        }
        return done();
    }
    // Joins the recorded calls in order, for example "close,try". It is empty text while no
    // connection function has been called.
    static std::string Calls() { return LuaGlobal("table.concat(calls, ',')"); }
    bool OverlayShown() const { return reconnect->WIFI_UI() != nullptr && reconnect->WIFI_UI()->activeSelf(); }
    static bool Logged(const char* line) { return engine::Log::HasCaptured(LogType::Log, line); }

    tztest::TempDir m_Data;
    PatchServer m_Patch;
    engine::Ref<engine::SceneObject> main;
    engine::Ref<ReconnectWorld> reconnect;
    engine::Ref<InternetChecker> checker;
    tztest::ControlScreensStandIn* screens = nullptr;
    std::vector<std::string> indicator;
    std::vector<std::string> parts;
};

}  // namespace

// Follows one whole series. Show(true) closes the connections at once, retries follow after 8, 16
// and 24 seconds, and at 32 the question appears instead of a fourth try. The checks half a second
// before a mark prove that nothing happens early.
TEST_F(Reconnect, ASeriesClosesTheConnectionsRetriesAt8And16And24AndAsksAt32) {
    checker->StartCheck();
    ReconnectWorld::Show(true);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(reconnect->WIFI_UI()->name(), "ui_wifi");
    EXPECT_EQ(reconnect->WIFI_UI()->transform()->parent(), main->transform());
    // The loss report also stops the probe started above.
    EXPECT_FALSE(checker->pingAlive());
    EXPECT_TRUE(reconnect->Active());
    EXPECT_EQ(Calls(), "close");

    Seconds(7.5f);
    EXPECT_EQ(Calls(), "close");
    Seconds(0.5f);
    EXPECT_EQ(Calls(), "close,try");
    EXPECT_EQ(reconnect->RetryTimes(), 1u);
    // Both entries belong to the retry and not to the first report, which leaves the wait signs
    // alone.
    EXPECT_EQ(indicator, (std::vector<std::string>{"stopWait", "closeLoading"}));

    // A second report while the series runs changes nothing.
    ReconnectWorld::Show(true);
    EXPECT_EQ(reconnect->RetryTimes(), 1u);
    EXPECT_EQ(Calls(), "close,try");

    Seconds(8.0f);
    EXPECT_EQ(Calls(), "close,try,try");
    Seconds(8.0f);
    EXPECT_EQ(Calls(), "close,try,try,try");
    EXPECT_TRUE(screens->boxes.empty());
    Seconds(7.5f);
    EXPECT_TRUE(screens->boxes.empty());
    Seconds(0.5f);
    // The fourth round adds no script call; it opens the question and ends the series.
    EXPECT_EQ(Calls(), "close,try,try,try");
    ASSERT_EQ(screens->boxes.size(), 1u);
    const auto& box = screens->boxes[0];
    EXPECT_EQ(box.windowType, 19);  // eWT_ReLogin
    EXPECT_TRUE(box.yesOrNo);
    EXPECT_FALSE(reconnect->Active());
    // False marks an unanswered question, and this is what holds back new series in the steps
    // below.
    EXPECT_FALSE(reconnect->CheckDone());
    EXPECT_FALSE(OverlayShown());
    // Three retries and the round that asks make four log lines.
    EXPECT_EQ(engine::Log::CountCaptured(LogType::Log, "ReconnectWorld.OnReTry"), 4);

    // While the question waits, a report stops the probe but starts nothing.
    checker->StartCheck();
    ReconnectWorld::Show(true);
    EXPECT_FALSE(checker->pingAlive());
    EXPECT_FALSE(reconnect->Active());
    EXPECT_FALSE(OverlayShown());
    // Longer than the 32 seconds of a full series, so one started by mistake would show up as more
    // calls or a second box.
    Seconds(40.0f);
    EXPECT_EQ(Calls(), "close,try,try,try");
    EXPECT_EQ(screens->boxes.size(), 1u);
}

TEST_F(Reconnect, TheQuestionIsTheReconnectTextUnderTheSystemTitle) {
    // Writes a small table set into the temporary folder, so the texts checked are the test's own:
    // row 3000 gives the title and row 2979 the question.
    tztest::TestTables tables(m_Data.Path() + "/tables");
    tables.Text(3000, "System");
    tables.Text(2979, "Connection lost. Try again?");
    tables.Load();
    ReconnectWorld::Show(true);
    Seconds(40.0f);
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].title, "System");
    EXPECT_EQ(screens->boxes[0].text, "Connection lost. Try again?");
}

// A report of success after the second retry ends the series. The 40 seconds that follow would
// have held the third retry and the question.
TEST_F(Reconnect, TheScriptsBackInStopTheSeries) {
    ReconnectWorld::Show(true);
    Seconds(16.0f);
    EXPECT_EQ(Calls(), "close,try,try");
    ReconnectWorld::Show(false);  // handshake idle: no connecting indicator
    EXPECT_FALSE(reconnect->Active());
    EXPECT_FALSE(OverlayShown());
    Seconds(40.0f);
    EXPECT_EQ(Calls(), "close,try,try");
    EXPECT_TRUE(screens->boxes.empty());
    EXPECT_EQ(std::count(indicator.begin(), indicator.end(), "connecting"), 0);
    EXPECT_FALSE(ReconnectWorld::HandShakeSubscribed());

    // A new loss starts a fresh series with the overlay shown again.
    ReconnectWorld::Show(true);
    EXPECT_TRUE(OverlayShown());
    // The counter starts again at 0, and the connections are closed a second time before the next
    // retry.
    EXPECT_EQ(reconnect->RetryTimes(), 0u);
    Seconds(8.0f);
    EXPECT_EQ(Calls(), "close,try,try,close,try");
}

// When the connection returns during a busy handshake, the component subscribes to the handshake
// reports and leaves again at the first idle one. Subscribing twice would leave a listener behind.
TEST_F(Reconnect, ABusyHandshakeKeepsTheConnectingIndicatorUntilItIsIdle) {
    ReconnectWorld::Show(true);
    NativeBridge::NetProcessing(0);  // busy
    ReconnectWorld::Show(false);
    EXPECT_EQ(indicator, (std::vector<std::string>{"connecting"}));
    EXPECT_TRUE(ReconnectWorld::HandShakeSubscribed());
    ReconnectWorld::Show(false);  // subscribed once
    EXPECT_EQ(NativeBridge::handshakeStatecb().Count(), 1u);
    NativeBridge::NetProcessing(0);
    // The repeated Show(false) and the repeated busy report together add just one entry.
    EXPECT_EQ(indicator.size(), 2u);
    NativeBridge::NetProcessing(1);
    EXPECT_EQ(indicator.back(), "connected");
    EXPECT_FALSE(ReconnectWorld::HandShakeSubscribed());
    EXPECT_EQ(NativeBridge::handshakeStatecb().Count(), 0u);
    // Taken after unsubscribing, so a further idle report must leave the list as it is.
    const std::size_t seen = indicator.size();
    NativeBridge::NetProcessing(1);
    EXPECT_EQ(indicator.size(), seen);
}

TEST_F(Reconnect, YesWithAnUnchangedDataVersionStartsAFreshSeries) {
    ServeVersion(tztest::kSampleBundleVersion);
    ReconnectWorld::Show(true);
    Seconds(32.0f);
    ASSERT_EQ(screens->boxes.size(), 1u);
    screens->boxes[0].yes();
    // The answer first fetches the served version, so the new series begins some frames later and
    // not inside yes().
    ASSERT_TRUE(FramesUntil([this] { return reconnect->Active(); }));
    EXPECT_TRUE(reconnect->CheckDone());
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(reconnect->RetryTimes(), 0u);
    EXPECT_EQ(Calls(), "close,try,try,try,close");
    Seconds(24.0f);
    // The new series counts from its own start. 24 seconds hold its three retries and end before
    // the next question at 32.
    EXPECT_EQ(Calls(), "close,try,try,try,close,try,try,try");
}

// Declining tears down the screens at once, while the login scene has to wait for the version
// check. That is why the first checks need no frames and the scene is awaited.
TEST_F(Reconnect, NoReturnsToLoginAndLoadsItOnceTheVersionIsChecked) {
    ServeVersion(tztest::kSampleBundleVersion);
    ReconnectWorld::Show(true);
    Seconds(32.0f);
    ASSERT_EQ(screens->boxes.size(), 1u);
    screens->boxes[0].no();
    EXPECT_TRUE(Logged("ReconnectWorld.ReturnStart"));
    EXPECT_TRUE(reconnect->CheckDone());
    EXPECT_EQ(screens->destroyAllUI, 1);
    // The order matters here: the dispatcher is told last, after the scene, the music and the
    // tutorial have been dealt with.
    EXPECT_EQ(parts, (std::vector<std::string>{"scene", "music", "tutorial", "dispatcher"}));
    EXPECT_EQ(Calls(), "close,try,try,try,close");
    EXPECT_TRUE(reconnect->ReturningToLogin());
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::GetSceneByName("Login").isLoaded(); }));
    EXPECT_FALSE(reconnect->ReturningToLogin());
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), 1);
    // Still the one box from the series, so an unchanged version asks nothing further.
    EXPECT_EQ(screens->boxes.size(), 1u);

    // The component lives on: a later loss starts a series.
    ReconnectWorld::Show(true);
    EXPECT_TRUE(reconnect->Active());
}

// The question is never answered here. ReturnLogin has to settle it as well, or CheckDone would
// stay false and later losses would be ignored.
TEST_F(Reconnect, AReturnWhileTheQuestionWaitsLetsLaterReconnectsRun) {
    ServeVersion(tztest::kSampleBundleVersion);
    ReconnectWorld::Show(true);
    Seconds(32.0f);
    ASSERT_FALSE(reconnect->CheckDone());
    reconnect->ReturnLogin();  // forced by the server
    reconnect->ReturnLogin();  // a second one while the first runs
    EXPECT_EQ(engine::Log::CountCaptured(LogType::Log, "a return to login is already under way"), 1);
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::GetSceneByName("Login").isLoaded(); }));
    // The second call repeats the scene, music and tutorial steps and stops before the dispatcher,
    // so that entry appears once.
    EXPECT_EQ(parts, (std::vector<std::string>{"scene", "music", "tutorial", "dispatcher", "scene", "music",
                                               "tutorial"}));
    ReconnectWorld::Show(true);
    EXPECT_TRUE(reconnect->Active());
    EXPECT_TRUE(OverlayShown());
}

TEST_F(Reconnect, AChangedDataVersionLeavesOnlyQuitting) {
    // One below the served number, so the comparison finds a difference.
    ServeVersion(tztest::kSampleBundleVersion - 1);
    reconnect->ReturnLogin();
    ASSERT_TRUE(FramesUntil([this] { return !screens->boxes.empty(); }));
    const auto& box = screens->boxes[0];
    EXPECT_EQ(box.windowType, 0);
    EXPECT_EQ(box.text, ReconnectWorld::kDataUpdatedText);
    EXPECT_FALSE(box.yesOrNo);
    // No series ran before, so this close comes from the return to login itself.
    EXPECT_EQ(LuaGlobal("calls[#calls]"), "close");
    // Waiting must not get past the notice: the login scene stays unloaded and the return stays
    // open until the button is pressed.
    Seconds(30.0f);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Login").isLoaded());
    EXPECT_TRUE(reconnect->ReturningToLogin());
    box.yes();
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Warning, "Application.Quit"));
}

TEST_F(Reconnect, AVersionThatCannotBeFetchedAsksToTryAgain) {
    // Nothing serves the bundles yet.
    AssetBundles::AssetBundleManager::SetSourceAssetBundleURL("http://127.0.0.1:9/");
    engine::Prefs::SetInt(ReconnectWorld::kBundleVersionKey, tztest::kSampleBundleVersion);
    reconnect->ReturnLogin();
    // Gives the failing fetch more frames than the default limit.
    ASSERT_TRUE(FramesUntil([this] { return !screens->boxes.empty(); }, 5000));
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Error, "the client version text could not be fetched"));
    // A copy, not a reference as in the other tests. Its yes function is called later and stays
    // valid even if the list of boxes grows in the meantime.
    const auto box = screens->boxes[0];
    EXPECT_EQ(box.text, ReconnectWorld::kVersionUnreachableText);
    EXPECT_TRUE(box.yesOrNo);
    Seconds(10.0f);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Login").isLoaded());

    // Served again: trying again goes on to the login scene.
    ServeVersion(tztest::kSampleBundleVersion);
    box.yes();
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::GetSceneByName("Login").isLoaded(); }));
    // The second attempt succeeds without asking again, so no box is added.
    EXPECT_EQ(screens->boxes.size(), 1u);
    EXPECT_FALSE(engine::Log::HasCaptured(LogType::Warning, "Application.Quit"));
}

TEST_F(Reconnect, ShowWithoutTheComponentDoesNothingAndAMissingOverlayIsLogged) {
    // Takes effect at once, so Instance() is null on the next line without a frame in between.
    engine::Object::DestroyImmediate(reconnect.get());
    EXPECT_EQ(ReconnectWorld::Instance(), nullptr);
    ReconnectWorld::Show(true);
    EXPECT_EQ(Calls(), "");

    // The temporary folder holds no overlay resource, so the new component cannot build one. It is
    // added after the change of root because the old one is gone.
    engine::Resources::SetRoot(m_Data.Path());
    reconnect = main->AddComponent<ReconnectWorld>();
    ReconnectWorld::Show(true);
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Error, "there is no connection overlay UI/ui_wifi"));
    EXPECT_EQ(reconnect->WIFI_UI(), nullptr);
    Seconds(8.0f);
    EXPECT_EQ(Calls(), "close,try");  // the reconnect goes on without it
}
