#pragma once
// The component types of the hero gear screens, registered once at start-up.
namespace TzUI {

void RegisterGearComponents();

}  // namespace TzUI
