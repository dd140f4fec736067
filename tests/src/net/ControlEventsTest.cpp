// The control events: request errors, the end of the world handshake, the
// free-stamina switch, the reconnect and probe switches, the returns to
// login and the purchase log, each as the scripts report it.
#include <gtest/gtest.h>

#include "BridgeTestSupport.h"
#include "core/RefreshBroadcast.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/IScreenManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/InternetChecker.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/ReconnectWorld.h"
#include "net/bridge/ServerManager.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/UpdateItemmallInfo.h"
#include "support/TestTables.h"
#include "support/ServiceStandIns.h"
#include "support/TempDir.h"

using engine::LogType;
using native::SdkDevice;
using tztest::RunLua;
using Args = std::vector<std::optional<std::string>>;

namespace {

// Whether the hub screen is open, as the screen manager answers it.
struct HubOpenScreens : IScreenManager {
    // Closed at first; a test opens it to see what depends on the hub being shown. Other screens
    // are answered as closed either way.
    bool hubOpen = false;
    bool IsExistUI(EUI ui) override { return hubOpen && ui == EUI::ui_menu; }
};

class ControlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        tztest::TestTables tables(m_Dir.Path());
        // Each text is "T" and its id, so the text of an opened box tells which table entry was
        // chosen.
        for (int id : {3000, 2997, 2998, 2999, 783, 3017, 3032, 796, 3169}) tables.Text(id, "T" + std::to_string(id));
        tables.Text(3149, "T3149 {0}");
        tables.Load();
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        // CloseAllConnect only notes its call in the calls table, which lets a test see that the
        // connections were told to close.
        loader->OnScriptsLoaded(tztest::Scripts({{"init.lua", R"(
            calls = {}
            function InitialNetwork() end
            function CloseAllConnect() calls[#calls + 1] = "close" end
        )"}}));
        m_receiver.Init();
        // The listener keeps the migration flag as it stood when the refresh arrived. Reading the
        // flag after the event could not show whether it was set before the screens were told.
        RefreshBroadcast::Listen(RefreshBroadcast::Listener::FromCallable([this](TzUI::ERefresh r) {
            refreshed.push_back(static_cast<int>(r));
            migratedAtRefresh = ReceiveData::ms_MigrationEnd();
        }));
        screens = &tztest::WireStandIn<tztest::ControlScreensStandIn>();
        tztest::WireStandIn<tztest::WaitIndicatorStandIn>().closeWaitLoading = [this] { ++loadingClosed; };
        tztest::WireStandIn<tztest::MainMenuEffectsStandIn>().setPointUI = [this] { ++pointUIRedrawn; };
        hub = std::make_shared<HubOpenScreens>();
        Service<IScreenManager>::Wire(hub);
        // The scene object carries no components yet; a test adds the ones its event should reach.
        main = engine::SceneObject::Create("MainObj");
    }

    // The texts of the boxes opened, in order.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : screens->boxes) texts.push_back(box.text);
        return texts;
    }

    tztest::TempDir m_Dir;
    ReceiveData m_receiver;
    engine::Ref<engine::SceneObject> main;
    tztest::ControlScreensStandIn* screens = nullptr;
    std::shared_ptr<HubOpenScreens> hub;
    std::vector<int> refreshed;
    bool migratedAtRefresh = false;
    int loadingClosed = 0;
    int pointUIRedrawn = 0;
};

}  // namespace

TEST_F(ControlEvents, ARequestErrorClosesTheWaitIndicatorAndShowsTheTextOfItsCode) {
    struct Case {
        int code, parameter;
        const char* text;  // "" when nothing is shown
    };
    // Code 1 picks its text by the parameter: 2 gives 2998, 3 gives 2999, and both 7 and 0 fall
    // back to 2997. Codes 11, 0 and 99 have no text and open no box.
    const Case cases[] = {
        {1, 2, "T2998"}, {1, 3, "T2999"}, {1, 7, "T2997"}, {1, 0, "T2997"}, {2, 5, "T783"},
        {10, 4, "T3017"}, {17, 0, "T3032"}, {15, 9, "T796"}, {11, 0, ""}, {0, 0, ""}, {99, 1, ""},
    };
    int closed = 0;
    for (const Case& c : cases) {
        screens->boxes.clear();
        ASSERT_EQ(RunLua("lua_SetNetworkFlow(58, " + std::to_string(c.code) + ", " + std::to_string(c.parameter) + ")"),
                  "");
        // The wait indicator is closed once for each error, also for codes that show nothing;
        // otherwise the player would be left waiting.
        EXPECT_EQ(loadingClosed, ++closed) << c.code;
        if (*c.text == '\0') {
            EXPECT_TRUE(screens->boxes.empty()) << c.code;
            continue;
        }
        ASSERT_EQ(screens->boxes.size(), 1u) << c.code;
        EXPECT_EQ(screens->boxes[0].text, c.text) << c.code << "/" << c.parameter;
        EXPECT_EQ(screens->boxes[0].title, "T3000");
        EXPECT_EQ(screens->boxes[0].windowType, 0);
        EXPECT_FALSE(screens->boxes[0].yesOrNo);
    }
}

TEST_F(ControlEvents, TheBuyResultMessageTakesItsParameterWhereTheTextHasOne) {
    UpdateItemmallInfo::OpenWindowBuyResult(22, 150);
    UpdateItemmallInfo::OpenWindowBuyResult(23, 150);
    UpdateItemmallInfo::OpenWindowBuyResult(4, 0);
    // Three results give two boxes. One text has the place {0} and takes 150 there, the other has
    // none and stays as it is, and one result opens nothing.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"T3149 150", "T3169"}));
}

TEST_F(ControlEvents, TheEndOfTheWorldHandshakeTellsTheSdkAndTheScreensWithTheFlagSet) {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    ASSERT_NE(me, nullptr);
    // The list has to be in the scripts before the event, because the handler looks for it when
    // the handshake ends.
    ASSERT_EQ(RunLua("WorldServerList = { { WorldServerID = 2, WorldServerName = 'Borealis' } }"
                     "lua_SetNetworkFlow(15, 'acc-1', 1001, 2, 'Borealis')"),
              "");
    EXPECT_TRUE(ReceiveData::ms_MigrationEnd());
    EXPECT_EQ(refreshed, (std::vector<int>{10}));  // eER_MigrationEnd
    // True only if the flag was set before the refresh went out, so a screen that asks during the
    // refresh already sees the finished migration.
    EXPECT_TRUE(migratedAtRefresh);
    EXPECT_EQ(me->ServerID(), 2);
    EXPECT_EQ(ServerManager::FindWroldServerName(2), "Borealis");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "<color=red>MirgationEnd</color>"));
    std::vector<std::pair<std::string, Args>> sdk;
    for (const auto& call : SdkDevice::Calls()) sdk.emplace_back(call.entry, call.args);
    // Comparing the whole list also fixes the order, the event log before the game start, and
    // rules out extra calls. The numbers 1001 and 2 reach the SDK as texts.
    EXPECT_EQ(sdk, (std::vector<std::pair<std::string, Args>>{
                       {"Native_EventLog", Args{"24", "", ""}},
                       {"Native_GameStart", Args{"acc-1", "1001", "2", "Borealis", ""}}}));
}

TEST_F(ControlEvents, AHandshakeEndWithoutTheServerListAsksToRetryOrReturnInsteadOfFailing) {
    tztest::TaggedLog log;
    // The component must be present before the event, since it is the one that asks the question.
    engine::Ref<ReconnectWorld> reconnect = main->AddComponent<ReconnectWorld>();
    // An empty answer from RunLua means that no error came back to the script, although the
    // handshake could not be completed.
    ASSERT_EQ(RunLua("WorldServerList = nil lua_SetNetworkFlow(15, 'acc-1', 1001, 2, 'Borealis')"), "");
    EXPECT_TRUE(log.Has("the scripts have no WorldServerList"));
    EXPECT_FALSE(ReceiveData::ms_MigrationEnd());
    EXPECT_TRUE(refreshed.empty());
    EXPECT_TRUE(SdkDevice::Calls().empty());
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].windowType, 19);  // the reconnect's question
    // CheckDone stays false here, with the question still unanswered.
    EXPECT_FALSE(reconnect->CheckDone());
    // The same again while the question waits asks nothing more.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(15, 'acc-1', 1001, 2, 'Borealis')"), "");
    EXPECT_EQ(screens->boxes.size(), 1u);
}

TEST_F(ControlEvents, TheFreeStaminaSwitchOpensThePageOrSetsTheHubMarker) {
    PointManager* points = CharacterManager::instance()->PointMgr();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(71, 1, true) lua_SetNetworkFlow(71, 1, false)"), "");
    // With 1 as the first value the event opens the page, and the flag picks the window: true
    // gives 1, false gives 2.
    EXPECT_EQ(screens->freeAPWindows, (std::vector<int>{1, 2}));

    // The hub closed: only the stored marker type changes.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(71, 0, true)"), "");
    EXPECT_EQ(points->PointUIType(), ePUIT_DailyFreeAP);
    // With the hub closed there is nothing on screen to redraw, so only the stored type has
    // changed.
    EXPECT_EQ(pointUIRedrawn, 0);
    hub->hubOpen = true;
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(71, 0, false)"), "");
    // The flag chooses the marker: true stored DailyFreeAP above, false now stores ClickMe. With
    // the hub open the change is also drawn at once.
    EXPECT_EQ(points->PointUIType(), ePUIT_ClickMe);
    EXPECT_EQ(pointUIRedrawn, 1);
    // A first value of 2 is ignored. It comes with true, which would have brought DailyFreeAP back
    // had it been treated like 0.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(71, 2, true)"), "");
    EXPECT_EQ(points->PointUIType(), ePUIT_ClickMe);
    EXPECT_EQ(pointUIRedrawn, 1);
    EXPECT_EQ(screens->freeAPWindows.size(), 2u);
}

TEST_F(ControlEvents, TheReconnectAndProbeSwitchesReachTheirComponents) {
    engine::Ref<ReconnectWorld> reconnect = main->AddComponent<ReconnectWorld>();
    engine::Ref<InternetChecker> checker = main->AddComponent<InternetChecker>();
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(75, true)"), "");
    EXPECT_TRUE(checker->pingAlive());
    // The probe is running at this point, so the check below can show that starting the reconnect
    // stops it.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(73, true)"), "");
    EXPECT_TRUE(reconnect->Active());
    EXPECT_FALSE(checker->pingAlive());  // the reconnect switched the probe off
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(73, false)"), "");
    EXPECT_FALSE(reconnect->Active());
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(75, true) lua_SetNetworkFlow(75, false)"), "");
    EXPECT_FALSE(checker->pingAlive());
    // Two starts, one for each event 75 with true. Ending the reconnect did not start the probe
    // again by itself.
    EXPECT_EQ(engine::Log::CountCaptured(LogType::Log, "InternetChecker: StartCheck"), 2);
}

TEST_F(ControlEvents, AFailedLoginCheckReturnsToLogin) {
    engine::Ref<ReconnectWorld> reconnect = main->AddComponent<ReconnectWorld>();
    // With 1, and no character being created, the event only logs and refreshes the screens; the
    // reconnect is left alone.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(81, 1)"), "");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Warning, "CheckLogin : 1"));
    EXPECT_EQ(refreshed, (std::vector<int>{9}));  // eER_Check_Login
    EXPECT_FALSE(reconnect->ReturningToLogin());

    // Mid character creation: back to the login screen.
    ReceiveData::ms_NeedCreateNewCharacter() = true;
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(81, 0)"), "");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Warning, "CheckLogin : 0"));
    EXPECT_TRUE(reconnect->ReturningToLogin());
    // A single "close" for both events: the connections are closed by the return to login, and
    // only once.
    EXPECT_EQ(tztest::LuaGlobal("table.concat(calls, ',')"), "close");
}

TEST_F(ControlEvents, TheServerCanForceTheReturnToLogin) {
    engine::Ref<ReconnectWorld> reconnect = main->AddComponent<ReconnectWorld>();
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(79, 0)"), "");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "ReconnectWorld.ReturnStart"));
    EXPECT_TRUE(reconnect->ReturningToLogin());
}

TEST_F(ControlEvents, APurchaseIsLoggedWithItsPriceIdAndCurrencyName) {
    // After the event number come a value that does not reach the SDK call (7), the price, the
    // product id and the currency, where 0 is logged as eCI_Cash and 1 as eCI_Gold.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(83, 7, 499, 'gem_pack_1', 0) lua_SetNetworkFlow(83, 7, 30, 'gold_1', 1)"), "");
    // Each purchase also closes the wait indicator.
    EXPECT_EQ(loadingClosed, 2);
    const auto calls = SdkDevice::CallsOf("Native_EventLog_purchase_complete");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (Args{"499", "gem_pack_1", "eCI_Cash"}));
    EXPECT_EQ(calls[1].args, (Args{"30", "gold_1", "eCI_Gold"}));
}
