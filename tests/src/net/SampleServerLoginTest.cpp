#include <gtest/gtest.h>

#include <map>

#include "BridgeTestSupport.h"
#include "support/SampleServerProcess.h"
#include "support/ServiceStandIns.h"
#include "support/TempDir.h"
#include "data/local/CharacterManager.h"
#include "data/local/LockUIButton.h"
#include "data/player/CharData.h"
#include "data/player/SystemLockData.h"
#include "data/tables/ENoviceType.h"
#include "engine/AtomicFile.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/NetworkStatus.h"
#include "net/bridge/SendData.h"
#include "net/bridge/ServerManager.h"
#include "net/receive/ReceiveData.h"

using engine::LogType;
using S = NetworkStatus::ENetStatus;
using tztest::LuaGlobal;

namespace {

// The client's side of the login road against the sample server: the
// dispatcher and the bridge started the way the main entry starts them, the
// network pumped every frame.
class SampleLogin : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << error;
        receiver.Init();
        NetworkStatus::d_CreateCharacter() =
            NetworkStatus::delegate_Function::FromCallable([] { ReceiveData::ms_NeedCreateNewCharacter() = true; });
        NativeBridge::handshakeStatecb().Append(
            INativeCallback::HandShakeStateCallBack::FromCallable([this](int s) { handshakes.push_back(s); }));
        tztest::StartSampleScripts(server.LoginPort());
    }
    void TearDown() override {
        tztest::StopSampleScripts();
        server.Stop();
    }

    void Login(const std::string& account) {
        NativeBridge::UserInfoCvSDK(account, "token-" + account);
        NativeBridge::UILogin("CVLogin");
    }
    bool Logged(const std::string& needle) { return engine::Log::HasCaptured(LogType::Log, needle); }
    // Logs in afresh (the server may have started again on another port) and
    // enters world server 1: done once the character is in the world, or the
    // account turned out to have none.
    void EnterWorld(const std::string& account) {
        NativeBridge::RedirectConnectLoginIP("127.0.0.1", std::to_string(server.LoginPort()));
        ReceiveData::ms_SelectServer() = false;
        ReceiveData::ms_MigrationEnd() = false;
        ReceiveData::ms_NeedCreateNewCharacter() = false;
        Login(account);
        ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
        ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
        ASSERT_TRUE(
            pump.Until([] { return ReceiveData::ms_MigrationEnd() || ReceiveData::ms_NeedCreateNewCharacter(); }));
    }

    SampleServerProcess server;
    ReceiveData receiver;
    tztest::NetPump pump;
    std::vector<int> handshakes;
};

}  // namespace

TEST_F(SampleLogin, TheWorldServerListArrivesAndIsOrdered) {
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    EXPECT_EQ(NetworkStatus::m_eStatus(), S::eOnLoginConnected);
    EXPECT_EQ(handshakes, (std::vector<int>{0, 1}));

    ServerManager::GetServerListFormLua();
    const auto& list = ServerManager::GetServerList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].WorldServerName, "Cinder");  // no display order: first
    EXPECT_EQ(list[1].WorldServerName, "Borealis");
    EXPECT_EQ(list[2].WorldServerName, "Aurora");
    EXPECT_EQ(list[2].WorldServerID, 1);
    EXPECT_EQ(list[2].WorldServerOrder, 2);
    EXPECT_EQ(list[2].WorldServerIPStr, "127.0.0.1");
    EXPECT_EQ(list[2].WorldServerPort, server.WorldPort());
    EXPECT_EQ(list[2].WorldServerOnlineUser, 120);
}

TEST_F(SampleLogin, EnteringAWorldServerBringsTheCharacterSheet) {
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    EXPECT_EQ(NetworkStatus::m_eStatus(), S::eOnWorldConnected);
    EXPECT_EQ(native::SdkDevice::CallsOf("Native_IAP_OrderRetry").size(), 1u);  // the world connected (82)
    ASSERT_TRUE(CharacterManager::GetCharData());
    EXPECT_EQ(CharacterManager::GetCharData()->Name(), "Sampler");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.PlayerName"), "Sampler");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.PLayerID"), "1001");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.SModelModifier.FaceStyle"), "3");
    EXPECT_EQ(LuaGlobal("PlayerInfoData.SlayerMode"), "false");
    EXPECT_FALSE(ReceiveData::ms_NeedCreateNewCharacter());
}

TEST_F(SampleLogin, TheServerClosingTheWorldConnectionReachesTheScripts) {
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {2}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    ASSERT_TRUE(server.Command("kick world"));
    ASSERT_TRUE(pump.Until([] { return NetworkStatus::m_eStatus() == S::eOnWorldDisconnected; }));
    ASSERT_TRUE(pump.Until([this] { return Logged("ReconnectWorld.Show"); }));  // code 73

    // The scripts enter the same world server again with their ticket.
    ReceiveData::ms_MigrationEnd() = false;
    ASSERT_TRUE(NativeBridge::CallLuaScript("TryReconnectWorld", {}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    EXPECT_EQ(NetworkStatus::m_eStatus(), S::eOnWorldConnected);
}

TEST_F(SampleLogin, AServerStartedAgainOnItsTicketFileTakesTheClientBack) {
    tztest::TempDir dir;
    const std::string tickets = dir.Path() + "/tickets.json";
    server.Stop();
    std::string error;
    ASSERT_TRUE(server.Start({{"--ticket-file", tickets}}, &error)) << error;
    NativeBridge::RedirectConnectLoginIP("127.0.0.1", std::to_string(server.LoginPort()));
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));

    // Killed: the scripts see the world connection end; started again on the
    // same ports and tickets, the old ticket enters the world again.
    server.Kill();
    ASSERT_TRUE(pump.Until([] { return NetworkStatus::m_eStatus() == S::eOnWorldDisconnected; }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("TryReconnectWorld", {}));
    ASSERT_TRUE(pump.Until([] { return NetworkStatus::m_eStatus() == S::eOnWorldConnectionRefused; }));
    ASSERT_TRUE(server.Restart(&error)) << error;
    engine::Log::ClearCaptured();
    ReceiveData::ms_MigrationEnd() = false;
    ASSERT_TRUE(NativeBridge::CallLuaScript("TryReconnectWorld", {}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    EXPECT_TRUE(Logged("ReconnectWorld.Show"));  // code 73 with false
    EXPECT_EQ(NetworkStatus::m_eStatus(), S::eOnWorldConnected);

    // Without the file a server started again knows no ticket: the world
    // login fails and says so.
    auto& screens = tztest::WireStandIn<tztest::ControlScreensStandIn>();
    server.Stop();
    ASSERT_TRUE(server.Start(&error)) << error;
    ASSERT_TRUE(tztest::RunLua("NetSession.world.port = " + std::to_string(server.WorldPort())).empty());
    ASSERT_TRUE(NativeBridge::CallLuaScript("TryReconnectWorld", {}));
    ASSERT_TRUE(pump.Until([&] { return !screens.boxes.empty(); }));  // code 58, a failed world login

    // A broken ticket file stops the server at start.
    ASSERT_TRUE(engine::AtomicFile::Write(tickets, "{\"next\": 1}"));
    server.Stop();
    EXPECT_FALSE(server.Start({{"--ticket-file", tickets}, 0, true}, &error));
    EXPECT_EQ(server.ExitStatus(), 1);
    EXPECT_NE(server.Errors().find("is not a ticket file"), std::string::npos) << server.Errors();
}

// What a character does is kept beside the character file (its journal) and
// played again when the server starts on it: a name changed by request comes
// back, in order with the requests after it; a journal whose last line was
// cut short loses that line only, and a broken line stops the server at start.
TEST_F(SampleLogin, AServerStartedAgainOnItsCharacterFileKeepsWhatTheCharacterDid) {
    tztest::TempDir dir;
    const std::string characters = dir.Path() + "/characters.json";
    server.Stop();
    std::string error;
    ASSERT_TRUE(server.Start({{"--character-file", characters}}, &error)) << error;
    auto enter = [this] {
        EnterWorld("sample");
        ASSERT_TRUE(ReceiveData::ms_MigrationEnd());
    };
    enter();
    EXPECT_EQ(CharacterManager::GetCharData()->Name(), "Sampler");
    for (const char* name : {"Wanderer", "Keeper"}) {
        ASSERT_TRUE(NativeBridge::CallLuaScript("UIChangeCharacterName", {std::string(name)}));
        ASSERT_TRUE(pump.Until([name] { return CharacterManager::GetCharData()->Name() == name; }));
    }

    server.Stop();
    ASSERT_TRUE(server.Start({{"--character-file", characters}}, &error)) << error;
    enter();
    EXPECT_EQ(CharacterManager::GetCharData()->Name(), "Keeper");

    // The last line cut short: the requests before it still count.
    server.Stop();
    std::string journal;
    ASSERT_TRUE(engine::AtomicFile::ReadRegular(characters + ".journal", 1u << 20, journal));
    const std::size_t keeper = journal.rfind("4b6565706572");  // "Keeper" in the request's body
    ASSERT_NE(keeper, std::string::npos) << journal;
    ASSERT_TRUE(engine::AtomicFile::Write(characters + ".journal", journal.substr(0, keeper)));
    ASSERT_TRUE(server.Start({{"--character-file", characters}}, &error)) << error;
    enter();
    EXPECT_EQ(CharacterManager::GetCharData()->Name(), "Wanderer");

    server.Stop();
    ASSERT_TRUE(engine::AtomicFile::Write(characters + ".journal", "{\"nothing\": 1}\n" + journal));
    EXPECT_FALSE(server.Start({{"--character-file", characters}, 0, true}, &error));
    EXPECT_EQ(server.ExitStatus(), 1);
    EXPECT_NE(server.Errors().find("has a broken line 1"), std::string::npos) << server.Errors();
}

TEST_F(SampleLogin, ANewAccountHasToCreateItsCharacter) {
    Login("newcomer");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_NeedCreateNewCharacter(); }));
    EXPECT_EQ(CharacterManager::GetCharData()->ID(), 0);  // no character sheet came
}

// The hub's lock states of its guild button and its arena entry, by name.
std::map<std::string, bool> HubLocks() {
    std::map<std::string, bool> locks;
    for (const LockUIButton& b : CharacterManager::GetLockButton("ui_menu"))
        if (b.m_uiBtnName == "btn_guild" || b.m_uiBtnName == "enter_pvp/btn_pvp") locks[b.m_uiBtnName] = b.m_isLock;
    return locks;
}

// A new character enters with the features locked (equipment strengthening
// open from the start): no unlock comes.
TEST_F(SampleLogin, ANewCharacterEntersWithItsFeaturesLocked) {
    tztest::TaggedLog log;
    Login("newcomer");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_NeedCreateNewCharacter(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UICreateCharacter", {std::string("Novice"), 0, 1, 1, 1, 1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    ASSERT_EQ(CharacterManager::GetCharData()->Name(), "Novice");
    std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData();
    ASSERT_TRUE(locks);
    EXPECT_FALSE(log.Has("eUpdateSystemLock"));
    EXPECT_FALSE(locks->IsLock(ESystemType::eST_EquipStrenghten));
    EXPECT_TRUE(locks->IsLock(ESystemType::eST_Family));
    EXPECT_TRUE(locks->IsLock(ESystemType::eST_Colosseum));
    EXPECT_EQ(HubLocks(), (std::map<std::string, bool>{{"btn_guild", true}, {"enter_pvp/btn_pvp", true}}));
}

// A character that has cleared the first stage ("Sampler" has stage 1010)
// enters with every feature open, none of them announced: the hub's guild
// button and arena entry are usable.
TEST_F(SampleLogin, ACharacterThatClearedTheFirstStageEntersWithEveryFeatureOpen) {
    tztest::TaggedLog log;
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData();
    ASSERT_TRUE(locks);
    ASSERT_FALSE(locks->LockList().empty());
    for (const std::shared_ptr<SystemLockState>& state : locks->LockList())
        EXPECT_FALSE(state->m_isLock) << static_cast<int>(state->m_systemType);
    EXPECT_EQ(HubLocks(), (std::map<std::string, bool>{{"btn_guild", false}, {"enter_pvp/btn_pvp", false}}));
    EXPECT_TRUE(log.Has("UpdateNetFlow : eUpdateSystemLock </color> 2048"));
    EXPECT_TRUE(CharacterManager::instance()->CurrentUnlockSystemList().empty());  // nothing announced
}

// The first stage's first clear unlocks the hero level-up lesson: the
// result announces no lesson, and the next entry tells the lesson unlocked
// (not as newly unlocked), so with the first-map lesson seen the hub's world
// button opens the map instead of entering the first stage again.
TEST_F(SampleLogin, TheFirstStagesClearUnlocksTheLevelUpLessonToldAtTheNextEntry) {
    tztest::TempDir dir;
    const std::string characters = dir.Path() + "/characters.json";
    server.Stop();
    std::string error;
    ASSERT_TRUE(server.Start({{"--character-file", characters}}, &error)) << error;
    EnterWorld("climber");
    ASSERT_TRUE(ReceiveData::ms_NeedCreateNewCharacter());
    ASSERT_TRUE(NativeBridge::CallLuaScript("UICreateCharacter", {std::string("Climber"), 0, 1, 1, 1, 1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    EXPECT_FALSE(CharacterManager::IsNoviceUnlock(ENoviceType::eNT_HeroLvUp));

    SendData::luaEnterNode(1010, 0, 0, 0, 0, 0);
    ASSERT_TRUE(pump.Until([] { return CharacterManager::GetCharData()->GetNodeState(1010) != nullptr; }));
    SendData::luaExitNodeStatus(4001, {}, {}, nullptr, nullptr, 90, 5000);
    // The result's last event, the node left.
    ASSERT_TRUE(pump.Until([] { return LuaGlobal("NodeMgr.kNodeInfoList.UpdateType") == "1"; }));
    EXPECT_NE(CharacterManager::GetCharData()->GetNodeState(1010)->AchieveStars(), 0);
    EXPECT_FALSE(CharacterManager::IsNoviceUnlock(ENoviceType::eNT_HeroLvUp));
    EXPECT_TRUE(CharacterManager::instance()->CurrentUnlockNoviceList().empty());

    server.Stop();
    ASSERT_TRUE(server.Start({{"--character-file", characters}}, &error)) << error;
    EnterWorld("climber");
    ASSERT_TRUE(ReceiveData::ms_MigrationEnd());
    EXPECT_TRUE(CharacterManager::IsNoviceUnlock(ENoviceType::eNT_HeroLvUp));
    EXPECT_TRUE(CharacterManager::instance()->CurrentUnlockNoviceList().empty());  // not announced
}

TEST_F(SampleLogin, ADeletedAccountComesBackWithoutItsCharacter) {
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    NativeBridge::luaDeleteAccount();
    ASSERT_TRUE(pump.Until([] { return LuaGlobal("NetSession.accountDeleted") == "true"; }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_NeedCreateNewCharacter(); }));
}

TEST_F(SampleLogin, AScriptThatFailsOnAnEventIsLoggedAndTheClientGoesOn) {
    tztest::TaggedLog log;
    ASSERT_EQ(tztest::RunLua("netcore.sethandler(function(st, ev) if ev == 'connected' then "
                             "local reply = nil; return reply.field end end)"),
              "");
    Login("sample");
    ASSERT_TRUE(pump.Until([&] { return log.Has("network event handler failed"); }));
    EXPECT_TRUE(log.Has("[C_#_ERR] script host: network event handler failed: "));
    EXPECT_TRUE(log.Has("attempt to index local 'reply'"));
    EXPECT_TRUE(log.Has("stack traceback:"));
    // The next replies are handled the same way; nothing else breaks.
    ASSERT_TRUE(NativeBridge::CallLuaScript("InitialNetwork", {}));
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
}

TEST_F(SampleLogin, ARefusedLoginIsOnlyLogged) {
    tztest::TaggedLog log;
    auto& screens = tztest::WireStandIn<tztest::ControlScreensStandIn>();
    auto& wait = tztest::WireStandIn<tztest::WaitIndicatorStandIn>();
    int stopped = 0;
    wait.stopWaitScreen = [&] { ++stopped; };
    Login("banned");
    ASSERT_TRUE(pump.Until([&] { return log.Has("OnServerLoginFail! ErrorCode:5 nIsEnCrypt:0"); }));
    EXPECT_TRUE(log.Has("UpdateNetFlow : eLoginFail"));
    EXPECT_FALSE(ReceiveData::ms_SelectServer());
    // The event writes its two lines and nothing more: no box, the wait
    // screen left as it is.
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(screens.boxes.empty());
}

TEST_F(SampleLogin, ALoginServerThatIsDownIsAConnectionState) {
    server.Stop();
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return NetworkStatus::m_eStatus() == S::eOnLoginConnectionRefused; }));
}

TEST_F(SampleLogin, EventsAreDroppedWhileReturningToLogin) {
    engine::SceneManager::RegisterBuilder("Login", [](engine::Scene) {});
    // The return to login: connections closed, flags cleared, events dropped.
    ASSERT_TRUE(NativeBridge::CallLuaScript("CloseAllConnect", {}));
    ReceiveData::ms_ReconnectLogin() = true;
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return LuaGlobal("type(WorldServerList)") == "table"; }));
    EXPECT_FALSE(ReceiveData::ms_SelectServer());  // the list arrived and its event was dropped

    engine::SceneManager::LoadScene("Login");
    engine::App::Step(0.02f);
    Login("sample");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    EXPECT_FALSE(ReceiveData::ms_ReconnectLogin());
}
