#pragma once
// What the hero grids ask of the hero roster "ui_army", reached through
// Service<IArmyScreen>. Unwired: no job filter.
#include <string_view>

#include "data/tables/EBioJobType.h"

namespace TzUI {

class IArmyScreen {
public:
    static constexpr std::string_view kProvider = "ArmyUI, the hero roster \"ui_army\" (src/ui/screens/hero)";
    virtual ~IArmyScreen() = default;

    // The roster's job filter for the grid's hero lists.
    virtual EBioJobType ClassSort() { return eBJT_None; }
};

}  // namespace TzUI
