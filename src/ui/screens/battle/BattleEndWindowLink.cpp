/*
 * Loads the end window and, once it arrives, sets its end type before calling Init; a null window
 * is ignored.
 */
#include "ui/screens/battle/BattleEndWindowLink.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/battle/WindowEnd.h"

namespace TzUI {

void BattleEndWindowLink::OpenEndWindow(EWindowEndType page) {
    MainUI::LoadWindowUI<WindowEnd>(UIName::EUI::window_end, [page](WindowEnd* window) {
        if (window == nullptr) return;
        window->EndType = page;
        window->Init();
    });
}

}  // namespace TzUI
