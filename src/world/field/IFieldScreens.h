#pragma once
// What the field creatures ask of the stage overlay's windows, reached
// through Service<IFieldScreens>: the gem chest's key-or-gems window and the
// chest's reward window. Unwired: the gem chest's window answers close at
// once (the chest shuts again and the avatar is let go), no reward shows.
#include <functional>
#include <string_view>

#include "data/player/SceneTransferData.h"

class IFieldScreens {
public:
    static constexpr std::string_view kProvider = "StageScreens (src/ui/screens/stage), wired by the shell";
    virtual ~IFieldScreens() = default;

    // Whether a gem chest's window is open.
    virtual bool IsTreasureWindowOpen() { return false; }
    // Opens the gem chest's window (WindowTreasure on "window_default") for
    // the chest of that generate id: OK answers (generate id, gems spent),
    // its close buttons answer close.
    virtual void OpenTreasureWindow(int generateID, std::function<void(int generateID, int costGem)> ok,
                                    std::function<void()> close) {
        (void)generateID;
        (void)ok;
        if (close) close();
    }
    // The reward window of an opened chest ("window_display" on its chest
    // page) with the chest's drops.
    virtual void ShowTreasureReward(const SceneTransferDataDetail& drops) { (void)drops; }
};
