#pragma once
// The client's screen manager and event system as the start-up keeps them.

namespace tztest {

// Makes the screen manager "UIManager" from the sample's built-in template and
// an "EventSystem", both kept across scene loads. False when the template
// gives no object.
bool KeepScreenManagerAndEvents();

}  // namespace tztest
