/*
 * Runs the screens, kept as a stack with the newest last, and the windows, kept in a separate
 * list. A new screen goes through PushUI, which puts it on the stack and requests its assets, and
 * InitLoadedUI, which initialises it, hides the one below and closes the screens marked for
 * deletion. Closing goes through DestroyScreen, and ReSetNowUI then brings back the screen that is
 * on top. The static methods work on the object registered by Awake and do nothing, or return an
 * empty result, without one. Both lists hold references that can go empty when an object dies, so
 * Prune runs before code that relies on their entries.
 */
#include "ui/framework/MainUI.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/RefreshBroadcast.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/IBattleStage.h"
#include "data/player/CharData.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/Time.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/ScreenListObserver.h"

namespace TzUI {

namespace {

constexpr std::string_view kMenu = "ui_menu";
// How far a scene camera is moved out of view while the world is culled.
const engine::Vector3 kOutOfView{0.0f, -100000.0f, 0.0f};

// A registered scene camera with the position it had when registered. Culling and resuming both
// start from this stored position, so repeated switches do not add up.
struct Camera {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 position;
};

struct ManagerState {
    engine::Ref<MainUI> main;
    bool terrainCulled = false;
    std::vector<Camera> cameras;
    std::function<void()> listsObserver;
};

ManagerState& State() { return Resettable<ManagerState>::Get(); }

}  // namespace

// Returned by reference so that a caller can set or replace the observer; ListsChanged calls it
// after the stack or the window list was changed.
std::function<void()>& ScreenListObserver() { return State().listsObserver; }

namespace {

void ListsChanged() {
    // A copy: the observer may replace itself.
    if (std::function<void()> observer = State().listsObserver) observer();
}

void ShowWait(bool show) { LoadingRoll::ShowWaitLoading(show); }

// A finished batch with nothing in it (for a screen without a loader).
class NoAssets : public IRequestAsset {
public:
    const std::vector<std::shared_ptr<RequestItem>>& RequestList() const override { return m_None; }
    std::shared_ptr<RequestItem> Item(std::string_view) const override { return nullptr; }
    std::shared_ptr<RequestItem> Item(UIName::EUI) const override { return nullptr; }
    std::shared_ptr<RequestItem> Item(int) const override { return nullptr; }

private:
    std::vector<std::shared_ptr<RequestItem>> m_None;
};

// Gives an empty name for a missing component or object, so lookups can compare names without
// checking for null first.
std::string NameOf(const engine::Component* c) {
    return c != nullptr && c->gameObject() != nullptr ? c->gameObject()->name() : std::string();
}

}  // namespace

MainUI::MainUI() = default;

void MainUI::CloseWait() { ShowWait(false); }

MainUI* MainUI::main() { return State().main.get(); }

ILoadAdapter* MainUI::CommonLoader() { return ResourceLoader::Adapter(); }

void MainUI::Awake() {
    // Only the first object to wake becomes the main one and listens for refresh codes; a later
    // one just finds its own child objects.
    if (!State().main) {
        State().main = engine::Ref<MainUI>(this);
        // The screens hear the refresh codes the other parts raise.
        RefreshBroadcast::Listen(&MainUI::OnRefresh);
    }
    m_effectLayer = gameObject()->FindInDescendants("effect_layer");
    if (engine::Ref<engine::SceneObject> t = gameObject()->FindInDescendants("txt_scene"))
        m_SceneText = t->GetComponent<engine::Text>();
}

void MainUI::OnDestroy() {
    // An object that is not the registered one must leave the registration and the refresh
    // listener alone, or its end would cut off the one in use.
    if (State().main.get() != this) return;
    State().main = nullptr;
    RefreshBroadcast::StopListening(&MainUI::OnRefresh);
}

void MainUI::Update() {
    if (engine::InputSource::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// Drops the entries whose object is gone. IsParentUI, IsLastUI and SetAllUIPreDelete use entries
// without a null check and depend on this having run just before.
void MainUI::Prune() {
    m_UIStack.erase(std::remove_if(m_UIStack.begin(), m_UIStack.end(), [](const engine::Ref<UI>& r) { return !r; }),
                    m_UIStack.end());
    m_WindowList.erase(
        std::remove_if(m_WindowList.begin(), m_WindowList.end(), [](const engine::Ref<WindowUI>& r) { return !r; }),
        m_WindowList.end());
}

// ---- loading ----

void MainUI::RequestTemplate(EUI type, std::function<void(ObjectTemplatePtr)> done) {
    // Hands the loaded template to done, or null when there is no loader or the load fails, so
    // done has to accept null. The name is copied into the callback because the load may end after
    // this method has returned.
    const std::string name = UIName::GetUIName(type);
    ILoadAdapter* loader = CommonLoader();
    if (loader == nullptr) {
        engine::Log::Error(engine::Format("UI template {0}: no loader.", name));
        done(nullptr);
        return;
    }
    ShowWait(true);
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    batch->AddUI(type);
    batch->SetCallback([name, done](IRequestAsset& request) {
        std::shared_ptr<RequestItem> item = request.Item(name);
        ObjectTemplatePtr prefab = item ? item->Prefab() : nullptr;
        if (!prefab) {
            engine::Log::Error(engine::Format("UI template {0} could not be loaded.", name));
            // The spinner is closed here only on failure. After a success it stays up, and
            // InitLoadedUI or AddWindow closes it once the screen or window is ready.
            ShowWait(false);
        }
        done(prefab);
    });
}

// The template must not be null, since it is dereferenced at once. An empty result means that the
// object could not be made; the spinner is then already closed.
engine::Ref<engine::SceneObject> MainUI::MakeObject(EUI type, const ObjectTemplatePtr& prefab) {
    engine::Ref<engine::SceneObject> go = engine::ObjectTemplate::Instantiate(*prefab, transform(), false);
    if (!go) {
        engine::Log::Error(engine::Format("UI template {0} could not be made.", UIName::GetUIName(type)));
        ShowWait(false);
        return {};
    }
    // Screens and windows are looked up, marked and closed by object name, so the object has to
    // carry the name of its type.
    go->SetName(UIName::GetUIName(type));
    return go;
}

void MainUI::PushUI(UI* screen) {
    if (screen == nullptr || !screen->IsAlive()) return;
    const std::string name = NameOf(screen);
    // A stage's result screens only open while a battle stage runs.
    if (name == UIName::GetUIName(EUI::ui_reward) || name == UIName::GetUIName(EUI::ui_reward_special) ||
        name == UIName::GetUIName(EUI::ui_befall)) {
        // Refused before it reaches the stack, so nothing has to be taken back there; only the
        // object, the loading flag and the spinner are cleared.
        if (!Service<IBattleStage>::Get().IsActive()) {
            engine::Object::Destroy(screen->gameObject());
            m_IsLoading = false;
            ShowWait(false);
            return;
        }
    }
    // The equipment and accessory screens of a hero replace each other.
    if (name == UIName::GetUIName(EUI::ui_hero_equip)) SetUIPreDeleteUI(EUI::ui_hero_accessory);
    // This only marks the other screen. It is closed in InitLoadedUI once the new one has
    // initialised, so it stays open if the new one fails.
    if (name == UIName::GetUIName(EUI::ui_hero_accessory)) SetUIPreDeleteUI(EUI::ui_hero_equip);

    // On the stack before its assets are loaded: GetTopUI already returns it while it loads, and a
    // failed Init can remove it by name.
    m_UIStack.emplace_back(screen);
    ListsChanged();
    m_IsLoading = true;
    // The load may end after the screen or this object has been destroyed. The callback therefore
    // holds references and looks them up again; a dead screen reaches InitLoadedUI as null.
    engine::Ref<UI> ref(screen);
    engine::Ref<MainUI> self(this);
    // A screen's own loader goes before the common one. With neither, the screen is initialised at
    // once with an empty batch.
    ILoadAdapter* loader = screen->IALoader != nullptr ? screen->IALoader : CommonLoader();
    std::shared_ptr<IAsyncRequestLoad> batch = loader ? loader->AsyncRequestLoad(true) : nullptr;
    if (screen->IsMenuScreen()) {
        EventNote::Invoke(EventKeys::NEW_SYSLOCK, engine::Ref<engine::Transform>(screen->GetTransform()));
        EventNote::Invoke(EventKeys::CHECKUINOIVCE, name);
    }
    if (!batch) {
        NoAssets none;
        InitLoadedUI(screen, none);
        return;
    }
    screen->OnPreLoad(*batch);
    auto* asAsset = dynamic_cast<IRequestAsset*>(batch.get());
    // OnPreLoad asked for nothing, so there is no load to wait for and Init runs straight away.
    if (asAsset == nullptr || asAsset->RequestList().empty()) {
        NoAssets none;
        InitLoadedUI(ref.get(), asAsset != nullptr ? *asAsset : static_cast<IRequestAsset&>(none));
        return;
    }
    batch->SetCallback([self, ref](IRequestAsset& request) {
        if (MainUI* m = self.get()) m->InitLoadedUI(ref.get(), request);
    });
}

// Second half of PushUI, run at once or when the load ends. Each way out clears the loading flag
// and closes the spinner; a path that missed this would leave WaitLoading waiting and the spinner
// up.
void MainUI::InitLoadedUI(UI* screen, IRequestAsset& request) {
    if (screen == nullptr || !screen->IsAlive()) {
        m_IsLoading = false;
        ShowWait(false);
        return;
    }
    const std::string name = NameOf(screen);
    bool ok = false;
    // A standard exception from Init counts as a failed start: it is logged with the screen's name
    // and the screen is removed below, and the others stay open.
    try {
        ok = screen->Init(request);
    } catch (const std::exception& e) {
        engine::Log::Exception(name + ": " + e.what());
        ok = false;
    }
    // Init may also have closed its own screen, so a true result alone is not enough to go on.
    if (!ok || !screen->IsAlive()) {
        engine::Log::Error(engine::Format("InitLoadedUI {0} Error.", name));
        DestroyUI(name);
        m_IsLoading = false;
        ShowWait(false);
        return;
    }
    screen->SetMenuState();
    screen->SetCanvasEnabled(true);
    Prune();
    // Searched for instead of taken as the last entry, because another screen may have been pushed
    // while this one was loading.
    auto it = std::find_if(m_UIStack.begin(), m_UIStack.end(), [screen](const engine::Ref<UI>& r) { return r.get() == screen; });
    if (it != m_UIStack.end() && it != m_UIStack.begin()) {
        UI* previous = std::prev(it)->get();
        // Hidden only now that Init has succeeded, so a screen that fails leaves the one below
        // visible. The menu keeps its canvas on.
        if (previous != nullptr && !previous->Equals(EUI::ui_menu)) previous->SetCanvasEnabled(false);
    }
    // The marked screens close now (not the one just opened).
    const std::vector<std::string> marked = std::move(m_PreDeleteList);
    // The marks are taken out before any screen closes, so a mark set during the closing is kept
    // for the next round instead of changing the list being walked.
    m_PreDeleteList.clear();
    for (const std::string& n : marked) {
        // Walks a copy, because DestroyScreen erases from m_UIStack and would invalidate the
        // iteration.
        for (const engine::Ref<UI>& r : std::vector<engine::Ref<UI>>(m_UIStack))
            if (r && r.get() != screen && NameOf(r.get()) == n) DestroyScreen(r.get());
    }
    screen->SetInitialised(true);
    screen->OnTop();
    screen->Culling();
    m_IsLoading = false;
    ShowWait(false);
}

// Enters the window in the list, loads what it asks for and then calls deliver. The window must
// not be null, but deliver may receive null, when the window was destroyed during the load.
void MainUI::AddWindow(WindowUI* window, EUI type, std::function<void(WindowUI*)> deliver) {
    window->IALoader = CommonLoader();
    m_WindowList.emplace_back(window);
    ListsChanged();
    engine::Ref<WindowUI> ref(window);
    ILoadAdapter* loader = window->IALoader;
    std::shared_ptr<IAsyncRequestLoad> batch = loader ? loader->AsyncRequestLoad(true) : nullptr;
    // Shared by the three ways to the end: no loader, nothing requested, or load finished. Each
    // runs it once, so the spinner is closed on each of them.
    auto finish = [ref, deliver, type]() {
        ShowWait(false);
        WindowUI* w = ref.get();
        if (w == nullptr) {
            deliver(nullptr);
            return;
        }
        w->TweenerRun();
        deliver(w);
        (void)type;
    };
    if (!batch) {
        finish();
        return;
    }
    window->OnPreLoad(*batch);
    auto* asAsset = dynamic_cast<IRequestAsset*>(batch.get());
    if (asAsset == nullptr || asAsset->RequestList().empty()) {
        finish();
        return;
    }
    batch->SetCallback([finish](IRequestAsset&) { finish(); });
}

// ---- queries ----

UI* MainUI::GetUI(std::string_view name) {
    // Searches from the top down, so of two screens with the same name the newer one is returned.
    // Emptied entries are skipped, not removed.
    MainUI* m = main();
    if (m == nullptr) return nullptr;
    for (auto it = m->m_UIStack.rbegin(); it != m->m_UIStack.rend(); ++it)
        if (UI* s = it->get(); s != nullptr && NameOf(s) == name) return s;
    return nullptr;
}

WindowUI* MainUI::GetWindowUI(std::string_view name) {
    MainUI* m = main();
    if (m == nullptr) return nullptr;
    m->Prune();
    // Searches from the oldest window on, so among windows of the same name the first opened is
    // returned, unlike in GetUI.
    for (const engine::Ref<WindowUI>& w : m->m_WindowList)
        if (NameOf(w.get()) == name) return w.get();
    return nullptr;
}

UI* MainUI::GetTopUI() {
    MainUI* m = main();
    if (m == nullptr) return nullptr;
    m->Prune();
    return m->m_UIStack.empty() ? nullptr : m->m_UIStack.back().get();
}

bool MainUI::IsTopUI(EUI ui) {
    UI* top = GetTopUI();
    return top != nullptr && top->Equals(ui);
}

// Tests the screen directly below the top: with ui_menu, A and B on the stack, the size is 3 and
// entry 1, A, is compared. False with fewer than two screens.
bool MainUI::IsParentUI(EUI ui) {
    MainUI* m = main();
    if (m == nullptr) return false;
    m->Prune();
    const size_t n = m->m_UIStack.size();
    return n >= 2 && m->m_UIStack[n - 2]->Equals(ui);
}

// Last here means the bottom of the stack, the oldest screen still open, not the top one.
bool MainUI::IsLastUI(EUI ui) {
    MainUI* m = main();
    if (m == nullptr) return false;
    m->Prune();
    return !m->m_UIStack.empty() && m->m_UIStack.front()->Equals(ui);
}

// Returns the screens from bottom to top as plain pointers; they do not keep a screen alive, so
// use them before anything is closed.
std::vector<UI*> MainUI::Screens() {
    std::vector<UI*> out;
    if (MainUI* m = main()) {
        m->Prune();
        for (const engine::Ref<UI>& r : m->m_UIStack) out.push_back(r.get());
    }
    return out;
}

std::vector<WindowUI*> MainUI::Windows() {
    std::vector<WindowUI*> out;
    if (MainUI* m = main()) {
        m->Prune();
        for (const engine::Ref<WindowUI>& r : m->m_WindowList) out.push_back(r.get());
    }
    return out;
}

// ---- closing ----

void MainUI::DestroyScreen(UI* screen) {
    // The entry leaves the stack before the object is destroyed, so the observer called next no
    // longer finds it there. The screen below is not brought back here; callers that need this
    // call ReSetNowUI afterwards.
    m_UIStack.erase(std::remove_if(m_UIStack.begin(), m_UIStack.end(),
                                   [screen](const engine::Ref<UI>& r) { return !r || r.get() == screen; }),
                    m_UIStack.end());
    ListsChanged();
    if (screen == nullptr || !screen->IsAlive()) return;
    engine::SceneObject* go = screen->gameObject();
    // Switched off first, so the screen is out of use at once, whenever the destruction itself
    // takes effect.
    go->SetActive(false);
    engine::Object::Destroy(go);
}

bool MainUI::OnDestroyTopUI(bool bExcludeMainMeun, bool bSkipCheck) {
    MainUI* m = main();
    if (m == nullptr) return false;
    UI* top = GetTopUI();
    if (top == nullptr) return false;
    // The screen can refuse to be closed; bSkipCheck closes it without asking.
    if (!bSkipCheck && !top->CheckIsBack()) return false;
    // With bExcludeMainMeun a menu on top stays open and is only refreshed, and the result is
    // still true. False means that there was no screen or that it refused.
    if (bExcludeMainMeun && top->Equals(EUI::ui_menu)) {
        ReSetNowUI();
        return true;
    }
    m->DestroyScreen(top);
    ReSetNowUI();
    return true;
}

void MainUI::DestroyUI(std::string_view name) {
    MainUI* m = main();
    if (m == nullptr) return;
    // Closes all screens with this name, not just the newest. The copy is needed because
    // DestroyScreen changes the stack.
    for (const engine::Ref<UI>& r : std::vector<engine::Ref<UI>>(m->m_UIStack))
        if (r && NameOf(r.get()) == name) m->DestroyScreen(r.get());
}

void MainUI::OnDestroyErrorUI(EUI type) {
    engine::Log::Error("OnDestroy ErrorUI = " + UIName::GetUIName(type));
    DestroyUI(UIName::GetUIName(type));
}

void MainUI::OnAllDestroyUI(bool keep_menu) {
    MainUI* m = main();
    if (m == nullptr) return;
    for (const engine::Ref<UI>& r : std::vector<engine::Ref<UI>>(m->m_UIStack)) {
        if (!r) continue;
        if (keep_menu && r->Equals(EUI::ui_menu)) continue;
        m->DestroyScreen(r.get());
    }
    // A screen that was still loading has just been closed as well, so the flag must not keep
    // WaitLoading waiting for it.
    m->m_IsLoading = false;
    // Something is still on top when the menu was kept, for example; it has to be shown and
    // refreshed again.
    if (GetTopUI() != nullptr) ReSetNowUI();
}

void MainUI::OnDestroyWindowUI(engine::SceneObject* windowObj) {
    if (windowObj == nullptr) return;
    if (MainUI* m = main()) {
        // The windows are collected and taken off the list before their OnDestroyWindowUI runs.
        // That call may open or close other windows, which would break a loop over m_WindowList
        // itself.
        std::vector<engine::Ref<WindowUI>> closing;
        for (const engine::Ref<WindowUI>& w : m->m_WindowList)
            if (w && w->gameObject() == windowObj) closing.push_back(w);
        m->m_WindowList.erase(std::remove_if(m->m_WindowList.begin(), m->m_WindowList.end(),
                                             [windowObj](const engine::Ref<WindowUI>& w) {
                                                 return !w || w->gameObject() == windowObj;
                                             }),
                              m->m_WindowList.end());
        ListsChanged();
        for (const engine::Ref<WindowUI>& w : closing)
            if (w) w->OnDestroyWindowUI();
    }
    // Reached for an object that was not in the list too, which is then destroyed all the same.
    // The check covers an object that the calls above have already destroyed.
    if (!windowObj->IsAlive()) return;
    windowObj->SetActive(false);
    engine::Object::Destroy(windowObj);
}

bool MainUI::OnAllDestroyWindow() {
    MainUI* m = main();
    if (m == nullptr) return false;
    m->Prune();
    // Works on a copy taken at the start: a window that closing another one has removed is
    // skipped, and one opened meanwhile stays open. True when at least one window was closed.
    const std::vector<engine::Ref<WindowUI>> open = m->m_WindowList;
    bool any = false;
    for (const engine::Ref<WindowUI>& w : open) {
        if (!w) continue;
        OnDestroyWindowUI(w->gameObject());
        any = true;
    }
    return any;
}

// ---- marking ----

void MainUI::SetUIPreDeleteUI(std::string_view uiName) {
    // Marks a screen by name for a later closing, by the next screen that initialises or by
    // ExecutePreDeleteUI. A name is kept once, and an empty one is ignored.
    MainUI* m = main();
    if (m == nullptr || uiName.empty()) return;
    if (std::find(m->m_PreDeleteList.begin(), m->m_PreDeleteList.end(), uiName) == m->m_PreDeleteList.end())
        m->m_PreDeleteList.emplace_back(uiName);
}

void MainUI::SetAllUIPreDelete() {
    MainUI* m = main();
    if (m == nullptr) return;
    m->Prune();
    // Marks the names of all open screens except the menu; nothing closes yet.
    for (const engine::Ref<UI>& r : m->m_UIStack)
        if (!r->Equals(EUI::ui_menu)) SetUIPreDeleteUI(NameOf(r.get()));
}

void MainUI::ExecutePreDeleteUI() {
    MainUI* m = main();
    if (m == nullptr) return;
    // Emptied before closing, so marks set while the screens close wait for the next call.
    const std::vector<std::string> marked = std::move(m->m_PreDeleteList);
    m->m_PreDeleteList.clear();
    for (const std::string& n : marked) DestroyUI(n);
}

const std::vector<std::string>& MainUI::PreDeleteList() {
    // Static because the method returns a reference, which has to stay valid after the call when
    // there is no main object.
    static const std::vector<std::string> none;
    MainUI* m = main();
    return m != nullptr ? m->m_PreDeleteList : none;
}

// ---- showing ----

void MainUI::ReSetNowUI() {
    // Makes the top screen current again after one above it has closed. Its canvas has to be
    // switched on because InitLoadedUI switched it off when the other screen opened.
    UI* top = GetTopUI();
    if (top == nullptr) return;
    top->SetCanvasEnabled(true);
    top->DelegateRefresh(ERefresh::eER_BackRefresh);
    top->SetMenuState();
    top->OnTop();
    top->transform()->SetAsLastSibling();
}

void MainUI::HideTopUI() {
    UI* top = GetTopUI();
    // The menu is not hidden through its canvas: it has its own TempHideMenu, called below even
    // when another screen is on top. ShowTopUI undoes both steps.
    if (top != nullptr && !top->Equals(EUI::ui_menu)) top->SetCanvasEnabled(false);
    if (UI* hub = GetUI(kMenu)) hub->TempHideMenu();
}

void MainUI::ShowTopUI() {
    UI* top = GetTopUI();
    if (top != nullptr && !top->Equals(EUI::ui_menu)) top->SetCanvasEnabled(true);
    if (UI* hub = GetUI(kMenu)) hub->ResumeHideMenu();
}

void MainUI::OnRefresh(ERefresh refreshType) {
    MainUI* m = main();
    if (m == nullptr) return;
    m->Prune();
    UI* top = GetTopUI();
    // Handling the refresh may close the top screen. The reference goes empty in that case, and
    // the system lock event at the end is then not sent.
    engine::Ref<UI> topRef(top);
    if (top != nullptr) top->DelegateRefresh(refreshType);
    for (const engine::Ref<WindowUI>& w : std::vector<engine::Ref<WindowUI>>(m->m_WindowList))
        if (w) w->Refresh(refreshType);
    UI* hub = GetUI(kMenu);
    // The menu is refreshed even when covered, but not a second time when it is itself the top
    // screen.
    if (hub != nullptr && hub != topRef.get()) hub->DelegateRefresh(refreshType);
    if (UI* t = topRef.get()) EventNote::Invoke(EventKeys::UPDATE_SYSLOCK, engine::Ref<engine::Transform>(t->GetTransform()));
}

// ---- culling ----

void MainUI::RenderTerrainCulling() {
    ManagerState& s = State();
    if (s.terrainCulled) return;
    s.terrainCulled = true;
    // Placed relative to the stored position: a camera registered at (5, 20, -8) goes to (5,
    // -99980, -8). Cameras that no longer exist are skipped.
    for (const Camera& c : s.cameras)
        if (engine::Transform* t = c.transform.get()) t->SetPosition(c.position + kOutOfView);
}

void MainUI::RenderTerrainResume() {
    ManagerState& s = State();
    if (!s.terrainCulled) return;
    s.terrainCulled = false;
    for (const Camera& c : s.cameras)
        if (engine::Transform* t = c.transform.get()) t->SetPosition(c.position);
}

bool MainUI::IsTerrainCulled() { return State().terrainCulled; }

void MainUI::ChangeCullingSetting(engine::Transform* camera) {
    if (camera == nullptr) return;
    ManagerState& s = State();
    // A camera is registered once. If it were added again while culled, its moved position would
    // be stored as the one to return to.
    for (const Camera& c : s.cameras)
        if (c.transform.get() == camera) return;
    // The position has to be stored before the move below; a camera added while the world is
    // culled then goes out of view at once and still returns to its own place.
    s.cameras.push_back({engine::Ref<engine::Transform>(camera), camera->position()});
    if (s.terrainCulled) camera->SetPosition(camera->position() + kOutOfView);
}

// Puts the camera back at its stored position and forgets it; an unregistered camera is left as it
// is. Null removes the first entry whose camera is gone.
void MainUI::ResumeCullingSetting(engine::Transform* camera) {
    ManagerState& s = State();
    for (auto it = s.cameras.begin(); it != s.cameras.end(); ++it) {
        if (it->transform.get() != camera) continue;
        if (camera != nullptr) camera->SetPosition(it->position);
        s.cameras.erase(it);
        return;
    }
}

void MainUI::ResetCullingSetting() {
    ManagerState& s = State();
    // All cameras go back before the list is cleared, since the list holds the only record of
    // their positions.
    for (const Camera& c : s.cameras)
        if (engine::Transform* t = c.transform.get()) t->SetPosition(c.position);
    s.cameras.clear();
}

// ---- messages ----

void MainUI::ShowMessageCheckBox(const std::string& title, const std::string& content, WindowCheck::EBtnType buttonType,
                                 WindowCheck::EventTriggerCheck callback) {
    // The texts and the callback are copied into the function, because the window may be delivered
    // after this method has returned.
    LoadWindowUI<WindowCheck>(EUI::window_default, [title, content, buttonType, callback](WindowCheck* box) {
        // No box could be delivered; the callback is then not called from here.
        if (box == nullptr) return;
        box->WindowType = WindowCheck::EWindowType::eWT_None;
        box->m_EventTriggerCheck = callback;
        box->InitWindow(title, WindowCheck::ETextType::eTT_MidText, content, WindowCheck::ECostType::eCT_None, "",
                        buttonType);
    });
}

void MainUI::ShowSystemMessage(const std::string& content) {
    engine::Text* t = m_SceneText.get();
    // Without a text object named txt_scene the message is dropped. A shown message stays until
    // SetSceneTextShow(false).
    if (t == nullptr) return;
    t->SetText(content);
    SetSceneTextShow(true);
}

void MainUI::SetSceneTextShow(bool isShow) {
    if (engine::Text* t = m_SceneText.get()) t->gameObject()->SetActive(isShow);
}

void MainUI::ChangeResolution(bool bStartGame) {
    GlobalPlayerSetting* setting = GlobalPlayerSetting::instance();
    if (setting == nullptr) return;
    int width = setting->ScreenWidth();
    int height = setting->ScreenHeight();
    // At game start the native size replaces the saved one. Later the saved size is used, or the
    // current screen size when either saved value is not positive.
    if (bStartGame) {
        width = engine::Screen::nativeWidth();
        height = engine::Screen::nativeHeight();
    } else if (width <= 0 || height <= 0) {
        width = engine::Screen::width();
        height = engine::Screen::height();
    }
    if (width != setting->ScreenWidth()) setting->SetScreenWidth(width);
    if (height != setting->ScreenHeight()) setting->SetScreenHeight(height);
    const int level = setting->SystemScreen();
    if (level == 1) {
        if (!bStartGame) engine::Screen::SetResolution(width, height, true);
    } else if (level == 0) {
        // Two thirds of the size, cut to whole pixels: 1920 x 1080 becomes 1280 x 720. The
        // settings keep the full size, so a later call starts from 1920 again and does not shrink
        // the result further.
        engine::Screen::SetResolution(static_cast<int>(width * 0.6666667f), static_cast<int>(height * 0.6666667f), true);
    }
}

engine::Routine MainUI::Init() {
    // Missing character data counts as no style, so the first screen is then ui_create_resourse.
    // The routine ends without waiting for the screen; WaitLoading is there for that.
    bool hasStyle = false;
    if (std::shared_ptr<CharData> character = CharacterManager::GetCharData()) hasStyle = character->HasCharacterStyle();
    if (hasStyle) LoadUI<UI>(EUI::ui_menu, true);
    else LoadUI<UI>(EUI::ui_create_resourse, true);
    co_return;
}

engine::Routine MainUI::WaitLoading() {
    if (ILoadAdapter* loader = CommonLoader()) co_await loader->WaitLoading();
    // The loader being done does not mean that the screen has run its Init, so the loading flag is
    // waited for as well. Without a main object the wait ends instead of going on forever.
    co_await engine::WaitUntil([] {
        MainUI* m = main();
        return m == nullptr || !m->IsLoading();
    });
}

void MainUI::OnBackKey() {
    const float now = engine::Time::realtimeSinceStartup();
    // Presses less than half a second after the last accepted one are ignored, and an ignored
    // press does not move the time: after one at 10.0, 10.3 is dropped and 10.6 counts. A negative
    // time lets the press through.
    if (m_BackKeyTime >= 0.0f && now - m_BackKeyTime < 0.5f) return;
    m_BackKeyTime = now;
    Prune();
    // Open windows take the key before any screen. Only the newest gets it, treated like a click
    // outside the window, so one press does not reach the screen behind.
    if (!m_WindowList.empty()) {
        if (WindowUI* newest = m_WindowList.back().get()) newest->ClickWindowOutSide();
        return;
    }
    if (UI* top = GetTopUI()) top->OnBackKey();
}

}  // namespace TzUI
