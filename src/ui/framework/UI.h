#pragma once
// TzUI::UI: base of the full screens. A screen is a component on the root of
// its template's instance; the screen manager (MainUI) opens it, stacks it,
// initialises it with the assets it asked for, refreshes it and closes it.
//
// Virtual operations in slot order: GetTransform, OnPreLoad, OnTop,
// CheckIsBack, OnBackKey, Culling, Init, Refresh, SetMenuState. The hub screen
// (the base of every feature screen) also overrides the hooks below them,
// through which the manager reaches the shared menu bar.
#include <any>
#include <string>

#include "data/tables/EAchievementFlag.h"
#include "data/tables/EBioJobType.h"
#include "data/tables/ECollectBelong.h"
#include "data/player/FriendDB.h"
#include "data/player/HeroDB.h"
#include "data/player/MailData.h"
#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "ui/framework/ERefresh.h"
#include "ui/framework/IUI.h"
#include "ui/framework/UIName.h"

class IAsyncRequestLoad;
class IRequestAsset;
class ILoadAdapter;

namespace engine {
class Canvas;
}

namespace TzUI {

class UI : public engine::Component, public IUI {
public:
    using ERefresh = TzUI::ERefresh;

    UI() = default;
    UI(const UI&) = default;

    // ---- virtual slots ----
    // The screen's root node.
    engine::Transform* GetTransform() override { return transform(); }
    // Queues the assets the screen needs before its Init (nothing by default).
    virtual void OnPreLoad(IAsyncRequestLoad& request) { (void)request; }
    // The screen became the top screen again (nothing by default).
    virtual void OnTop() {}
    // Whether the back button may close it (true by default).
    virtual bool CheckIsBack() { return true; }
    // The device back key reached it as the top screen (nothing by default).
    virtual void OnBackKey() {}
    // Stops the 3D world from being drawn behind the screen.
    virtual void Culling();
    // Sets the screen up with the finished pre-load batch; false when it cannot.
    virtual bool Init(IRequestAsset& request) = 0;
    // Redraws for the refresh codes the screen handles.
    virtual void Refresh(ERefresh refreshType) = 0;
    // Applies the screen's menu flags to the shared menu bar.
    virtual void SetMenuState() = 0;

    // ---- hooks of the hub screen (nothing on other screens) ----
    // Whether the screen is built on the hub screen's class; the manager then
    // raises the lock and tutorial events when it opens it.
    virtual bool IsMenuScreen() const { return false; }
    // Hides the shared menu bar while a staged sequence plays / shows it again.
    virtual void TempHideMenu() {}
    virtual void ResumeHideMenu() {}

    // ---- refresh entry ----
    // The screen's own refresh handler: runs Refresh once the screen has been
    // initialised; codes that arrive before are dropped.
    void DelegateRefresh(ERefresh refreshType);
    bool IsInitialised() const { return m_bInit; }
    void SetInitialised(bool on) { m_bInit = on; }

    // Whether the screen's object is named after that screen.
    bool Equals(UIName::EUI ui) const;

    // The canvas of the screen's root (null when the template has none).
    engine::Canvas* GetCanvas() const;
    // Shows or hides the screen through its canvas.
    void SetCanvasEnabled(bool on);

    // ---- menu flags (read by the hub's bar) ----
    void SetMenuShow(bool menuTop, bool menuTopMarquee, bool sceneShow, bool backShow, bool menuShow);
    bool m_MenuTop = true;
    bool m_MenuTopMarquee = true;
    bool m_SceneShow = true;
    bool m_BackShow = true;
    bool m_MenuShow = true;

    // ---- press debounce ----
    // A press is accepted when at least m_BtnCD seconds of real time have
    // passed since the last accepted one (m_BtnTime).
    void SetBtnCD(float cdTime) { m_BtnCD = cdTime; }
    bool UIBtnReaction();
    bool UIBtnReaction(float cd);
    float m_BtnCD = 1.5f;
    float m_BtnTime = 0.0f;

    // Opens the shop screen "ui_shop" on its currency tab unless it is open;
    // the second form is a message box's confirm action (the carried object
    // is ignored). The screen that asked stays; a shop arriving after it has
    // gone is destroyed unopened.
    void OpenCurrencyShopUI();
    void OpenCurrencyShopUI(std::any carrier);

    // ---- selections shared by the screens, kept for the whole run ----
    // The class filter and the order last confirmed in a sort window, the
    // friend tab shown, the mail box shown, the collection group selected on
    // the collection screen, and the achievement filter.
    static EBioJobType& m_ClassSort();
    static ESortSequenceType& m_SequenceSort();
    static EFriendTabType& m_FriendSort();
    static EMailType& m_MailSort();
    static ECollectBelong& m_CollectSort();
    static engine::OrderedMap<EAchievementFlag, bool>& m_AchievementFilter();

    // The screen's asset loader (set by the manager).
    ILoadAdapter* IALoader = nullptr;

private:
    bool m_bInit = false;
};

}  // namespace TzUI
