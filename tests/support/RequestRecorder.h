#pragma once
// The script bridge started with request functions that record their calls
// instead of sending them: each named function appends "Name(arg,arg)" to the
// Lua list "sent", which SentRequests reads back.
//
//   tztest::StartRequestRecorder({"UIPoint", "UIPointBeSee"});
//   SendData::luaPoint(9);
//   EXPECT_EQ(tztest::SentRequests(), (std::vector<std::string>{"UIPoint(9)"}));
#include <lua.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"

namespace tztest {

inline void StartRequestRecorder(std::initializer_list<const char*> functions) {
    std::string code = R"(
function InitialNetwork() end
sent = {}
local function recorder(name)
  return function(...)
    local parts = {}
    for i = 1, select('#', ...) do parts[#parts + 1] = tostring(select(i, ...)) end
    sent[#sent + 1] = name .. '(' .. table.concat(parts, ',') .. ')'
  end
end
)";
    for (const char* name : functions) code += std::string(name) + " = recorder('" + name + "')\n";
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    NativeBridge::ScriptTable scripts;
    scripts.emplace_back("recorder", std::vector<std::uint8_t>(code.begin(), code.end()));
    loader->OnScriptsLoaded(std::move(scripts));
}

inline std::vector<std::string> SentRequests() {
    std::vector<std::string> out;
    lua_State* L = NativeBridge::luaState();
    if (L == nullptr) return out;
    lua_getglobal(L, "sent");
    if (lua_istable(L, -1)) {
        const int n = static_cast<int>(lua_objlen(L, -1));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, -1, i);
            if (const char* s = lua_tostring(L, -1)) out.emplace_back(s);
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
    return out;
}

}  // namespace tztest
