#pragma once
// What the player-local services and the server event receivers ask of the
// screen manager, reached through Service<IScreenManager>; the shell wires
// the screen manager (MainUI). Unwired, there is no screen manager, no
// screen or window is open and none opens.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/SGetRewardData.h"
#include "engine/Ref.h"
#include "ui/framework/ERefresh.h"
#include "ui/framework/UIName.h"

class FriendData;

namespace engine {
class Component;
}

class IScreenManager {
public:
    static constexpr std::string_view kProvider = "MainUI (src/ui/framework), wired by the shell";
    using EUI = TzUI::UIName::EUI;
    virtual ~IScreenManager() = default;

    // Whether a screen of that name is on the stack.
    virtual bool IsExistUI(EUI ui) {
        (void)ui;
        return false;
    }
    // Whether a window of that name is open.
    virtual bool IsExistWindowUI(EUI ui) {
        (void)ui;
        return false;
    }
    // Whether that screen is the top screen.
    virtual bool IsTopUI(EUI ui) {
        (void)ui;
        return false;
    }
    // Opens the window; once made it is handed to `opened` and initialised
    // (its Init). A window that cannot be made is not handed over.
    virtual void OpenWindow(EUI ui, std::function<void(engine::Ref<engine::Component> window)> opened) {
        (void)ui;
        (void)opened;
    }
    // Closes the window of that name, when open.
    virtual void CloseWindow(EUI ui) { (void)ui; }

    // Whether the screen manager exists (MainUI.main).
    virtual bool Exists() { return false; }
    // The own refresh of one open screen or window (its DelegateRefresh),
    // not the broadcast.
    virtual void RefreshUI(EUI ui, TzUI::ERefresh code) {
        (void)ui;
        (void)code;
    }
    // Destroys the screen of that name, when on the stack.
    virtual void DestroyUI(EUI ui) { (void)ui; }
    // Destroys every screen, the hub kept when asked (MainUI.OnAllDestroyUI).
    virtual void DestroyAllUI(bool keepMenu) { (void)keepMenu; }
    // Pops the top screen (MainUI.OnDestroyTopUI).
    virtual void DestroyTopUI(bool excludeMainMenu, bool skipCheck) {
        (void)excludeMainMenu;
        (void)skipCheck;
    }
    // Destroys the screens of these names that are on the stack, then shows
    // the screen now on top again (marked with MainUI.SetUIPreDeleteUI, then
    // MainUI.ExecutePreDeleteUI and MainUI.ReSetNowUI).
    virtual void DestroyUIs(const std::vector<EUI>& uis) { (void)uis; }
    // The message box ("window_default", WindowCheck): the window type, the
    // title, the text in the middle layout, no cost, the single yes button
    // that only closes it. A box that cannot be made shows nothing.
    virtual void ShowMessageBox(int windowType, const std::string& title, const std::string& text) {
        (void)windowType;
        (void)title;
        (void)text;
    }
    // The reward window ("window_get", WindowGet): once made, the wait
    // indicator is closed first when asked (also when no window comes), the
    // window takes the page (-1: the one it shows), the show type and the
    // list, and initialises itself.
    virtual void ShowRewardWindow(int pageType, int showType, std::vector<SGetRewardData> rewards,
                                  bool closeWaitFirst) {
        (void)pageType;
        (void)showType;
        (void)rewards;
        (void)closeWaitFirst;
    }
    // The player search of the input window, when open
    // (WindowInput.UpdateSearchFriendData).
    virtual void UpdateSearchFriendData(std::shared_ptr<FriendData> card) { (void)card; }
};
