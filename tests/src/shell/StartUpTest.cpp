// The start-up on the sample content, frame by frame: the redirect and setup
// files over loopback HTTP, the full patch into the bundle cache, the loaders,
// the tables, the scripts from the "luasrc" bundle and the scene "Login".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/SetupText.h"
#include "battle/engine/NoviceTechBattleFlag.h"
#include "core/DataRepository.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/LockManager.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/Resources.h"
#include "engine/gui/GUI.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Text.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/InternetChecker.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/ReconnectWorld.h"
#include "platform/sdk/CvCrashHandlePlugin.h"
#include "platform/sdk/CvSDKCallBack.h"
#include "shell/AssetBundlePatch.h"
#include "shell/ClientWiring.h"
#include "shell/GeneralExe.h"
#include "shell/StartGame.h"
#include "shell/mainentry.h"
#include "src/net/BridgeTestSupport.h"
#include "support/PackedLoader.h"
#include "support/PatchServer.h"
#include "support/TempDir.h"
#include "ui/framework/HintUI.h"
#include "ui/framework/LoadingUI.h"

namespace fs = std::filesystem;
using native::SdkDevice;

namespace {

const std::string kResources = TZ_SOURCE_DIR "/content/sample/resources";

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The client as it starts: its built-in resources and scenes, its component
// types, a bundle server on loopback HTTP serving a copy of the packed sample
// with the redirect file and the setup file.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(m_Dir.File("data"));
        fs::copy(tztest::SamplePatch(), m_Dir.File("patch"), fs::copy_options::recursive);
        ASSERT_TRUE(m_Server.Start(m_Dir.File("patch")));
        Write(m_Dir.File("patch/patch/zn_hk.txt"), "QM_558=" + m_Server.BaseUrl() + "\n");
        SetSetup("review=0\nandroid_version=6\nlogin=127.0.0.1\nport=7101\n");
        SetupText::SetREDIRECT_DEF_ADDRESS(m_Server.BaseUrl() + "patch/zn_hk.txt");
        engine::Resources::SetRoot(kResources);
        engine::SceneManager::SetContentFolder(kResources + "/Scenes");
        engine::WebRequest::SetCompleteWithinFrame(true);
        ClientWiring::RegisterComponents();
        SdkDevice::PowerOn();
        // The device has played the opening battle (its own test below).
        engine::Prefs::SetInt("FirstFightTech", 1);
    }
    void TearDown() override {
        NativeBridge::LuaClose();
        m_Server.Stop();
    }
    void SetSetup(const std::string& text) { Write(m_Dir.File("patch/Android/setup.txt"), text); }

    StartGame* Start() {
        engine::SceneManager::LoadScene("Start");
        engine::App::Step(kFrame);
        engine::Ref<engine::SceneObject> main = engine::SceneObject::FindByName("MainObj");
        return main ? main->GetComponent<StartGame>().get() : nullptr;
    }
    // Steps frames until the predicate holds (at most `frames`), noting each
    // stage the start-up passes.
    bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine::App::Step(kFrame);
            if (m_StartGame && (m_Stages.empty() || m_Stages.back() != m_StartGame->Stage()))
                m_Stages.push_back(m_StartGame->Stage());
        }
        return done();
    }
    static bool LoginLoaded() { return engine::SceneManager::GetActiveScene().name() == "Login"; }

    static constexpr float kFrame = 1.0f / 30.0f;
    tztest::TempDir m_Dir;
    PatchServer m_Server;
    engine::Ref<StartGame> m_StartGame;
    std::vector<int> m_Stages;
};

// A start-up object whose routine does not run: the scripts' hand-over
// reaches its StartGame.
void HandOverTarget() {
    engine::Ref<engine::SceneObject> main = engine::SceneObject::Create(StartGame::kObjectName);
    main->AddComponent<StartGame>()->SetEnabled(false);
}

}  // namespace

TEST_F(StartUp, TheThirteenStagesRunInOrderAndTheLoginSceneLoads) {
    m_StartGame = Start();
    ASSERT_TRUE(m_StartGame);
    ASSERT_TRUE(StepUntil([&] { return LoginLoaded() && m_StartGame && m_StartGame->Stage() == 14; }));

    // Every stage was passed, in order (a stage may pass within one frame).
    ASSERT_FALSE(m_Stages.empty());
    for (size_t i = 1; i < m_Stages.size(); ++i) EXPECT_LT(m_Stages[i - 1], m_Stages[i]);
    EXPECT_EQ(m_Stages.back(), 14);
    EXPECT_FALSE(engine::Log::Enabled()) << "the first stage turns the engine's output off";

    // The start-up object carries the long-lived components; the patch is gone.
    engine::SceneObject* main = m_StartGame->gameObject();
    EXPECT_TRUE(main->IsKept());
    EXPECT_TRUE(main->GetComponent<GlobalPlayerSetting>());
    EXPECT_TRUE(main->GetComponent<CvCrashHandlePlugin>());
    EXPECT_TRUE(main->GetComponent<CvSDKCallBack>());
    EXPECT_TRUE(main->GetComponent<AssetBundles::AssetBundleManager>());
    EXPECT_TRUE(main->GetComponent<mainentry>());
    EXPECT_TRUE(main->GetComponent<GeneralExe>());
    EXPECT_TRUE(main->GetComponent<LockManager>());
    EXPECT_TRUE(main->GetComponent<ReconnectWorld>());
    EXPECT_TRUE(main->GetComponent<InternetChecker>());
    EXPECT_FALSE(main->GetComponent<AssetBundles::AssetBundlePatch>());
    EXPECT_TRUE(QueryDB::IsValid());
    EXPECT_TRUE(engine::SceneObject::FindByName("AudioMgr"));
    EXPECT_TRUE(engine::SceneObject::FindByName("UIManager"));
    // The system hint, made from the built-in template below the start-up object, hidden.
    ASSERT_NE(TzUI::HintUI::main(), nullptr);
    EXPECT_EQ(TzUI::HintUI::main()->transform()->parent(), main->transform());
    EXPECT_FALSE(TzUI::HintUI::IsVisible());
    EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kNeverSleep);

    // The redirect named the bundle server, the setup file the login server.
    EXPECT_EQ(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH(), m_Server.BaseUrl());
    EXPECT_EQ(engine::Prefs::GetString("FastIP"), "127.0.0.1");
    EXPECT_EQ(engine::Prefs::GetString("LoginPort"), "7101");
    EXPECT_EQ(engine::Prefs::GetInt("BundleVersion"), 180417);
    // The scripts came from the "luasrc" bundle and were handed the login server.
    ASSERT_NE(NativeBridge::luaState(), nullptr);
    EXPECT_EQ(tztest::LuaGlobal("UserInfo.LoginServerIP"), "127.0.0.1");
    EXPECT_EQ(tztest::LuaGlobal("UserInfo.LoginServerPort"), "7101");
    EXPECT_GT(m_Server.Hits("/Android/lua/luasrc"), 0);

    // The SDK saw the first view, the patch start and end, event 201 and the
    // patched first view, in that order.
    std::vector<std::string> sdk;
    for (const auto& c : SdkDevice::Calls())
        if (c.entry == "Native_FirstView" || c.entry == "Native_FirstViewPatched" ||
            c.entry == "Native_EventLog_patch_start" || c.entry == "Native_EventLog_patch_end" ||
            (c.entry == "Native_EventLog" && c.args[0] == std::optional<std::string>("201")))
            sdk.push_back(c.entry);
    EXPECT_EQ(sdk, (std::vector<std::string>{"Native_FirstView", "Native_EventLog_patch_start",
                                             "Native_EventLog_patch_end", "Native_EventLog",
                                             "Native_FirstViewPatched"}));
    const auto end = SdkDevice::CallsOf("Native_EventLog_patch_end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NE(end[0].args[1], std::optional<std::string>("0")) << "a fresh cache downloads the bundles";
}

TEST_F(StartUp, ASecondStartFindsEveryBundleInTheCache) {
    m_StartGame = Start();
    ASSERT_TRUE(StepUntil([&] { return LoginLoaded(); }));
    NativeBridge::LuaClose();
    const std::string data = m_Dir.File("data");
    engine::Prefs::Save();
    engine::App::ResetWorld();
    engine::Paths::SetPersistentDataPath(data);
    SetupText::SetREDIRECT_DEF_ADDRESS(m_Server.BaseUrl() + "patch/zn_hk.txt");
    engine::Resources::SetRoot(kResources);
    engine::SceneManager::SetContentFolder(kResources + "/Scenes");
    engine::WebRequest::SetCompleteWithinFrame(true);
    SdkDevice::PowerOn();
    m_StartGame = Start();
    ASSERT_TRUE(StepUntil([&] { return LoginLoaded(); }));
    const auto end = SdkDevice::CallsOf("Native_EventLog_patch_end");
    ASSERT_EQ(end.size(), 1u);
    // Only the character element bundles are queued again (they pass the
    // cached download, which takes them from the cache).
    const int queued = std::stoi(end[0].args[1].value_or("0"));
    EXPECT_GT(queued, 0);
    EXPECT_LT(queued, 40);
}

TEST_F(StartUp, TheVersionLineAndThePermissionWait) {
    SdkDevice::SetPermissionAnswer(std::nullopt);
    m_StartGame = Start();
    ASSERT_TRUE(m_StartGame);
    engine::App::StepFrames(30, kFrame);
    EXPECT_EQ(m_StartGame->Stage(), 1) << "without the permission answer the start-up waits";
    engine::SceneObject::SendMessageTo("CvPermissionPlugin", "RecvMsg", "ok");
    ASSERT_TRUE(StepUntil([&] { return m_StartGame->Stage() >= 5; }, 300));
    engine::Ref<engine::Transform> version = engine::SceneObject::FindByName("UI_Login")->transform()->Find("versoin");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->gameObject()->GetComponent<engine::Text>()->text(), "HK Version:180417 Bundle:180417");
}

TEST_F(StartUp, ARequiredUpdateHoldsTheStartUpAtTheSetupFile) {
    SetSetup("android_version=7\nandroid_update_url=https://store.example/app?id=tz # the store\n");
    m_StartGame = Start();
    // The player closes the hint twice: the store address opens each time.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(StepUntil([] { return TzUI::HintUI::IsVisible(); }, 600));
        EXPECT_EQ(TzUI::HintUI::main()->content(), "有新的遊戲版本!\n請到<遊戲商店>進行更新!");
        TzUI::HintUI::main()->OnConfirm();
        engine::App::StepFrames(3, kFrame);
    }
    EXPECT_EQ(m_StartGame->Stage(), 5);
    EXPECT_EQ(engine::Application::OpenedURLs().front(), "https://store.example/app?id=tz");
    EXPECT_GT(engine::Application::OpenedURLs().size(), 1u) << "the update is offered again and again";
}

TEST_F(StartUp, AClientVersionNewerThanTheAppIsShownThenTheClientQuits) {
    // The patch's client version text names a newer client and an older bundle.
    Write(m_Dir.File("clientversion.txt"), "CLIENT_VERSION=180418\nBUNDLE_VERSION=180400\n");
    tztest::PackSpec spec;
    spec.clientVersion = m_Dir.File("clientversion.txt");
    tztest::PackPatch(spec, m_Dir.File("patch"));
    Write(m_Dir.File("patch/patch/zn_hk.txt"), "QM_558=" + m_Server.BaseUrl() + "\n");
    SetSetup("review=0\nandroid_version=6\n");
    m_StartGame = Start();
    ASSERT_TRUE(StepUntil([] { return TzUI::HintUI::IsVisible(); }));
    EXPECT_EQ(m_StartGame->Stage(), 8);
    EXPECT_EQ(TzUI::HintUI::main()->title(), "Error Message");
    EXPECT_EQ(TzUI::HintUI::main()->content(),
              "客戶端版本不符!\nVersion:<B>C180418_R180400\n Client Version:C180417_R180417</B>");
    engine::App::StepFrames(10, kFrame);
    EXPECT_FALSE(engine::App::IsQuitRequested()) << "the message stays until the player closes it";
    EXPECT_FALSE(engine::Prefs::HasKey("BundleVersion"));
    TzUI::HintUI::main()->OnConfirm();
    engine::App::StepFrames(3, kFrame);
    EXPECT_TRUE(engine::App::IsQuitRequested());
    EXPECT_EQ(engine::Prefs::GetInt("BundleVersion"), 180400) << "the text's bundle version is stored all the same";
}

TEST_F(StartUp, TheCleanCacheDialogAfterEightTapsOnTheLogo) {
    engine::Ref<engine::SceneObject> host = engine::SceneObject::Create("MainObj");
    engine::Ref<AssetBundles::AssetBundlePatch> patch = host->AddComponent<AssetBundles::AssetBundlePatch>();
    patch->LoadUIResource();
    EXPECT_EQ(patch->GetText(4), "Clean the bundle cache");
    for (int i = 0; i < 7; ++i) patch->EnableCleanCache();
    EXPECT_FALSE(patch->m_showCleanCacheDialog);
    patch->EnableCleanCache();
    EXPECT_TRUE(patch->m_showCleanCacheDialog);
    patch->EnableCleanCache();  // a ninth tap changes nothing
    engine::App::Step(kFrame);
    // "Yes" in the dialog's next GUI pass.
    const engine::GUI::DrawnControl* yes = nullptr;
    for (const auto& control : engine::GUI::LastPass())
        if (control.text == "Yes") yes = &control;
    ASSERT_NE(yes, nullptr);
    engine::GUI::Click({yes->rect.x + 1.0f, yes->rect.y + 1.0f});
    engine::App::Step(kFrame);
    EXPECT_FALSE(patch->m_showCleanCacheDialog);
    EXPECT_EQ(engine::Prefs::GetInt("CleanBundleCache"), 1);
}

TEST_F(StartUp, TheLoginServerComesFromTheRedirectThePreferencesOrTheScripts) {
    struct Case {
        const char* name;
        std::optional<std::string> login;  // the setup's (or deep link's) login and port
        std::string fastIP;                 // the stored preferences
        std::string expectedIP;
        std::string expectedPort;
    };
    const Case cases[] = {
        {"redirect", std::string("10.1.1.1"), "10.9.9.9", "10.1.1.1", "7300"},
        {"preferences", std::nullopt, "10.9.9.9", "10.9.9.9", "7400"},
        {"scripts", std::nullopt, "", "127.0.0.1", "7101"},
    };
    for (const Case& c : cases) {
        engine::App::ResetWorld();
        engine::Paths::SetPersistentDataPath(m_Dir.File(std::string("data-") + c.name));
        engine::SceneManager::SetContentFolder(kResources + "/Scenes");
        engine::Resources::SetRoot(kResources);
        HandOverTarget();
        if (c.login) {
            SetupText::Instance()->login = *c.login;
            SetupText::Instance()->port = "7300";
        }
        if (!c.fastIP.empty()) {
            engine::Prefs::SetString("FastIP", c.fastIP);
            engine::Prefs::SetString("LoginPort", "7400");
        }
        engine::Prefs::SetString("char_id", "1001");  // not a first login
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::SampleScripts());  // hands over to InitNetworkComplete
        EXPECT_EQ(engine::Prefs::GetString("FastIP"), c.expectedIP) << c.name;
        EXPECT_EQ(engine::Prefs::GetString("LoginPort"), c.expectedPort) << c.name;
        EXPECT_EQ(tztest::LuaGlobal("UserInfo.LoginServerIP"), c.expectedIP) << c.name;
        engine::App::Step(kFrame);
        EXPECT_TRUE(LoginLoaded()) << c.name;
        NativeBridge::LuaClose();
    }
}

TEST_F(StartUp, AFirstLoginGoesToTheOpeningBattleOrWithoutItsSceneToTheLogin) {
    // A fresh device: no character, no opening battle played.
    engine::Prefs::DeleteKey("FirstFightTech");
    HandOverTarget();
    GlobalPlayerSetting::instance()->SetAutoBattle(true);
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    loader->OnScriptsLoaded(tztest::SampleScripts());
    engine::App::Step(kFrame);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FakeBattle");
    EXPECT_TRUE(DataRepository::ContainsKey(EDataRespositoryKey::eDRT_NoviceTechBattle));
    // The opening battle's flag is bound.
    ASSERT_NE(TzTurnBattle::NoviceTechBattleFlag::Bound(), nullptr);
    EXPECT_FALSE(GlobalPlayerSetting::instance()->AutoBattle());
    NativeBridge::LuaClose();

    // A client whose built-in scenes lack it goes to the login instead.
    engine::App::ResetWorld();
    engine::Log::SetCapture(true);
    engine::Paths::SetPersistentDataPath(m_Dir.File("data-without"));
    fs::create_directories(m_Dir.File("scenes"));
    for (const char* scene : {"Start.json", "Login.json"})
        fs::copy_file(kResources + "/Scenes/" + scene, m_Dir.File(std::string("scenes/") + scene));
    engine::SceneManager::SetContentFolder(m_Dir.File("scenes"));
    engine::Resources::SetRoot(kResources);
    HandOverTarget();
    auto again = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    again->OnScriptsLoaded(tztest::SampleScripts());
    engine::App::Step(kFrame);
    EXPECT_TRUE(LoginLoaded());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "\"FakeBattle\" is missing"));
    EXPECT_TRUE(DataRepository::ContainsKey(EDataRespositoryKey::eDRT_NoviceTechBattle));
}
