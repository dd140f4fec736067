#pragma once
// TzUI::BattleEndWindowLink: the battle HUD's end window behind the stage
// flow's IBattleEndWindow, wired by the shell: "window_end" loaded through
// the screen manager, its end type set in the load callback, then Init.
#include "data/local/IBattleEndWindow.h"

namespace TzUI {

class BattleEndWindowLink : public IBattleEndWindow {
public:
    void OpenEndWindow(EWindowEndType page) override;
};

}  // namespace TzUI
