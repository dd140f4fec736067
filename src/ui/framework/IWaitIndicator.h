#pragma once
// What the screen manager and the common windows ask of the wait indicators,
// reached through Service<IWaitIndicator>. Unwired: nothing is shown.
#include <string_view>

namespace TzUI {

class IWaitIndicator {
public:
    static constexpr std::string_view kProvider = "LoadingRoll and WaitScreen (src/assets)";
    virtual ~IWaitIndicator() = default;

    // Shows or hides the wait spinner (LoadingRoll::ShowWaitLoading(bool)).
    virtual void ShowWaitLoading(bool show) { (void)show; }
    // The spinner's own calls back into it (LoadingRoll::CloseWaitLoading,
    // LoadingRoll::ShowWaitLoading(closeAfterSeconds)).
    virtual void CloseWaitLoading() {}
    virtual void ShowWaitLoadingFor(float closeAfterSeconds) { (void)closeAfterSeconds; }
    // Lifts the blocking wait overlay (WaitScreen::StopWait).
    virtual void StopWaitScreen() {}
};

}  // namespace TzUI
