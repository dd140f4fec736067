/*
 * Shows one effect with the menu hidden, and ends the awakening show once told to.
 */
#include "ui/screens/hero/AwakeUI.h"

#include "presentation/staging/shows/AwakeController.h"
#include "ui/framework/Show.h"

namespace TzUI {

void AwakeUI::Awake() {
    MainMenu::Awake();
    m_Effect = gameObject()->FindChild("s70078");
    SetMenuShow(false, false, false, false, false);
}

bool AwakeUI::Init(IRequestAsset& request) {
    (void)request;  // neither base step runs: the show owns the screen
    Show(m_Effect, true);
    return true;
}

// Other refresh types are ignored, and IsValid guards against a controller that no longer exists.
void AwakeUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_HeroAwake && AwakeController::IsValid()) AwakeController::DestroyController();
}

}  // namespace TzUI
