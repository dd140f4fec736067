#pragma once
// What the parts below the user interface ask of the wait indicators (the
// resource loader, the connection control, the server event receivers),
// reached through Service<IWaitIndicator>; the indicators are screens of the
// user interface, wired by the shell. Unwired: nothing is shown.
#include <string_view>

class IWaitIndicator {
public:
    static constexpr std::string_view kProvider = "LoadingRoll, ConnectingRoll and WaitScreen (src/ui/framework)";
    virtual ~IWaitIndicator() = default;

    // Shows or hides the wait spinner (LoadingRoll::ShowWaitLoading(bool)).
    virtual void ShowWaitLoading(bool show) { (void)show; }
    // Closes the wait spinner (LoadingRoll::CloseWaitLoading).
    virtual void CloseWaitLoading() {}
    // Raises the blocking wait overlay (the dim layer only with blackScreen)
    // for at most waitSec seconds (WaitScreen::StartWait).
    virtual void StartWaitScreen(bool blackScreen, float waitSec) {
        (void)blackScreen;
        (void)waitSec;
    }
    // Holds the wait spinner closed for the moment, or lets it show again
    // (LoadingRoll::TempClose).
    virtual void TempCloseWaitLoading(bool needTempClose) { (void)needTempClose; }
    // Lifts the blocking wait overlay (WaitScreen::StopWait).
    virtual void StopWaitScreen() {}
    // Shows or closes the connecting indicator (ConnectingRoll::ShowWaitLoading(bool),
    // ConnectingRoll::CloseWaitLoading).
    virtual void ShowConnecting(bool show) { (void)show; }
};
