#include "ui/screens/hero/HeroScreensLink.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/hero/GalaxyUI.h"

namespace TzUI {

void HeroScreensLink::SublimateSuccess(int starId) {
    if (GalaxyUI* screen = MainUI::GetUI<GalaxyUI>(UIName::EUI::ui_galaxy)) screen->SublimateSuccess(starId);
}

}  // namespace TzUI
