#pragma once
// TzUI::StageScreens: the stage overlay's windows for the field creatures
// (IFieldScreens, wired by the shell): the gem chest's key-or-gems window
// (WindowTreasure on "window_default") and an opened chest's reward window
// ("window_display" on its chest page).
#include "world/field/IFieldScreens.h"

namespace TzUI {

class StageScreens : public IFieldScreens {
public:
    bool IsTreasureWindowOpen() override;
    void OpenTreasureWindow(int generateID, std::function<void(int generateID, int costGem)> ok,
                            std::function<void()> close) override;
    void ShowTreasureReward(const SceneTransferDataDetail& drops) override;
};

}  // namespace TzUI
