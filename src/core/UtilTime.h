#pragma once
// Timer and date helpers: the stage timer and the elapsed-time debug line
// (the "minutes / hours / days ago" words are in data/tables/UtilTableText.h).
#include <cstdint>
#include <string>
#include <string_view>

// How a stage timer is shown.
enum ETimerCountType : int32_t {
    eTCT_None = 0,      // no timer, hidden
    eTCT_PosCount = 1,  // counts up from 0 to the limit
    eTCT_NegCount = 2,  // counts down from the limit to 0
};

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Util {

// Shows or hides a stage timer and writes its "{0:D2}:{1:D2}" minutes and
// seconds: counting up shows the seconds run (at most the limit), counting
// down the seconds left (0 once past the limit). Answers the seconds left, or
// -1 with the root hidden and the text untouched for eTCT_None.
float UpdateSceneTimerUI(ETimerCountType type, float nowTimer, float maxTimer, engine::SceneObject* root,
                         engine::Text* text);

// Stores the device's local date and time now as the start of a measurement.
void SetBeginTime();
// Logs "{0}:{1}" with the message in blue and, in red, the time since
// SetBeginTime written as a time span ("[d.]hh:mm:ss[.fffffff]").
void ComputeRunTime(std::string_view message);

}  // namespace Util
