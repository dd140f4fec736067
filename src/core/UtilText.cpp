#include "core/UtilText.h"

#include "engine/text/Format.h"

namespace Util {

std::string ColorMagenta(std::string_view text) { return engine::Format("<color=magenta>{0}</color>", text); }

}  // namespace Util
