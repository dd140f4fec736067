#pragma once
// Registers the hero and team formation components (avatars, their
// triggers, team pages and rows, the drag pieces, the team and roster
// screens) with the engine's component registry.
namespace TzUI {

void RegisterHeroComponents();

}  // namespace TzUI
