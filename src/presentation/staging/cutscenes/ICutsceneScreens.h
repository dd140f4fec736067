#pragma once
// What the cutscene player asks of the screens above it, reached through
// Service<ICutsceneScreens>; the shell wires the screen manager's side.
// Unwired: no screen is open, nothing is shown or hidden.
#include <string_view>

#include "ui/framework/UIName.h"

class ICutsceneScreens {
public:
    static constexpr std::string_view kProvider =
        "MainUI (src/ui/framework) and DialogUI (src/ui/screens), wired by the shell";
    virtual ~ICutsceneScreens() = default;

    // Sets the object of the open screen active or inactive; false when it is not open.
    virtual bool SetScreenActive(TzUI::UIName::EUI ui, bool active) {
        (void)ui;
        (void)active;
        return false;
    }
    // The dialog screen's speaker model refreshed (DialogUI.RefreshModel).
    virtual void RefreshDialogModel() {}
};
