#pragma once
// What the countdowns ask of the hub, reached through
// Service<IMainMenuEffects>. Unwired: nothing is shown.
#include <string_view>

class IMainMenuEffects {
public:
    static constexpr std::string_view kProvider = "MainMenu, the hub screen (src/ui/screens/mainmenu)";
    virtual ~IMainMenuEffects() = default;

    // Restarts the hub's key-gain effect, when the hub is open
    // (MainMenu.ShowGainKeyEffect).
    virtual void ShowGainKeyEffect() {}
    // Re-checks the notice markers and shows the daily free-stamina marker or
    // the click-me marker by the point manager's marker type, when the hub is
    // open (MainMenu.SetPointUI).
    virtual void SetPointUI() {}
};
