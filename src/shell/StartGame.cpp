/*
 * Brings the client up in one long routine, StartUp, whose steps run strictly in turn: permission,
 * settings, patch, bundles, tables, audio, tutorial, and last the feature locks and connection
 * checks. Later steps use what earlier ones put in place, and most components are added to this
 * same object, which survives scene changes. InitNetworkComplete is a separate entry point that
 * StartUp does not call: it settles the login address, creates the screen manager and loads the
 * first real scene. The static callbacks report setup, version and bundle trouble through the hint
 * box.
 */
#include "shell/StartGame.h"

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "assets/AudioGenerator.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "assets/SetupText.h"
#include "battle/engine/NoviceTechBattleFlag.h"
#include "core/DataRepository.h"
#include "core/LOG.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/LockManager.h"
#include "data/player/DB.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/Application.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "net/bridge/InternetChecker.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/ReconnectWorld.h"
#include "platform/sdk/CvCrashHandlePlugin.h"
#include "platform/sdk/CvPermissionPlugin.h"
#include "platform/sdk/CvSDKCall.h"
#include "platform/sdk/CvSDKCallBack.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/UtilSound.h"
#include "shell/AssetBundlePatch.h"
#include "shell/ClientWiring.h"
#include "shell/GeneralExe.h"
#include "shell/mainentry.h"
#include "ui/framework/HintUI.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WaitScreen.h"

extern "C" {
#include <lua.h>
}

namespace {

// The scripted opening battle: played once, on the very first login.
constexpr const char* kFakeBattleScene = "FakeBattle";
constexpr const char* kLoginScene = "Login";

// The built-in object template of that path, or null.
std::shared_ptr<const nlohmann::json> BuiltInTemplate(const std::string& path) {
    return engine::Resources::Load(path, engine::AssetKind::Template).As<const nlohmann::json>();
}

// The login background of the first scene (found while inactive too).
engine::Ref<engine::SceneObject> FindLoginBackground() {
    // The root objects are searched first because the background may be inactive; the lookup by
    // name is the fallback.
    for (engine::Ref<engine::SceneObject> root : engine::SceneManager::GetActiveScene().GetRootObjects())
        if (root && root->name() == "UI_Login") return root;
    return engine::SceneObject::FindByName("UI_Login");
}

// The mixers the audio manager's template names are built-in assets too.
void RegisterBuiltInMixer(const std::string& name) {
    // A mixer already registered under this name is kept, not replaced.
    if (engine::AudioMixer::Find(name)) return;
    std::shared_ptr<const nlohmann::json> stored = BuiltInTemplate(name);
    if (!stored) return;
    std::string error;
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::FromJson(*stored, error);
    if (mixer) engine::AudioMixer::Register(mixer);
    else engine::Log::Error("StartGame: the mixer " + name + " cannot be read: " + error);
}

}  // namespace

// Makes the method callable by its name, so the string has to match what the caller sends.
StartGame::StartGame() { RegisterMethod("OpenURLComplete", &StartGame::OpenURLComplete); }

SetupText* StartGame::m_setupText() { return SetupText::Instance(); }

// Done ahead of the routine that Start launches, so that its steps already find their providers.
void StartGame::Awake() { ClientWiring::WireProviders(); }

void StartGame::Start() { StartRoutine(StartUp()); }

// Takes the resource loader down with this object, so the object has to outlive scene changes;
// StartUp sees to that with DontDestroyOnLoad.
void StartGame::OnDestroy() { ResourceLoader::Destroy(); }

// m_Stage holds the number of the step in progress, so a start-up that hangs can be placed by its
// value.
engine::Routine StartGame::StartUp() {
    engine::SceneObject* self = gameObject();

    // 1. The permission answer.
    m_Stage = 1;
    engine::Log::SetEnabled(false);
    m_Permission = engine::SceneObject::Create("New Game Object");
    m_Permission->AddComponent<CvPermissionPlugin>();
    m_Permission->SetName(CvPermissionPlugin::kObjectName);
    engine::FramePacing::StepReady();
    // There is no time-out: nothing further starts until the permission plug-in reports OK.
    co_await engine::WaitUntil([] { return CvPermissionPlugin::IsOK(); });

    // 2. The player settings; the login background hidden.
    m_Stage = 2;
    self->AddComponent<GlobalPlayerSetting>();
    m_LoginBackground = FindLoginBackground();
    // Hidden while the resolution changes; step 4 shows it again and fills in the version line.
    if (m_LoginBackground) m_LoginBackground->SetActive(false);
    engine::FramePacing::StepReady();
    co_await engine::EndOfFrame{};

    // 3. The resolution.
    m_Stage = 3;
    TzUI::MainUI::ChangeResolution(true);
    engine::FramePacing::StepReady();
    co_await engine::EndOfFrame{};

    // 4. The version line, the plug-ins and the SDK, the wait screen, the deep link.
    m_Stage = 4;
    if (m_LoginBackground) m_LoginBackground->SetActive(true);
    ShowVersion();
    SpecialDeviceSetting();
    self->AddComponent<CvCrashHandlePlugin>();
    self->AddComponent<CvSDKCallBack>();
    if (SetupText::review() == 0) CvSDKCall::API_FirstView();
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
    // Without this the later scene load would destroy the object, and OnDestroy would take the
    // resource loader with it.
    engine::Object::DontDestroyOnLoad(self);
    // Stays up through patching and loading until StopWait in step 13.
    TzUI::WaitScreen::instance()->StartWait(true, 15.0f);
    TzUI::HintUI::Init(transform());
    // Both callbacks are set before the first setup step is awaited, so an error or a forced
    // update found there can already be shown.
    SetupText::OnErrorDelegate() = &StartGame::OnRedirectErrorCallback;
    SetupText::OnForceUpdateVersion() = &StartGame::OnForceUpdateVersion;
    co_await m_setupText()->RedirectWithURLSchema();

    // 5. The setup file.
    m_Stage = 5;
    co_await m_setupText()->ParserSetupText();

    // 6. The full patch (a pending cache clean first).
    m_Stage = 6;
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
    if (engine::Prefs::HasKey("CleanBundleCache")) {
        // The key is removed and saved before the cleaning starts, so one request leads to one
        // clean: an app stopped midway does not repeat it at the next start.
        engine::Prefs::DeleteKey("CleanBundleCache");
        engine::Prefs::Save();
        ResourceLoader::CleanBundleCache();
    }
    m_Patch = self->AddComponent<AssetBundles::AssetBundlePatch>();
    // The whole patch is awaited before the bundle manager exists, so no bundle is loaded through
    // it while files are still being replaced.
    co_await m_Patch->FullPatch();

    // 7. The bundle manager and the resource loader.
    m_Stage = 7;
    // The patch component has done its work; only the bundle manager and the loader are needed
    // from here.
    engine::Object::Destroy(m_Patch.get());
    CvSDKCall::API_EventLog(201, "", "");
    if (SetupText::review() == 0) CvSDKCall::API_FirstViewPatched();
    self->AddComponent<AssetBundles::AssetBundleManager>();
    ResourceLoader::Init(this);
    co_await ResourceLoader::AssetBundleReady(true);

    // 8. The client version.
    m_Stage = 8;
    AssetBundles::AssetBundleManager::d_LoadingRetry() = &StartGame::OnBundleRetryNotify;
    // Lowered again after the high priority used for patching.
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::BelowNormal);
    co_await m_setupText()->CheckClientVersion();

    // 9. The asset maps of every kind.
    m_Stage = 9;
    co_await ResourceLoader::LoadTable();

    // 10 and 11. The tables and the player data root, then the main entry.
    m_Stage = 10;
    // If the tables are already there they are not loaded a second time, and only the main entry
    // is added. m_Stage goes from 10 straight to 12 on this path.
    if (QueryDB::IsValid()) {
        self->AddComponent<mainentry>();
    } else {
        m_QueryDBObject = engine::SceneObject::Create("QueryDB");
        engine::Ref<QueryDB> tables = m_QueryDBObject->AddComponent<QueryDB>();
        // The tables are awaited before the player data root and the main entry are added, so both
        // start with the tables read.
        if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await tables->InitDB(*loader);
        m_Stage = 11;
        m_QueryDBObject->AddComponent<DB>();
        // Released only after InitDB has finished reading the table resources.
        ResourceLoader::ReleaseResources(LoadingType::Table);
        self->AddComponent<mainentry>();
    }
    std::shared_ptr<const nlohmann::json> audioTemplate = BuiltInTemplate("AudioMgr");
    engine::FramePacing::StepReady();
    co_await engine::NextFrame{};  // the template's load completes in the next frame

    // 12. The audio manager, the global event handler, the tutorial manager.
    m_Stage = 12;
    if (audioTemplate) {
        // Registered before the template is instantiated, since the template refers to the mixer
        // by name.
        RegisterBuiltInMixer("AudioMgrMixer");
        m_AudioMgr = engine::ObjectTemplate::Instantiate(*audioTemplate, nullptr, false);
    }
    if (m_AudioMgr) {
        m_AudioMgr->SetName("AudioMgr");
        engine::Object::DontDestroyOnLoad(m_AudioMgr.get());
        // The login music starts here only when the opening movie is marked as skipped in the
        // preferences.
        if (engine::Prefs::HasKey("SkipPlayOPMovie")) Util::PlayLoginBgm();
    }
    if (AudioMgr* audio = AudioMgr::getInstance()) {
        audio->m_FbxAnimationDependSound = AudioGenerator::FbxAnimationDependSound();
    } else {
        engine::Log::Error("StartGame: there is no audio manager (the built-in template \"AudioMgr\"); "
                           "the start-up goes on without sound");
    }
    // Added after the tables because its Start reads the lock hint time from the parameter table.
    self->AddComponent<GeneralExe>();
    // Awaited, so the tutorial manager has been created, if its template exists, before the locks
    // are added and the wait screen goes.
    co_await InitNoviceTech();

    // 13. The feature locks; the wait screen lifted; reconnect and reachability.
    m_Stage = 13;
    self->AddComponent<LockManager>();
    TzUI::WaitScreen::instance()->StopWait();
    self->AddComponent<ReconnectWorld>();
    self->AddComponent<InternetChecker>();
    m_Stage = 14;
}

// A scene without the background, the node or its text component just shows no version; the
// start-up goes on.
void StartGame::ShowVersion() {
    if (!m_LoginBackground) return;
    engine::Ref<engine::Transform> node = m_LoginBackground->transform()->Find("versoin");
    if (!node) return;
    if (engine::Ref<engine::Text> text = node->gameObject()->GetComponent<engine::Text>())
        text->SetText(engine::Format("{0} Version:{1} Bundle:{2}", REGION_TAG, SetupText::CLIENT_VERSION,
                                     SetupText::BUNDLE_VERSION));
}

void StartGame::SpecialDeviceSetting() {
    const std::string model = engine::Application::deviceModel();
    if (model.empty()) return;
    // The model string is split at spaces into maker and model; fewer than two parts, or another
    // maker, leaves the quality as it is. The listed models run at quality level 0.
    const std::vector<std::string> parts = engine::Split(model, ' ');
    if (parts.size() < 2 || parts[0] != "samsung") return;
    if (parts[1] == "SM-E700" || parts[1] == "SCH-I939") {
        engine::Application::SetQualityLevel(0, true);
        engine::Log::Info(engine::Format("SetQualityLevel to 0 ({0})", model));
    }
}

engine::Routine StartGame::InitNoviceTech() {
    std::shared_ptr<const nlohmann::json> prefab = BuiltInTemplate("NoviceTeachingManager");
    engine::FramePacing::StepReady();
    co_await engine::NextFrame{};
    // Without the template or the object made from it the routine ends quietly, and the tutorial
    // manager is simply absent; its users in GeneralExe test for null.
    if (!prefab) co_return;
    engine::Ref<engine::SceneObject> manager = engine::ObjectTemplate::Instantiate(*prefab, nullptr, false);
    if (!manager) co_return;
    engine::Object::DontDestroyOnLoad(manager.get());
    manager->SetName("NoviceTeachingMgr");
    manager->SetActive(true);
}

// Picks the login address in this order: a redirect from the setup, then the pair saved in the
// preferences, then the script's globals. The first two are passed on to the bridge; the globals
// already come from the script and are not sent back.
void StartGame::InitNetworkComplete() {
    std::string address = engine::Prefs::GetString("FastIP");
    std::string port = engine::Prefs::GetString("LoginPort");
    SetupText* setup = m_setupText();
    if (setup->IsRedirect()) {
        address = *setup->login;
        port = *setup->port;
    }
    lua_State* L = NativeBridge::luaState();
    // The stack height is remembered so that lua_settop below drops whatever was pushed, on either
    // path.
    const int top = L != nullptr ? lua_gettop(L) : 0;
    // Half a pair is not used: if either part is empty, both are taken from the script.
    if (address.empty() || port.empty()) {
        if (L != nullptr) {
            lua_getglobal(L, "LoginServerIP");
            const char* ip = lua_tostring(L, -1);
            // lua_tostring gives null for a missing global, and its pointer is only valid while
            // the value is on the stack, so the text is copied before the stack is reset.
            address = ip != nullptr ? ip : "";
            lua_getglobal(L, "LoginServerPort");
            const char* p = lua_tostring(L, -1);
            port = p != nullptr ? p : "";
        }
    } else {
        NativeBridge::RedirectConnectLoginIP(address, port);
    }
    // Whichever source won is saved, a redirect or the script's pair included, so the next call
    // finds it in the preferences and asks the script only if a part is empty.
    engine::Prefs::SetString("FastIP", address);
    engine::Prefs::SetString("LoginPort", port);
    if (L != nullptr) lua_settop(L, top);
    CvCrashHandlePlugin::LOG_Redirect(setup->redirect_tag.value_or(std::string()), SetupText::CLIENT_VERSION,
                                      SetupText::BUNDLE_VERSION, address, port,
                                      VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH());
    if (std::shared_ptr<const nlohmann::json> prefab = BuiltInTemplate("UI/UIManager")) {
        engine::Ref<engine::SceneObject> manager = engine::ObjectTemplate::Instantiate(*prefab, nullptr, false);
        if (manager) {
            manager->SetName("UIManager");
            engine::Object::DontDestroyOnLoad(manager.get());  // the screen manager lives for the run
            // The argument includes inactive children, so the event system is found even if the
            // template stores it switched off.
            if (engine::Ref<engine::EventSystem> events = manager->GetComponentInChildren<engine::EventSystem>(true))
                engine::EventSystem::SetCurrent(events.get());
        }
    } else {
        engine::Log::Error("StartGame: there is no built-in template \"UI/UIManager\"");
    }
    // The opening battle needs both keys to be absent; once either exists the login scene is
    // loaded directly.
    const bool firstLogin = !engine::Prefs::HasKey("char_id");
    if (firstLogin && !engine::Prefs::HasKey("FirstFightTech")) FakeBattleTech();
    else engine::SceneManager::LoadScene(kLoginScene);
}

void StartGame::FakeBattleTech() {
    // The marker is added only once, and automatic battle and path finding are switched off along
    // with it. A repeated call leaves all of this alone and goes on to the scene.
    if (!DataRepository::ContainsKey(EDataRespositoryKey::eDRT_NoviceTechBattle)) {
        if (GlobalPlayerSetting::IsValid()) {
            GlobalPlayerSetting::instance()->SetAutoBattle(false);
            GlobalPlayerSetting::instance()->SetAutoPathFind(false);
        }
        DataRepository::Add(EDataRespositoryKey::eDRT_NoviceTechBattle);
        DataRepository::BindData(EDataRespositoryKey::eDRT_NoviceTechBattle,
                                 std::make_shared<TzTurnBattle::NoviceTechBattleFlag>());
    }
    // The opening battle comes with the battle stage; a client without its
    // scene goes to the login instead of stopping here.
    if (!engine::SceneManager::CanLoad(kFakeBattleScene)) {
        engine::Log::Error("StartGame: the opening battle scene \"FakeBattle\" is missing; the login is loaded");
        engine::SceneManager::LoadScene(kLoginScene);
        return;
    }
    engine::SceneManager::LoadScene(kFakeBattleScene);
}

engine::Routine StartGame::OnRedirectErrorCallback(std::string errorMessage) {
    if (TzUI::HintUI* hint = TzUI::HintUI::main()) hint->DisplaySystemHitUI("Error Message", errorMessage);
    // Holds the caller that awaits this routine until the player has closed the box.
    co_await engine::WaitUntil([] { return !TzUI::HintUI::IsVisible(); });
}

engine::Routine StartGame::OnForceUpdateVersion(std::string update_url, std::string message) {
    // Never returns, so a caller awaiting it cannot go on with the old client: each closing of the
    // box opens the address, and then the box comes up again.
    for (;;) {
        engine::Log::Info(engine::Format("OnForceUpdateVersion open URL:{0}", update_url));
        if (TzUI::HintUI* hint = TzUI::HintUI::main()) hint->DisplaySystemHitUI("系統訊息", message);
        // Gives the box a frame to appear before its closing is waited for.
        co_await engine::NextFrame{};
        co_await engine::WaitUntil([] { return !TzUI::HintUI::IsVisible(); });
        engine::Application::OpenURL(update_url);
    }
}

// Only informs: unlike the two callbacks above it does not wait for the box to close.
void StartGame::OnBundleRetryNotify(const std::string& name, int retryCount) {
    if (TzUI::HintUI* hint = TzUI::HintUI::main())
        hint->DisplaySystemHitUI("Notify", engine::Format("Bundle {0}\n Retry Count {1}", name, retryCount));
}

void StartGame::OpenURLComplete(const std::string& url) {
    // An empty address or one without the client's own scheme is ignored, and the parameters
    // stored earlier stay in place.
    if (url.empty() || url.find(SetupText::URL_SCHEME) == std::string::npos) return;
    m_setupText()->m_urlSchemaParams = url;
    engine::Log::Info(engine::Format("OpenURLComplete:{0}", url));
}
