#pragma once
// Text helpers: colour tags.
#include <string>
#include <string_view>

namespace Util {

// "<color=magenta>{0}</color>"
std::string ColorMagenta(std::string_view text);

}  // namespace Util
