/*
 * Forwards galaxy, gear and gem results to the screen concerned. The galaxy and gem refine screens
 * are looked up at the moment of the call, so a result that finds its screen not loaded is
 * dropped.
 */
#include "ui/screens/hero/HeroScreensLink.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/hero/EquipUpGrade.h"
#include "ui/screens/hero/GalaxyUI.h"
#include "ui/screens/hero/GemRefineUI.h"
#include "ui/screens/hero/HeroEquipUI.h"

namespace TzUI {

void HeroScreensLink::SublimateSuccess(int starId) {
    if (GalaxyUI* screen = MainUI::GetUI<GalaxyUI>(UIName::EUI::ui_galaxy)) screen->SublimateSuccess(starId);
}

void HeroScreensLink::RefreshEquipUpgrade() { EquipUpGrade::RefreshOpenWindow(); }

void HeroScreensLink::ShowStrengthenResult(int kind, int level) {
    HeroEquipUI::ShowStrengthenResultOnScreen(kind, level);
}

void HeroScreensLink::GemRefineRefused() {
    if (GemRefineUI* screen = MainUI::GetUI<GemRefineUI>(UIName::EUI::ui_gem_refine)) screen->RefineRefused();
}

}  // namespace TzUI
