/*
 * Sends flow codes from Lua through the bridge into ReceiveData and checks which target each one
 * reaches. Init subscribes the receiver to the bridge's event, after which a code sets a flag,
 * refreshes the screens, calls the SDK, updates the player's data or runs the receiver set for it
 * in a table. While ms_ReconnectLogin is set, events are dropped until the login scene is loaded.
 * The table and the flags are static, so tests change them through ReceiveData itself and not
 * through the fixture's instance. The last test checks the names kept for the codes.
 */
#include <gtest/gtest.h>

#include "BridgeTestSupport.h"
#include "core/RefreshBroadcast.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "native/sdk/SdkDevice.h"
#include "net/receive/ReceiveData.h"

using engine::LogType;
using tztest::RunLua;

namespace {

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::Scripts({{"init.lua", "function InitialNetwork() end"}}));
        // Logs the registration line that the first test looks for, so a test that counts captured
        // lines has to clear the log first.
        m_receiver.Init();
        // Refreshes are kept as plain numbers so that they can be compared with the flow codes
        // sent.
        RefreshBroadcast::Listen(RefreshBroadcast::Listener::FromCallable(
            [this](TzUI::ERefresh r) { refreshed.push_back(static_cast<int>(r)); }));
    }
    ReceiveData m_receiver;
    std::vector<int> refreshed;
};

}  // namespace

TEST_F(Dispatcher, TheWorldServerListOnlySetsItsFlag) {
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "<color=blue>ReceiveData::Reg d_UpdateNetworkData</color>"));
    ASSERT_EQ(RunLua("WorldServerList = { { WorldServerID = 1 } } lua_SetNetworkFlow(6)"), "");
    EXPECT_TRUE(ReceiveData::ms_SelectServer());
    EXPECT_FALSE(ReceiveData::ms_MigrationEnd());
    EXPECT_TRUE(refreshed.empty());
}

TEST_F(Dispatcher, ControlCodesReachTheirTargetsEveryTime) {
    tztest::TaggedLog log;
    // Repeats are sent on purpose: two automatic logins and three purchase retries must give two
    // and three SDK calls, with nothing merged or skipped.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(70) lua_SetNetworkFlow(80) lua_SetNetworkFlow(80) "
                     "lua_SetNetworkFlow(82) lua_SetNetworkFlow(82) lua_SetNetworkFlow(82)"),
              "");
    EXPECT_EQ(refreshed, (std::vector<int>{70}));
    // 80: the SDK's automatic login; 82: the SDK's purchase retry, logged.
    std::vector<std::string> sdk;
    // Reduces the recorded SDK calls to their entry names, which keeps their order and leaves out
    // the arguments.
    for (const auto& call : native::SdkDevice::Calls()) sdk.push_back(call.entry);
    EXPECT_EQ(sdk, (std::vector<std::string>{"Native_AutoLogin", "Native_AutoLogin", "Native_IAP_OrderRetry",
                                             "Native_IAP_OrderRetry", "Native_IAP_OrderRetry"}));
    EXPECT_EQ(log.Count("call API_IAP_OrderRetry"), 3);
}

TEST_F(Dispatcher, TheServerClockIsStored) {
    // Counting the code as argument 1, the clock is argument 2, the second of the day argument 4
    // and the weekday argument 5. The 99 in between must not end up in any of the three values
    // checked.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(49, 1700000000, 99, 3600, 4)"), "");
    // The character from the character manager holds it.
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->ServerTime(), 1700000000.0);
    EXPECT_EQ(me->ServerSecondOfDay(), 3600);
    EXPECT_EQ(me->ServerDayOfWeek(), 4);
}

TEST_F(Dispatcher, ReceiversNotBuiltYetLogOneLineNamingTheCode) {
    // Codes whose receiver is not registered.
    ReceiveData::SetReceiver(NetworkStatus::ENetFlow::eUpdateFamilySkill, nullptr);
    ReceiveData::SetReceiver(NetworkStatus::ENetFlow::eUpdatePlayerRanking, nullptr);
    engine::Log::ClearCaptured();
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(44) lua_SetNetworkFlow(65, 1, 2) lua_SetNetworkFlow(84) lua_SetNetworkFlow(89)"),
              "");
    const auto& lines = engine::Log::Captured();
    // Four codes are sent but two lines are expected: 44 and 65 report a missing receiver, while
    // 84 and 89 log nothing. The count covers every captured line, so any other output fails here
    // too.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text,
              "ReceiveData: no receiver yet for event 44 eUpdateFamilySkill (CUpdateGuildInfo.UpdateFamilySkill)");
    EXPECT_EQ(lines[1].text,
              "ReceiveData: no receiver yet for event 65 eUpdatePlayerRanking (ReceiveData.OnUpdatePlayerRanking)");
}

TEST_F(Dispatcher, EventsAreDroppedWhileReturningToLoginUntilTheLoginSceneIsLoaded) {
    // An empty builder is enough, since the test needs the scene to count as loaded and nothing in
    // it.
    engine::SceneManager::RegisterBuilder("Login", [](engine::Scene) {});
    ReceiveData::ms_ReconnectLogin() = true;
    engine::Log::ClearCaptured();
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(58, 1, 2) lua_SetNetworkFlow(6) lua_SetNetworkFlow(70)"), "");
    EXPECT_FALSE(ReceiveData::ms_SelectServer());
    EXPECT_TRUE(refreshed.empty());
    // The drop comes before the receiver lookup, so not even the line about a missing receiver is
    // written.
    EXPECT_FALSE(engine::Log::HasCaptured(LogType::Log, "no receiver yet"));
    EXPECT_TRUE(ReceiveData::ms_ReconnectLogin());

    engine::SceneManager::LoadScene("Login");
    // The scene is checked after a frame has been stepped, and the flag is still expected to be
    // set until the next event arrives.
    engine::App::Step(0.02f);
    ASSERT_TRUE(engine::SceneManager::GetSceneByName("Login").isLoaded());
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(6)"), "");  // clears the flag and is handled itself
    EXPECT_FALSE(ReceiveData::ms_ReconnectLogin());
    EXPECT_TRUE(ReceiveData::ms_SelectServer());
}

namespace {
// Kept at file level so that the receiver lambda needs no capture. Being static, the counter has
// to be set to zero at the start of the test.
int g_chatEvents = 0;
int g_chatSecondValue = 0;
}  // namespace

TEST_F(Dispatcher, AReceiverFileFillsItsRowOfTheTable) {
    g_chatEvents = 0;
    ReceiveData::SetReceiver(NetworkStatus::ENetFlow::eUpdateChat, [](lua_State* L) {
        ++g_chatEvents;
        g_chatSecondValue = static_cast<int>(lua_tointeger(L, 2));
    });
    engine::Log::ClearCaptured();
    // The receiver stays in its row after the first event. The second call overwrites 7 with 9 and
    // brings the count to 2.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(41, 7) lua_SetNetworkFlow(41, 9)"), "");
    EXPECT_EQ(g_chatEvents, 2);
    EXPECT_EQ(g_chatSecondValue, 9);
    EXPECT_FALSE(engine::Log::HasCaptured(LogType::Log, "no receiver yet"));

    // Taken out again, the code is logged as waiting for its receiver.
    ReceiveData::SetReceiver(NetworkStatus::ENetFlow::eUpdateChat, nullptr);
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(41)"), "");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log,
                                         "ReceiveData: no receiver yet for event 41 eUpdateChat (ReceiveData.UpdateChat)"));
    // Still 2, so the removed receiver was not called for the last event.
    EXPECT_EQ(g_chatEvents, 2);
}

// Uses TEST without the fixture, because the name lookups are static and need neither scripts nor
// a receiver. The loop includes both ends of the enum, 0 and eMax.
TEST(NetFlowList, EveryCodeHasItsNameAndTheReceiversAreNamedOnce) {
    using F = NetworkStatus::ENetFlow;
    for (int code = 0; code <= static_cast<int>(F::eMax); ++code) {
        const auto flow = static_cast<F>(code);
        EXPECT_NE(std::string(NetworkStatus::FlowName(flow)), "") << code;
        const std::string receiver = NetworkStatus::ReceiverName(flow);
        // These three codes are the ones without a receiver. Comparing for equality checks both
        // directions: a name missing elsewhere fails, and so does a name given to one of these.
        const bool none = code == 0 || flow == F::eGotRouletteAccumulateReward || flow == F::eMax;
        EXPECT_EQ(receiver.empty(), none) << code << " " << receiver;
    }
    EXPECT_STREQ(NetworkStatus::FlowName(F::eUpdateChat), "eUpdateChat");
    EXPECT_STREQ(NetworkStatus::ReceiverName(F::eResettime), "ReceiveData.OnResetTime");
    // One past the end and one below the start: both lookups must answer with empty text instead
    // of reading outside their list.
    EXPECT_STREQ(NetworkStatus::FlowName(static_cast<F>(90)), "");
    EXPECT_STREQ(NetworkStatus::ReceiverName(static_cast<F>(-1)), "");
}
