#pragma once
// How the guide windows of the collection screens (the daily activity guide,
// the puzzle piece guide) take the player to a screen: shown by the manager
// at once, or loaded unshown, set up, then shown; and what they check.
#include <functional>

#include "data/tables/ETransportSceneType.h"
#include "ui/framework/UIName.h"

namespace TzUI {
class UI;
}

namespace TzUI::collection {

// The manager shows the screen itself once it has loaded.
void OpenScreen(UIName::EUI ui);
// The screen is loaded without being shown, set up, then shown.
void OpenPrepared(UIName::EUI ui, std::function<void(UI&)> set);
// The stage screen of a transport row (its id and area name; the map type
// too unless eTST_None); a transport without a row logs and opens nothing.
void OpenStage(int transportID, ETransportSceneType mapType = ETransportSceneType::eTST_None);
// The player is in a guild.
bool InGuild();

}  // namespace TzUI::collection
