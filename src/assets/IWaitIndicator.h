#pragma once
// What the screen manager, the common windows, the server event receivers
// and the connection control ask of the wait indicators, reached through
// Service<IWaitIndicator>. Unwired: nothing is shown.
#include <string_view>

class IWaitIndicator {
public:
    static constexpr std::string_view kProvider = "LoadingRoll, ConnectingRoll and WaitScreen (src/assets)";
    virtual ~IWaitIndicator() = default;

    // Shows or hides the wait spinner (LoadingRoll::ShowWaitLoading(bool)).
    virtual void ShowWaitLoading(bool show) { (void)show; }
    // The spinner's own calls back into it (LoadingRoll::CloseWaitLoading,
    // LoadingRoll::ShowWaitLoading(closeAfterSeconds)).
    virtual void CloseWaitLoading() {}
    virtual void ShowWaitLoadingFor(float closeAfterSeconds) { (void)closeAfterSeconds; }
    // Lifts the blocking wait overlay (WaitScreen::StopWait).
    virtual void StopWaitScreen() {}
    // Shows or closes the connecting indicator (ConnectingRoll::ShowWaitLoading(bool),
    // ConnectingRoll::CloseWaitLoading).
    virtual void ShowConnecting(bool show) { (void)show; }
};
