#pragma once
// TzUI::HeroScreensLink: what the receivers ask of the hero screens
// (IHeroScreens), answered by the screen that is loaded. The shell wires it
// (Service<IHeroScreens>).
#include "net/receive/IHeroScreens.h"

namespace TzUI {

class HeroScreensLink : public IHeroScreens {
public:
    // The astrolabe screen, when loaded, lights the star.
    void SublimateSuccess(int starId) override;
    // The strengthen window, when open, shows the piece again.
    void RefreshEquipUpgrade() override;
    // The gear screen, when loaded, shows a strengthen result.
    void ShowStrengthenResult(int kind, int level) override;
    // The gem refine screen, when loaded, gets its buttons back.
    void GemRefineRefused() override;
};

}  // namespace TzUI
