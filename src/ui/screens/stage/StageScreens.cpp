/*
 * Loads the two chest windows and fills them for callers that know only IFieldScreens. Each
 * callback sets the window's fields first and calls Init last.
 */
#include "ui/screens/stage/StageScreens.h"

#include "ui/framework/MainUI.h"
#include "ui/framework/UIName.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/stage/WindowTreasure.h"

namespace TzUI {

bool StageScreens::IsTreasureWindowOpen() {
    // The name window_default also carries other windows, such as WindowCheck, so the lookup gives
    // the type too.
    return MainUI::GetWindowUI<WindowTreasure>(UIName::EUI::window_default) != nullptr;
}

void StageScreens::OpenTreasureWindow(int generateID, std::function<void(int generateID, int costGem)> ok,
                                      std::function<void()> close) {
    // The answers and the id are captured by value, so the callback does not depend on this call's
    // arguments.
    MainUI::LoadWindowUI<WindowTreasure>(UIName::EUI::window_default, [generateID, ok, close](WindowTreasure* window) {
        if (window == nullptr) return;
        window->m_eventOK = WindowTreasure::EventOK::FromCallable(ok);
        window->m_eventClose = WindowTreasure::EventClose::FromCallable(close);
        window->GenerateID = generateID;
        window->Init();
    });
}

void StageScreens::ShowTreasureReward(const SceneTransferDataDetail& drops) {
    // The drops are copied, since the caller's reference may end before the callback runs.
    MainUI::LoadWindowUI<WindowDisplay>(UIName::EUI::window_display, [drops](WindowDisplay* window) {
        if (window == nullptr) return;
        window->ContenType = WindowDisplay::EDisplayCotentType::eDCT_Treasue;
        window->TreasureDropData = drops;
        window->Init();
    });
}

}  // namespace TzUI
