#pragma once
// A script that stands in for the protocol scripts' requests: each named
// request function notes its call ("UIName:arg:arg") in the global list Sent.
#include <initializer_list>
#include <string>

#include "../BridgeTestSupport.h"

namespace tztest {

inline std::string RecordingScripts(std::initializer_list<const char*> names) {
    std::string list;
    for (const char* name : names) list += std::string(list.empty() ? "" : ", ") + "\"" + name + "\"";
    return R"(
function InitialNetwork() end
Sent = {}
for _, name in ipairs({ )" + list + R"( }) do
  _G[name] = function(...)
    local parts = { name }
    for i = 1, select("#", ...) do parts[#parts + 1] = tostring((select(i, ...))) end
    Sent[#Sent + 1] = table.concat(parts, ":")
  end
end
)";
}

// The calls noted since the last call (joined by spaces), then forgotten.
inline std::string TakeSent() {
    std::string sent = LuaGlobal("table.concat(Sent, ' ')");
    RunLua("Sent = {}");
    return sent;
}

}  // namespace tztest
