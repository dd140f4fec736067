#pragma once
// Enters the list and item widget components that UI templates name (and the
// framework's, which they build on) in the component registry.
namespace TzUI {
void RegisterListComponents();
}
