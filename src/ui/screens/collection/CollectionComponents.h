#pragma once
// Registers the component types of the hero collection screens.
namespace TzUI {
void RegisterCollectionComponents();
}
