#pragma once
// What the SDK's callbacks ask of the parts above the SDK bridge (the screen
// manager, the player settings, the login screen), reached through
// Service<ISdkCallbackLinks> and wired by the shell. Unwired: nothing happens.
#include <string_view>

class ISdkCallbackLinks {
public:
    static constexpr std::string_view kProvider = "MainUI, GlobalPlayerSetting and the login screen (src/shell)";
    virtual ~ISdkCallbackLinks() = default;

    // Closes every open pop-up window (MainUI::OnAllDestroyWindow).
    virtual void CloseAllWindows() {}
    // The SDK hid its floating help button: the helper setting goes off
    // (GlobalPlayerSetting::Helper).
    virtual void FloatingHelperHidden() {}
    // The SDK reports that its account logged out: the saved login data and
    // the account itself are deleted (LoginUI::DeleteAccountSaveData) once the
    // player has confirmed it.
    virtual void AccountLoggedOut() {}
};
