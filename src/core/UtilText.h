#pragma once
// Text helpers that need no table: colour tags, text measurement, safe
// number parsing, hit-point percentages and logging shortcuts. The helpers
// that read the text tables are in data/tables/UtilTableText.h.
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>
#include <type_traits>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/text/Format.h"
#include "engine/ui/Color.h"
// The sound-list and layer helpers live with the scene helpers.
#include "core/UtilScene.h"

namespace engine {
class SceneObject;
class Transform;
}

namespace Util {

// "<color=magenta>{0}</color>"
std::string ColorMagenta(std::string_view text);

// The text with every "(Clone)" removed.
std::string EliminateCloneWord(std::string_view text);
// The text rebuilt one UTF-16 unit at a time, each unit encoded on its own:
// characters beyond the basic plane (and malformed bytes) become U+FFFD per
// unit.
std::string ConvertUniCode(std::string_view text);
// The text passed through the platform's default encoding (UTF-8) and back:
// malformed bytes become U+FFFD.
std::string StringToUtf8(std::string_view text);

// ---- colour tags ----
std::string ColorRed(std::string_view text);        // "<color=red>{0}</color>"
std::string ColorGreen(std::string_view text);      // "<color=green>{0}</color>"
std::string ColorBlue(std::string_view text);       // "<color=blue>{0}</color>"
std::string ColorPurple(std::string_view text);     // "<color=purple>{0}</color>"
std::string ColorYellow(std::string_view text);     // "<color=yellow>{0}</color>"
std::string ColorWhite(std::string_view text);      // "<color=white>{0}</color>"
std::string ColorDeepGreen(std::string_view text);  // "<color=#88EDCFFF>{0}</color>"
// text = colorTag + text + "</color>".
void SetStringColor(std::string_view colorTag, std::string& text);
// Only the first character coloured: "<color=#9BDBD7>" + first + "</color>" + rest.
void SetStringFirstColor(std::string& text);

// A colour from 6 or 8 hexadecimal digits, with or without "#": red, green,
// blue, and alpha from the last two of 8 digits (else 1). Other texts log an
// error; their unreadable channels are 0.
engine::Color HexColorToColor(std::string_view hex);
// Blinks once per second: the target colour while the timer is below 0 or
// its fraction below 0.5, otherwise the origin colour.
engine::Color TwinkleColor(float timer, const engine::Color& origin, const engine::Color& target);

// ---- text measurement (0 without transform or text widget) ----
// The summed advance of every character of the widget's text.
float GetWidthOfWord(engine::Transform* transform);
// The height the widget's text needs at its width.
float GetHeightOfWord(engine::Transform* transform);

// ---- numbers ----
int ToInt(std::string_view text);        // 0 when it is no 32-bit integer
float ToFloat(std::string_view text);    // 0 when it is no number
double ToDouble(std::string_view text);  // 0 when it is no number
// True when num and flag share a set bit.
bool HasFlag(int num, int flag);
// min <= value <= max (false whenever min > max).
bool InRange(int value, int min, int max);
// Hit points as a percentage: 0 when MaxHp < 1; with Isround rounded up,
// else rounded half to even.
float HpShow(int NowHp, int MaxHp, bool Isround);
// ratio * 100 rounded up.
float HpShow(float ratio);

// ---- logging shortcuts ----
// Logs the message as an error and answers 0.
int ErrorProcess(std::string_view message);

// True when the reference is empty. A destroyed scene component that is
// still referenced counts as present.
template <class T>
bool ObjIsNull(const engine::Ref<T>& object) {
    return !object.HasTarget();
}
template <class T>
bool ObjIsNull(const std::shared_ptr<T>& object) {
    return object == nullptr;
}
template <class T>
bool ObjIsNull(const T* object) {
    return object == nullptr;
}

// When the object is a collection, logs "{0}: {1}" for each element with its
// index from 0; otherwise nothing.
template <class C>
void Dump(const C& object) {
    if constexpr (std::ranges::range<C> && !std::is_convertible_v<const C&, std::string_view>) {
        int i = 0;
        for (const auto& element : object) engine::Log::Info(engine::Format("{0}: {1}", i++, element));
    }
}


}  // namespace Util
