#pragma once
// The message of the activity keys running short: the hours the keys take
// to come back (parameter 49, seconds), truncated toward zero (1800 s reads
// 0 hours).
#include <string>

namespace TzUI::adventure {

// The whole hours of `seconds`, truncated toward zero.
int RecoverHours(float seconds);
// The message box "not enough activity keys" with those hours. When
// parameter 49 cannot be read: nothing, or with `zeroWhenMissing` 0 hours.
void ShowKeysShort(bool zeroWhenMissing = false);

}  // namespace TzUI::adventure
