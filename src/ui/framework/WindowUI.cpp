/*
 * Runs a pop-up window from its creation to its close. Awake binds the tweens and the outside
 * press; from then on the closing paths meet in the virtual CloseBtnClick, which here calls
 * DestroyWindow. PlayClose puts the closing tween in front of that and reaches CloseBtnClick later
 * by name, through a delayed call that DestroyWindow cancels.
 */
#include "ui/framework/WindowUI.h"

#include "core/Service.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/MainUI.h"

namespace TzUI {

namespace {
engine::Ref<engine::UITweener> FindTweener(engine::SceneObject* root, std::string_view name) {
    engine::Ref<engine::SceneObject> node = root->FindInDescendants(name);
    return node ? node->GetComponent<engine::UITweener>() : engine::Ref<engine::UITweener>();
}
}  // namespace

// PlayClose invokes this method by the same string, so the two names must change together. The
// pointer is to a virtual method, so a subclass's override runs.
WindowUI::WindowUI() { RegisterMethod("CloseBtnClick", &WindowUI::CloseBtnClick); }

void WindowUI::Awake() {
    engine::SceneObject* root = gameObject();
    m_TweenerOpen = FindTweener(root, "tweener_open");
    if (engine::UITweener* open = m_TweenerOpen.get()) {
        open->SetEnabled(false);
        open->ResetToBeginning();
    }
    m_TweenerClose = FindTweener(root, "tweener_close");
    if (engine::Ref<engine::SceneObject> space = root->FindInDescendants("space")) {
        // The delegate holds a Ref and tests it at the press, so a press that finds it empty does
        // nothing.
        engine::Ref<WindowUI> self(this);
        EventTriggerListener::Get(space.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self](engine::SceneObject*) {
                if (WindowUI* w = self.get()) w->ClickWindowOutSide();
            }));
    }
    m_CameraModel = root->FindInDescendants("camera_model");
    GetChilds();
}

void WindowUI::TweenerRun() {
    engine::UITweener* open = m_TweenerOpen.get();
    if (open == nullptr) return;
    open->ResetToBeginning();
    open->PlayForward();
}

void WindowUI::CloseBtnClick() { DestroyWindow(); }

void WindowUI::DestroyWindow() {
    // Drops a close still waiting from PlayClose, so a window closed by another path in the
    // meantime is not closed a second time.
    CancelInvoke();
    MainUI::OnDestroyWindowUI(gameObject());
}

void WindowUI::PlayClose() {
    engine::UITweener* close = m_TweenerClose.get();
    if (close == nullptr) {
        CloseBtnClick();
        return;
    }
    close->ResetToBeginning();
    close->PlayForward();
    Invoke("CloseBtnClick", close->duration + 0.1f);
}

void WindowUI::ClickWindowOutSide() {
    if (engine::SceneObject* model = m_CharacterModel.get()) {
        engine::Object::Destroy(model);
        m_CharacterModel = nullptr;
    }
    if (m_TweenerClose.get() != nullptr) {
        PlayClose();
        return;
    }
    engine::Log::Info("Destroy:" + gameObject()->name());
    CloseBtnClick();
}

void WindowUI::OpenCurrencyShopUI() {
    CloseBtnClick();
    if (MainUI::IsExistUI(UIName::EUI::ui_shop)) return;
    Service<IShopScreen>::Get().OpenCurrencyShop(nullptr);
}

void WindowUI::OpenCurrencyShopUI(std::any) {
    if (!MainUI::IsExistUI(UIName::EUI::ui_shop)) Service<IShopScreen>::Get().OpenCurrencyShop(nullptr);
    CloseBtnClick();
}

bool WindowUI::UIBtnReaction() {
    const float now = engine::Time::realtimeSinceStartup();
    // A refused press leaves m_BtnTime as it was: with a 1 s gap, presses at 5.0, 5.6 and 6.0 s
    // give true, false, true.
    if (now - m_BtnTime < m_BtnCD) return false;
    m_BtnTime = now;
    return true;
}

}  // namespace TzUI
