/*
 * Runs short Lua chunks against the bridge functions and checks what arrives on the C++ side. A
 * flow code travels from the script into NetworkStatus: codes 1 to 5 are answered inside the
 * bridge, codes such as 6, 88 and 89 go on to the listeners of d_UpdateNetworkData together with
 * the Lua stack, and values outside the range are dropped. The fixture appends one such listener,
 * so a test can compare what it recorded with the script it ran. The later tests cover connection
 * states, hint texts, handshake reports and the script host's log lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "BridgeTestSupport.h"
#include "core/RefreshBroadcast.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "support/FolderLoadAdapter.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/NetworkStatus.h"
#include "native/scripthost/ScriptHost.h"
#include "support/ServiceStandIns.h"

using engine::LogType;
using F = NetworkStatus::ENetFlow;
using tztest::LuaGlobal;
using tztest::RunLua;

namespace {

// InitDB runs as a routine, so frames have to be stepped before a test can read the tables. They
// are stepped here, while the local loader is still in scope.
void LoadSampleTables() {
    FolderLoadAdapter loader(std::string(TZ_BINARY_DIR) + "/content/sample/db");
    engine::Ref<QueryDB> db = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    db->StartRoutine(db->InitDB(loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
}

// Loads a script set that holds nothing but an empty InitialNetwork, then listens for dispatched
// codes. The listener stores its findings in the members below, which start fresh for each test
// because gtest builds a new fixture object every time.
class NetworkEvents : public ::testing::Test {
protected:
    void SetUp() override {
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::Scripts({{"init.lua", "function InitialNetwork() end"}}));
        NetworkStatus::d_UpdateNetworkData().Append(
            NetworkStatus::delegate_Function_UpdateNetworkData::FromCallable([this](F code, lua_State* L) {
                dispatched.push_back(static_cast<int>(code));
                // Read during the call on purpose: m_eFlow is back at eNone once
                // lua_SetNetworkFlow has returned, so the code being handled can be seen only from
                // inside a listener.
                flowSeen = NetworkStatus::m_eFlow();
                if (throwing) throw std::runtime_error("receiver broke");
                // Stack index 1 is the code and index 2 the first value after it. lua_tostring
                // gives null for a value that is neither text nor number, and a std::string must
                // not be assigned from null, hence the fallback to empty text.
                if (L && lua_gettop(L) >= 2) secondValue = lua_tostring(L, 2) ? lua_tostring(L, 2) : "";
            }));
    }
    std::vector<int> dispatched;
    F flowSeen = F::eNone;
    bool throwing = false;
    std::string secondValue;
};

}  // namespace

TEST_F(NetworkEvents, CodesOneToFiveStayInTheBridge) {
    tztest::TaggedLog log;
    // Outlives the script call below, since the listener writes to it by reference.
    std::vector<TzUI::ERefresh> refreshed;
    RefreshBroadcast::Listen(RefreshBroadcast::Listener::FromCallable([&](TzUI::ERefresh r) { refreshed.push_back(r); }));
    int created = 0;
    NetworkStatus::d_CreateCharacter() = NetworkStatus::delegate_Function::FromCallable([&] { ++created; });

    // The same two extra arguments go with all five codes, though the login failure is the one
    // whose log line shows them. 65537 is 65536 + 1, so its low 16 bits are 1, which is the
    // nIsEnCrypt value expected further down.
    ASSERT_EQ(RunLua("for code = 1, 5 do lua_SetNetworkFlow(code, 5, 65537) end"), "");
    EXPECT_TRUE(dispatched.empty());
    EXPECT_EQ(refreshed, (std::vector<TzUI::ERefresh>{TzUI::ERefresh::eER_Check_Name}));
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(log.Has("[C_#_LOG] <color=magenta> UpdateNetFlow : eCheckName </color>\n"));
    EXPECT_TRUE(log.Has("UpdateNetFlow : eLoginToRequestAccount"));
    EXPECT_TRUE(log.Has("UpdateNetFlow : eDiskCannotWriteOrRead"));
    EXPECT_TRUE(log.Has("UpdateNetFlow : eLoginFail"));
    EXPECT_TRUE(log.Has("[C_#_LOG] OnServerLoginFail! ErrorCode:5 nIsEnCrypt:1\n"));  // shown as 16 bits
    EXPECT_TRUE(log.Has("UpdateNetFlow : eInputNameTooShort"));
    // The bridge leaves no flow code behind after handling these itself.
    EXPECT_EQ(NetworkStatus::m_eFlow(), F::eNone);
}

// d_CreateCharacter has no listener here, so the call must get through an empty delegate without
// an error reaching the script.
TEST_F(NetworkEvents, CodeTwoWithoutAListenerOnlyLogs) {
    tztest::TaggedLog log;
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(2)"), "");
    EXPECT_TRUE(log.Has("UpdateNetFlow : eLoginToRequestAccount"));
    EXPECT_TRUE(dispatched.empty());
}

TEST_F(NetworkEvents, OtherCodesGoToTheDispatcherWithTheirData) {
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(6, 'six') lua_SetNetworkFlow(88) lua_SetNetworkFlow(89)"), "");
    EXPECT_EQ(dispatched, (std::vector<int>{6, 88, 89}));
    // flowSeen is overwritten by each event, so it holds the last code sent, 89, which is the
    // value of eMax.
    EXPECT_EQ(flowSeen, F::eMax);  // the code being handled, while it is handled
    EXPECT_EQ(NetworkStatus::m_eFlow(), F::eNone);
    dispatched.clear();
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(6, 'data')"), "");
    EXPECT_EQ(secondValue, "data");
}

TEST_F(NetworkEvents, CodesOutOfRangeAreDropped) {
    tztest::TaggedLog log;
    // Covers a missing code, zero, a negative number, 90 as the first value above eMax, text that
    // is no number, and nil followed by a valid code. The last shows that a later argument is not
    // taken for the code.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow() lua_SetNetworkFlow(0) lua_SetNetworkFlow(-6) lua_SetNetworkFlow(90) "
                     "lua_SetNetworkFlow('x') lua_SetNetworkFlow(nil, 6)"),
              "");
    EXPECT_TRUE(dispatched.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(NetworkEvents, AWideNumberIsNotTakenForACode) {
    tztest::TaggedLog log;
    // 2^32 + 6 would be code 6 if only its low bits were kept.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(4294967302)"), "");
    EXPECT_TRUE(dispatched.empty());
    EXPECT_TRUE(log.Has("is not a 32-bit integer"));
    // A number given as text is accepted, so '6.9' becomes 6 and is dispatched, unlike 'x' in the
    // test above.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow('6.9')"), "");  // numeric text truncates
    EXPECT_EQ(dispatched, (std::vector<int>{6}));
}

TEST_F(NetworkEvents, AReceiverThatThrowsIsLoggedAndTheScriptGoesOn) {
    throwing = true;
    // The assignment stands in the same chunk, so it runs only if the exception was caught before
    // it could end the script.
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(7) after = true"), "");
    EXPECT_EQ(LuaGlobal("after"), "true");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Exception, "lua_SetNetworkFlow(7): receiver broke"));
    EXPECT_EQ(NetworkStatus::m_eFlow(), F::eNone);
}

TEST_F(NetworkEvents, AScriptErrorOfARequestSentDuringAnEventIsLoggedWithItsTraceback) {
    ASSERT_EQ(RunLua("function Fail() local function inner() error('request failed') end inner() end"), "");
    // This second listener runs beside the fixture's own and calls back into Lua while
    // lua_SetNetworkFlow is still on the call stack. The error therefore passes through two
    // layers, and the log prefix names both: the flow code first, then the function.
    NetworkStatus::d_UpdateNetworkData().Append(NetworkStatus::delegate_Function_UpdateNetworkData::FromCallable(
        [](F, lua_State*) { NativeBridge::CallLuaScript("Fail", {}); }));
    ASSERT_EQ(RunLua("lua_SetNetworkFlow(9) after = true"), "");
    EXPECT_EQ(LuaGlobal("after"), "true");
    // The checks inside the loop would pass unnoticed if no entry matched, so the flag makes a
    // missing log line fail the test.
    bool logged = false;
    for (const auto& e : engine::Log::Captured())
        if (e.type == LogType::Exception && e.text.find("lua_SetNetworkFlow(9): Fail: ") != std::string::npos) {
            logged = true;
            EXPECT_NE(e.text.find("request failed"), std::string::npos) << e.text;
            EXPECT_NE(e.text.find("stack traceback:"), std::string::npos) << e.text;
            EXPECT_NE(e.text.find("in function 'inner'"), std::string::npos) << e.text;
        }
    EXPECT_TRUE(logged);
}

TEST_F(NetworkEvents, ConnectionStatesAreRecorded) {
    EXPECT_EQ(NetworkStatus::m_eStatus(), NetworkStatus::ENetStatus::eNone);
    ASSERT_EQ(RunLua("lua_SetNetworkState(8)"), "");
    EXPECT_EQ(NetworkStatus::m_eStatus(), NetworkStatus::ENetStatus::eOnWorldDisconnected);
    // A call without a state keeps the recorded one instead of setting it back to eNone.
    ASSERT_EQ(RunLua("lua_SetNetworkState()"), "");
    EXPECT_EQ(NetworkStatus::m_eStatus(), NetworkStatus::ENetStatus::eOnWorldDisconnected);
}

TEST_F(NetworkEvents, HintsAndThePlatformIdReachTheirScreens) {
    std::vector<std::string> hints;
    tztest::WireStandIn<tztest::HintPopupStandIn>().callHintUI = [&](const std::string& text) {
        // Stored before the throw, which is why "boom" appears in the expected list although its
        // handler fails.
        hints.push_back(text);
        if (text == "boom") throw std::runtime_error("hint broke");
    };
    LoadSampleTables();
    ASSERT_EQ(RunLua("lua_MessageDialog('SelectServer:1:2') lua_MessageDialogTextIndex(3) lua_MessageDialogTextIndex(123456) "
                     "lua_MessageDialog('boom') lua_MessageDialog() luaSetClientPlatformID(3) after = true"),
              "");
    // Five dialog calls give four hints. Index 3 is looked up in the sample tables, the unknown
    // index 123456 gives empty text, and the call without an argument shows nothing.
    EXPECT_EQ(hints, (std::vector<std::string>{"SelectServer:1:2", "{0}%", "", "boom"}));
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Exception, "lua_MessageDialog: hint broke"));
    EXPECT_EQ(static_cast<int>(DB::instance()->ItemmellDB()->PlatformID), 3);  // the item mall's purchase platform
    EXPECT_EQ(LuaGlobal("after"), "true");
}

TEST_F(NetworkEvents, HandshakeReportsReachEveryListenerInOrder) {
    std::vector<std::string> heard;
    NativeBridge::handshakeStatecb().Append(
        INativeCallback::HandShakeStateCallBack::FromCallable([&](int s) { heard.push_back("a" + std::to_string(s)); }));
    NativeBridge::handshakeStatecb().Append(
        INativeCallback::HandShakeStateCallBack::FromCallable([&](int s) { heard.push_back("b" + std::to_string(s)); }));
    NativeBridge::NetProcessing(0);
    EXPECT_EQ(NativeBridge::handshakeState(), EProcessStatus::eBusy);
    NativeBridge::NetProcessing(1);
    EXPECT_EQ(NativeBridge::handshakeState(), EProcessStatus::eIdle);
    // Both listeners hear report 0 before either hears report 1, and each report goes round in the
    // order of appending.
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
}

TEST_F(NetworkEvents, TheHostsErrorLinesAreLoggedAndItsOtherLinesDropped) {
    tztest::TaggedLog log;
    NativeBridge::RegisterCppCallback();
    native::HostLog(native::kHostLogLine, "ordinary line");
    native::HostLog(native::kHostLogError, "handler failed");
    // ASSERT rather than EXPECT, because the next line indexes the list and must not run when it
    // is empty.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, "[C_#_ERR] script host: handler failed\n");
}
