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
};

}  // namespace TzUI
