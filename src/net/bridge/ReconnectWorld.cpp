/*
 * Runs the reconnect as a small state machine held in two flags: m_Active lets Update step the
 * timed series, and m_CheckDone is false from the moment the give-up question opens until it is
 * settled. Show and DoReTry start a series, OnReTry counts its steps, and AskRetryOrLogin ends it
 * with a box whose answers lead back to Show or on to ReturnLogin. Both ways out pass through
 * CheckClientVersion, which suspends for good when the data version differs. The instance and the
 * handshake subscription sit in one resettable state, because the static entry points have no
 * object to work on.
 */
#include "net/bridge/ReconnectWorld.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "assets/DBGenerator.h"
#include "assets/ILoadAdapter.h"
#include "assets/IWaitIndicator.h"
#include "assets/ResourceLoader.h"
#include "assets/SetupText.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "core/UtilText.h"
#include "data/tables/UtilTableText.h"
#include "engine/App.h"
#include "engine/GC.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "net/bridge/IControlScreens.h"
#include "net/bridge/IEventDispatcher.h"
#include "net/bridge/IGameAudio.h"
#include "net/bridge/ISceneFlow.h"
#include "net/bridge/ITutorialSteps.h"
#include "net/bridge/InternetChecker.h"
#include "net/bridge/NativeBridge.h"

namespace {

struct ReconnectState {
    engine::Ref<ReconnectWorld> instance;
    // This component's subscription to the handshake reports, while one exists.
    INativeCallback::HandShakeStateCallBack HandShakeStateCB;
};

ReconnectState& State() { return Resettable<ReconnectState>::Get(); }

// WindowCheck's window types.
constexpr int eWT_None = 0;
constexpr int eWT_ReLogin = 19;

IControlScreens& Screens() { return Service<IControlScreens>::Get(); }
IWaitIndicator& WaitIndicator() { return Service<IWaitIndicator>::Get(); }

// A script error is logged and swallowed here, so the caller's remaining steps still run:
// ReturnLogin goes on closing the screens even when "CloseAllConnect" fails. Exceptions of other
// types pass through.
void CallScript(const char* name) {
    try {
        NativeBridge::CallLuaScript(name, {});
    } catch (const LuaScriptException& e) {
        engine::Log::Error(std::string("ReconnectWorld: ") + name + " failed: " + e.what());
    }
}

std::string Title() { return Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle); }

// The text the version request ended with; empty when it gave none.
std::string VersionText(const std::any& fetched) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, so both cases come out as empty text.
    const std::string* text = std::any_cast<std::string>(&fetched);
    return text != nullptr ? *text : std::string();
}

}  // namespace

ReconnectWorld::ReconnectWorld() = default;
ReconnectWorld::~ReconnectWorld() = default;

ReconnectWorld* ReconnectWorld::Instance() { return State().instance.get(); }

bool ReconnectWorld::HandShakeSubscribed() { return static_cast<bool>(State().HandShakeStateCB); }

void ReconnectWorld::Awake() {
    State().instance = engine::Ref<ReconnectWorld>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    m_Active = false;
    m_RetryTimes = 0;
    m_CheckDone = true;
}

void ReconnectWorld::OnDestroy() {
    ReconnectState& s = State();
    // If a later component has woken and taken over the instance, destroying the earlier one must
    // leave the shared instance and subscription alone.
    if (s.instance.get() != this) return;
    s.instance = engine::Ref<ReconnectWorld>();
    if (s.HandShakeStateCB) {
        NativeBridge::handshakeStatecb().RemoveLast(s.HandShakeStateCB);
        s.HandShakeStateCB = {};
    }
}

void ReconnectWorld::ShowOverlay(bool show) {
    if (m_WIFI_UI) m_WIFI_UI->SetActive(show);
}

void ReconnectWorld::Show(bool bShow) {
    engine::Log::Info("ReconnectWorld.Show");
    ReconnectWorld* self = Instance();
    if (self == nullptr) return;
    if (bShow) {
        if (self->m_Active) return;  // a series is already running
        if (!self->m_WIFI_UI) {
            engine::TemplatePtr overlay =
                engine::Resources::Load(kOverlayResource, engine::AssetKind::Template).As<const nlohmann::json>();
            if (overlay) {
                self->m_WIFI_UI = engine::ObjectTemplate::Instantiate(*overlay, self->transform());
                if (self->m_WIFI_UI) {
                    self->m_WIFI_UI->SetName(Util::EliminateCloneWord(self->m_WIFI_UI->name()));
                    self->m_WIFI_UI->SetActive(true);
                }
            } else {
                engine::Log::Error(std::string("ReconnectWorld: there is no connection overlay ") + kOverlayResource);
            }
        } else if (self->m_CheckDone) {
            // While the question waits the existing overlay stays hidden, and DoReTry below
            // returns without starting anything.
            self->ShowOverlay(true);
        }
        if (InternetChecker* checker = InternetChecker::Instance()) checker->StopCheck();
        self->DoReTry();
        return;
    }
    self->m_Active = false;
    self->ShowOverlay(false);
    if (NativeBridge::handshakeState() == EProcessStatus::eBusy) {
        WaitIndicator().ShowConnecting(true);
        ReconnectState& s = State();
        // Show(false) can come more than once during one handshake; this test keeps a single
        // subscription in the chain, matching the single removal later.
        if (!s.HandShakeStateCB) {
            s.HandShakeStateCB = INativeCallback::HandShakeStateCallBack(&ReconnectWorld::HandShakeStateCallBack);
            NativeBridge::handshakeStatecb().Append(s.HandShakeStateCB);
        }
    }
    engine::Log::Info("ReconnectWorld.Show Finish");
}

void ReconnectWorld::DoReTry() {
    if (!m_CheckDone) return;
    engine::Log::Info("ReconnectWorld.DoReTry");
    m_Active = true;
    m_CheckDone = true;
    m_RetryTimes = 0;
    // The clock starts now, so the first attempt comes a full interval later and not in the next
    // frame.
    m_LastTime = engine::Time::unscaledTime();
    CallScript("CloseAllConnect");
}

void ReconnectWorld::Update() {
    if (m_Active) OnReTry();
}

void ReconnectWorld::OnReTry() {
    const float now = engine::Time::unscaledTime();
    if (now - m_LastTime < TimeInterval) return;
    engine::Log::Info("ReconnectWorld.OnReTry");
    // Counting from the actual time, not from the planned one, keeps the full interval after a
    // slow frame: a step run at 8.3 s puts the next at 16.3 s or later.
    m_LastTime = now;
    WaitIndicator().StopWaitScreen();
    WaitIndicator().CloseWaitLoading();
    ++m_RetryTimes;
    // With MaxTimes 3, counts 1, 2 and 3 call the script and the fourth step asks the player.
    if (m_RetryTimes < MaxTimes + 1) {
        CallScript("TryReconnectWorld");
        return;
    }
    AskRetryOrLogin();
}

void ReconnectWorld::AskRetryOrLogin() {
    if (!m_CheckDone) return;  // the question waits already
    m_Active = false;
    m_CheckDone = false;
    ShowOverlay(false);
    // The box may outlive this component, so both answers test the reference before using it.
    engine::Ref<ReconnectWorld> self(this);
    Screens().ShowMessageBox(
        eWT_ReLogin, Title(), Util::GetTextIndex(ETextIndex::eTI_2979_Reconnect), true,
        [self] {
            if (self) self->CheckAndReTry(std::any());
        },
        [self] {
            if (self) self->ReLogin(std::any());
        });
}

void ReconnectWorld::CheckAndReTry(std::any carrier) {
    (void)carrier;
    StartRoutine(CheckAndReTryRoutine());
}

engine::Routine ReconnectWorld::CheckAndReTryRoutine() {
    co_await CheckClientVersion();
    // The flag must be raised before Show, since DoReTry refuses to start while it is false. It
    // stays false during the version check, which keeps other callers from starting a series
    // meanwhile.
    m_CheckDone = true;
    Show(true);
}

void ReconnectWorld::ReLogin(std::any carrier) {
    (void)carrier;
    m_CheckDone = true;
    ReturnLogin();
}

void ReconnectWorld::QuitApplication(std::any carrier) {
    (void)carrier;
    engine::Log::Warning("Application.Quit");
    engine::App::RequestQuit();
}

void ReconnectWorld::HandShakeStateCallBack(int parm) {
    if (parm != static_cast<int>(EProcessStatus::eIdle)) return;
    WaitIndicator().ShowConnecting(false);
    ReconnectState& s = State();
    if (s.HandShakeStateCB) {
        // The copy keeps the value that RemoveLast needs after the shared field is emptied.
        const INativeCallback::HandShakeStateCallBack subscription = s.HandShakeStateCB;
        s.HandShakeStateCB = {};
        NativeBridge::handshakeStatecb().RemoveLast(subscription);
    }
}

void ReconnectWorld::InternetCheckerCallBack(int parm) {
    (void)parm;
    engine::Log::Info("ReconnectWorld InternetChecker disconnect");
    Show(true);
}

engine::Routine ReconnectWorld::AskToFetchAgain() {
    // Not fetched (no network, no such asset): that says nothing about the
    // data version. Ask to try again; the player may also quit.
    engine::Log::Error("ReconnectWorld: the client version text could not be fetched");
    // The box's callback and the waiting routine share ownership of this flag, so it stays valid
    // whichever of them ends first.
    auto retry = std::make_shared<bool>(false);
    Screens().ShowMessageBox(
        eWT_None, Title(), kVersionUnreachableText, true, [retry] { *retry = true; },
        [] { QuitApplication(std::any()); });
    // A named awaiter: g++ 12 destroys a temporary one in the co_await twice,
    // and with it the captured pointer.
    engine::WaitUntil answered([retry] { return *retry; });
    co_await answered;
}

engine::Routine ReconnectWorld::CheckClientVersion() {
    std::string text;
    for (;;) {
        text = VersionText(co_await DBGenerator::RequestClientVersion());
        if (!text.empty()) break;
        co_await AskToFetchAgain();
    }
    int clientVersion = 0;
    int bundleVersion = 0;
    // A text that yields no versions ends the check without a comparison, and the caller goes on
    // as if nothing had changed.
    if (!SetupText::GetClientVersionString(text, clientVersion, bundleVersion)) co_return;
    // Only the bundle version decides. With no stored preference the comparison is against 0, so a
    // fetched 5 counts as changed.
    if (bundleVersion == engine::Prefs::GetInt(kBundleVersionKey, 0)) co_return;
    // The data has changed under the running client: only a restart helps.
    m_Active = false;
    CallScript("CloseAllConnect");
    co_await engine::WaitForSecondsRealtime(1.0f);
    Screens().ShowMessageBox(
        eWT_None, Title(), kDataUpdatedText, false, [] { QuitApplication(std::any()); },
        [] { QuitApplication(std::any()); });
    // Never resuming keeps the callers from their next steps: no new series starts and the login
    // scene is not loaded. After a return to login m_BackLogin also stays true.
    co_await engine::Forever{};
}

// The closing steps run on every call, even during a return already under way; only the routine at
// the end is limited to one.
void ReconnectWorld::ReturnLogin() {
    engine::Log::Info("ReconnectWorld.ReturnStart");
    m_Active = false;
    // No give-up question waits any more (a return may come while one is open).
    m_CheckDone = true;
    CallScript("CloseAllConnect");
    Service<ISceneFlow>::Get().DestroySceneController();
    Screens().DestroyAllUI();
    Service<IGameAudio>::Get().PlayLoginBgm();
    Service<ITutorialSteps>::Get().RemoveAll();
    ShowOverlay(false);
    if (m_BackLogin) {
        engine::Log::Info("ReconnectWorld: a return to login is already under way");
        return;
    }
    // Set before the routine starts, so that a call arriving while it is suspended finds the flag.
    m_BackLogin = true;
    StartRoutine(BackLogin());
}

engine::Routine ReconnectWorld::BackLogin() {
    Service<IEventDispatcher>::Get().BeginReturnToLogin();
    // Loads still running are waited for before anything is released. The adapter is fetched again
    // for the second wait, not kept across the suspensions, and a null one skips the wait.
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
    ResourceLoader::ReleaseUnUsed();
    co_await engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
    co_await CheckClientVersion();
    // Cleared just before the scene loads, so a later return can start its own routine.
    m_BackLogin = false;
    engine::SceneManager::LoadScene("Login");
}
