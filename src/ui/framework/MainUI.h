#pragma once
// TzUI::MainUI: the screen manager. It keeps the stack of full screens (the
// bottom screen first), the list of open pop-up windows (the oldest first) and
// the names of the screens marked for closing; it opens screens and windows
// from their UI templates (named by UIName::EUI, loaded through the loader),
// broadcasts refresh codes, and handles the device back key.
//
// It lives on the object made from the template "UI/UIManager"; the first one
// awake is MainUI::main(). Screens and windows it makes are placed under its
// object and named after their UIName::EUI value.
//
// Opening a screen: LoadUI requests its template (nothing when a screen of
// that name is stacked); on arrival it is instantiated hidden, its screen
// component T is taken or added, and it is pushed at once (init true, SetUI)
// or handed to the callback, which sets it up and pushes it with SetUI. SetUI
// runs the screen's OnPreLoad and, once what it queued has loaded, its Init;
// then menu state, canvas on, the screen below hidden (unless it is the hub
// "ui_menu"), the marked screens closed, refreshes delivered from then on,
// OnTop and Culling.
//
// Opening a window: LoadWindowUI (one window per name) requests its template;
// on arrival it is instantiated, its window component T taken or added, given
// the loader, listed, its OnPreLoad run with a fresh batch; once that batch
// has loaded, its opening tween runs and the callback gets it (the callback
// sets its fields and calls Init). When the window cannot be made (no
// template, no component) the callback gets null.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "ui/framework/ERefresh.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIName.h"
#include "ui/framework/WindowCheck.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class MainUI : public engine::Component {
public:
    using EUI = UIName::EUI;

    MainUI();
    MainUI(const MainUI&) = delete;

    // The screen manager, or null before it exists.
    static MainUI* main();

    // The loader that screens and windows load through: the resource
    // loader (null before it is made).
    static ILoadAdapter* CommonLoader();

    // ---- opening ----
    template <class T>
    static void LoadUI(EUI type, bool init, std::function<void(T*)> callback = nullptr);
    template <class T>
    static void SetUI(T* screen) {
        if (MainUI* m = main()) m->PushUI(screen);
    }
    template <class T>
    static bool LoadWindowUI(EUI type, std::function<void(T*)> callback);

    // ---- queries ----
    // The stacked screen of that name as T (the last pushed when several), or null.
    template <class T>
    static T* GetUI(EUI ui) {
        return dynamic_cast<T*>(GetUI(UIName::GetUIName(ui)));
    }
    static UI* GetUI(std::string_view name);
    template <class T>
    static T* GetWindowUI(EUI ui) {
        return dynamic_cast<T*>(GetWindowUI(UIName::GetUIName(ui)));
    }
    static WindowUI* GetWindowUI(std::string_view name);
    static UI* GetTopUI();
    static bool IsExistUI(EUI ui) { return GetUI(UIName::GetUIName(ui)) != nullptr; }
    static bool IsExistUI(std::string_view name) { return GetUI(name) != nullptr; }
    static bool IsExistWindowUI(EUI ui) { return GetWindowUI(UIName::GetUIName(ui)) != nullptr; }
    static bool IsExistWindowUI(std::string_view name) { return GetWindowUI(name) != nullptr; }
    // The top screen / the one just below it / the bottom one has that name.
    static bool IsTopUI(EUI ui);
    static bool IsParentUI(EUI ui);
    static bool IsLastUI(EUI ui);
    // The stacked screens, bottom first, and the open windows, oldest first.
    static std::vector<UI*> Screens();
    static std::vector<WindowUI*> Windows();
    // Set while a screen has arrived and not yet finished its Init.
    bool IsLoading() const { return m_IsLoading; }

    // ---- closing ----
    // Pops the top screen: false with no screens or when the top screen's
    // CheckIsBack refuses (not asked with bSkipCheck); a top "ui_menu" is only
    // re-shown with bExcludeMainMeun. The new top is re-shown (ReSetNowUI).
    static bool OnDestroyTopUI(bool bExcludeMainMeun, bool bSkipCheck);
    // Destroys every stacked screen of that name.
    static void DestroyUI(std::string_view name);
    static void DestroyUI(EUI ui) { DestroyUI(UIName::GetUIName(ui)); }
    // Logs "OnDestroy ErrorUI = " with the name as an error and destroys those screens.
    static void OnDestroyErrorUI(EUI type);
    // Destroys every stacked screen (the hub kept with keep_menu), then
    // re-shows the top one when one is left.
    static void OnAllDestroyUI(bool keep_menu);
    // Removes the window from the window list and destroys it.
    static void OnDestroyWindowUI(engine::SceneObject* windowObj);
    // Closes every open window; whether any was closed.
    static bool OnAllDestroyWindow();

    // ---- marking for closing ----
    static void SetUIPreDeleteUI(std::string_view uiName);
    static void SetUIPreDeleteUI(EUI ui) { SetUIPreDeleteUI(UIName::GetUIName(ui)); }
    // Marks every stacked screen except "ui_menu".
    static void SetAllUIPreDelete();
    // Destroys the marked screens and empties the list.
    static void ExecutePreDeleteUI();
    static const std::vector<std::string>& PreDeleteList();

    // ---- showing ----
    // The top screen: canvas on, Refresh(eER_BackRefresh), SetMenuState, OnTop.
    static void ReSetNowUI();
    // Disables / enables the top screen's canvas (not the hub's) and hides /
    // resumes the hub's menu bar.
    static void HideTopUI();
    static void ShowTopUI();

    // Delivers a refresh code to the top screen, to every open window and
    // then to the hub when it is not the top screen; then raises
    // "UPDATE_SYSLOCK" with the top screen's root.
    static void OnRefresh(ERefresh refreshType);

    // ---- the 3D world behind full screens ----
    static void RenderTerrainCulling();
    static void RenderTerrainResume();
    static bool IsTerrainCulled();
    // A scene camera moved out of view while culled: ChangeCullingSetting
    // keeps its position (moving it out when culled), ResumeCullingSetting
    // puts it back, ResetCullingSetting puts back all and forgets them.
    static void ChangeCullingSetting(engine::Transform* camera);
    static void ResumeCullingSetting(engine::Transform* camera);
    static void ResetCullingSetting();

    // ---- messages ----
    // Opens "window_default" as a message box: window type none, the title,
    // the content as middle text, no cost line, the buttons; `callback` runs
    // on confirm (none: confirm only closes).
    static void ShowMessageCheckBox(const std::string& title, const std::string& content,
                                    WindowCheck::EBtnType buttonType,
                                    WindowCheck::EventTriggerCheck callback = {});
    // Shows a short text on the system message line ("txt_scene").
    void ShowSystemMessage(const std::string& content);
    void SetSceneTextShow(bool isShow);

    // Applies the player's screen setting to the render resolution, from the
    // native size kept in the settings (at the start of the game the device's
    // native size is stored first; otherwise the current size is stored when
    // none is kept): full screen at that size for setting 1 (unchanged at the
    // start of the game), at two thirds of each side for setting 0.
    static void ChangeResolution(bool bStartGame);

    // The manager's start routine when the home scene starts: opens the hub
    // "ui_menu" when the character has an appearance, else the appearance
    // screen "ui_create_resourse", pushed at once.
    static engine::Routine Init();

    // Routine: waits until the loader is idle, then while a screen is loading.
    static engine::Routine WaitLoading();

    // The device back key: the newest window closes as a press outside it
    // does; with no window the top screen gets OnBackKey. Presses within
    // 0.5 s of the last handled one are ignored.
    void OnBackKey();

    // The layer for UI effects ("effect_layer" below the manager).
    engine::Ref<engine::SceneObject> m_effectLayer;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class T>
    void ArrivedUI(EUI type, bool init, const std::function<void(T*)>& callback, const ObjectTemplatePtr& prefab);
    template <class T>
    void ArrivedWindow(EUI type, const std::function<void(T*)>& callback, const ObjectTemplatePtr& prefab);
    // Requests a UI template in a batch of its own; `done` gets it, or null
    // when the template could not be loaded.
    void RequestTemplate(EUI type, std::function<void(ObjectTemplatePtr)> done);
    engine::Ref<engine::SceneObject> MakeObject(EUI type, const ObjectTemplatePtr& prefab);
    void PushUI(UI* screen);
    void InitLoadedUI(UI* screen, IRequestAsset& request);
    void AddWindow(WindowUI* window, EUI type, std::function<void(WindowUI*)> deliver);
    void DestroyScreen(UI* screen);
    void Prune();
    static void CloseWait();

    std::vector<engine::Ref<UI>> m_UIStack;
    std::vector<engine::Ref<WindowUI>> m_WindowList;
    std::vector<std::string> m_PreDeleteList;
    engine::Ref<engine::Text> m_SceneText;
    bool m_IsLoading = false;
    float m_BackKeyTime = -1.0f;
};

// ---- templates ----

template <class T>
void MainUI::LoadUI(EUI type, bool init, std::function<void(T*)> callback) {
    static_assert(std::is_base_of_v<UI, T>, "LoadUI opens screens");
    MainUI* m = main();
    if (m == nullptr || IsExistUI(type)) return;
    if (ILoadAdapter* loader = CommonLoader()) loader->CancelRequestIcon();
    engine::Ref<MainUI> self(m);
    m->RequestTemplate(type, [self, type, init, callback](ObjectTemplatePtr prefab) {
        if (MainUI* mm = self.get()) mm->ArrivedUI<T>(type, init, callback, prefab);
    });
}

template <class T>
void MainUI::ArrivedUI(EUI type, bool init, const std::function<void(T*)>& callback, const ObjectTemplatePtr& prefab) {
    if (!prefab || IsExistUI(type)) {
        CloseWait();
        return;
    }
    engine::Ref<engine::SceneObject> go = MakeObject(type, prefab);
    if (!go) return;
    engine::Ref<T> screen = go->GetComponent<T>();
    if constexpr (!std::is_abstract_v<T>) {
        if (!screen) screen = go->AddComponent<T>();
    }
    if (!screen) {
        engine::Log::Error(engine::Format("Get UI Component error:{0}", UIName::GetUIName(type)));
        engine::Object::Destroy(go.get());
        CloseWait();
        return;
    }
    screen->SetCanvasEnabled(false);
    screen->IALoader = CommonLoader();
    m_IsLoading = true;
    if (init) PushUI(screen.get());
    if (callback && screen) callback(screen.get());
}

template <class T>
bool MainUI::LoadWindowUI(EUI type, std::function<void(T*)> callback) {
    static_assert(std::is_base_of_v<WindowUI, T>, "LoadWindowUI opens windows");
    MainUI* m = main();
    if (!callback || m == nullptr) return false;
    if (IsExistWindowUI(type)) {
        engine::Log::Warning(engine::Format("LoadWindowUI Window {0} is exist!", UIName::GetUIName(type)));
        return false;
    }
    engine::Ref<MainUI> self(m);
    m->RequestTemplate(type, [self, type, callback](ObjectTemplatePtr prefab) {
        if (MainUI* mm = self.get()) mm->ArrivedWindow<T>(type, callback, prefab);
    });
    return true;
}

template <class T>
void MainUI::ArrivedWindow(EUI type, const std::function<void(T*)>& callback, const ObjectTemplatePtr& prefab) {
    if (IsExistWindowUI(type)) {
        CloseWait();
        return;
    }
    if (!prefab) {
        callback(nullptr);
        return;
    }
    engine::Ref<engine::SceneObject> go = MakeObject(type, prefab);
    if (!go) {
        callback(nullptr);
        return;
    }
    engine::Ref<T> window = go->GetComponent<T>();
    if constexpr (!std::is_abstract_v<T>) {
        if (!window) window = go->AddComponent<T>();
    }
    if (!window) {
        engine::Log::Error(engine::Format("Get UI Component error:{0}", UIName::GetUIName(type)));
        engine::Object::Destroy(go.get());
        CloseWait();
        callback(nullptr);
        return;
    }
    AddWindow(window.get(), type, [callback](WindowUI* w) { callback(dynamic_cast<T*>(w)); });
}

}  // namespace TzUI
