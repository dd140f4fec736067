#pragma once
// The component types of the hub, its ticker and pop-ins, the notice window
// and the story dialog, entered for templates (the framework's and the
// lists' with them).
namespace TzUI {

void RegisterMainMenuComponents();

}  // namespace TzUI
