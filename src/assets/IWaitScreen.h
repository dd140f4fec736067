#pragma once
// The blocking wait overlay as the resource loader uses it while it releases
// every UI asset, reached through Service<IWaitScreen>. The loader owns this
// interface; the wait screen of the user interface provides it, wired by the
// shell. Unwired: nothing is shown.
#include <string_view>

class IWaitScreen {
public:
    static constexpr std::string_view kProvider = "WaitScreen (src/ui/framework)";
    virtual ~IWaitScreen() = default;

    // Shows the overlay (the dim layer only with blackScreen) for at most waitSec seconds.
    virtual void StartWait(bool blackScreen, float waitSec) {
        (void)blackScreen;
        (void)waitSec;
    }
    // Ends the wait and hides the overlay.
    virtual void StopWait() {}
};
