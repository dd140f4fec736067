#pragma once
// TzUI::WindowUI: base of the pop-up windows. A window is a component on the
// root of its template's instance, opened once per name by the screen manager
// (MainUI::LoadWindowUI), which keeps it in its window list until it closes.
//
// When its object is created it finds its optional opening tween
// "tweener_open" (reset to the start) and closing tween "tweener_close", makes
// a press on its node "space" (the area around the window) call
// ClickWindowOutSide, finds "camera_model", and then runs GetChilds.
//
// Virtual operations in slot order: GetChilds, OnDestroyWindowUI, OnPreLoad,
// Init, TweenerRun, Refresh, CloseBtnClick, ClickWindowOutSide.
#include <any>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/ERefresh.h"

class IAsyncRequestLoad;
class ILoadAdapter;

namespace TzUI {

class WindowUI : public engine::Component {
public:
    WindowUI();
    WindowUI(const WindowUI&) = default;

    // ---- virtual slots ----
    // Finds the window's nodes (runs when the window object is created).
    virtual void GetChilds() {}
    // The window is being closed by the manager.
    virtual void OnDestroyWindowUI() {}
    // Queues the assets the window needs before it is handed to its opener.
    virtual void OnPreLoad(IAsyncRequestLoad& request) { (void)request; }
    // Shows what the opener set (run by the opener).
    virtual void Init() {}
    // Plays the opening tween from its start.
    virtual void TweenerRun();
    // Redraws for the refresh codes the window handles.
    virtual void Refresh(ERefresh refreshType) { (void)refreshType; }
    // Closes the window at once.
    virtual void CloseBtnClick();
    // A press outside the window: drops its model and closes it with the
    // closing tween, or at once without one.
    virtual void ClickWindowOutSide();

    // Cancels the window's pending delayed calls and has the manager destroy it.
    void DestroyWindow();
    // Plays the closing tween and closes after its duration plus 0.1 s.
    void PlayClose();

    // Opens the shop screen "ui_shop" on its currency tab unless it is on the
    // stack, and closes this window (first, in the form without an argument;
    // after, in the confirm-action form).
    void OpenCurrencyShopUI();
    void OpenCurrencyShopUI(std::any carrier);

    // ---- press debounce (real time) ----
    bool UIBtnReaction();
    float m_BtnCD = 1.0f;
    float m_BtnTime = 0.0f;

    // The window's asset loader (set by the opener).
    ILoadAdapter* IALoader = nullptr;

    engine::UITweener* TweenerOpen() const { return m_TweenerOpen.get(); }
    engine::UITweener* TweenerClose() const { return m_TweenerClose.get(); }
    // The node that shows the window's model ("camera_model"), and the model
    // object the window shows there (destroyed by a press outside).
    engine::Ref<engine::SceneObject> m_CameraModel;
    engine::Ref<engine::SceneObject> m_CharacterModel;

    void Awake() override;

private:
    engine::Ref<engine::UITweener> m_TweenerOpen;
    engine::Ref<engine::UITweener> m_TweenerClose;
};

}  // namespace TzUI
