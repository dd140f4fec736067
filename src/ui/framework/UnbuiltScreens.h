#pragma once
// The screens and windows the client opens by name before they exist: the
// code already opens them (a hub entry, a link, a receiver), but there is no
// UI template for them in the sample content yet. Opening one logs "UI
// template <name> could not be loaded." and leaves the screens as they are.
//
// The list shrinks as screens land: the issue that builds a screen adds its
// template and takes its name off here. A test holds it exact: every name the
// code opens has its template or stands here, and nothing here has a
// template or is no longer opened.
#include "ui/framework/UIName.h"

namespace TzUI {

inline constexpr UIName::EUI kUnbuiltScreens[] = {
    // heroes and teams
    UIName::EUI::ui_puzzle,
    // maps and battles outside the main road
    UIName::EUI::ui_raid,
    UIName::EUI::ui_befall,
    // rewards
    UIName::EUI::ui_reward_special,
};

}  // namespace TzUI
