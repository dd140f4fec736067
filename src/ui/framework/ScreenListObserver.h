#pragma once
// Who the screen manager (MainUI) tells right after a screen is stacked or
// taken off, and after a window is added or taken out, so that a window
// opened and closed within one frame is seen both times (the client's event
// log). Null when none; reset with the world.
#include <functional>

namespace TzUI {

std::function<void()>& ScreenListObserver();

}  // namespace TzUI
