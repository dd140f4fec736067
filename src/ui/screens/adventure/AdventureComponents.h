#pragma once
// The component types of the adventure map screens, for their templates.
namespace TzUI {

void RegisterAdventureComponents();

}  // namespace TzUI
