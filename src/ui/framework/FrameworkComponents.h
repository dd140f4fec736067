#pragma once
// Enters the screen manager's and the common windows' component types (and
// the UI toolkit's) in the ComponentRegistry, so UI templates can name them
// ("TzUI.MainUI", "TzUI.WindowCheck", "TzUI.HintUI", ...). Call once at
// start-up before the first UI template is instantiated; again does nothing.
namespace TzUI {

void RegisterFrameworkComponents();

}  // namespace TzUI
