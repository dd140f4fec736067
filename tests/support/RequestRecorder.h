#pragma once
// The script bridge started with the request recorder of the tests
// (tests/fixtures/net/request_recorder.lua) in place of the protocol scripts:
// every request function records its call, with the global argument tables
// set at that moment, instead of sending it ("UIPoint(9)",
// "UIUseSkill(1) FamilyOpValues={1=9}").
//
//   tztest::StartRequestRecorder();
//   SendData::luaPointBeSee(9);
//   EXPECT_EQ(tztest::SentRequests(), (std::vector<std::string>{"UIPointBeSee(9)"}));
#include <lua.hpp>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"

namespace tztest {

inline void StartRequestRecorder() {
    std::ifstream in(TZ_SOURCE_DIR "/tests/fixtures/net/request_recorder.lua", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string code = ss.str();
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    NativeBridge::ScriptTable scripts;
    scripts.emplace_back("request_recorder", std::vector<std::uint8_t>(code.begin(), code.end()));
    loader->OnScriptsLoaded(std::move(scripts));
}

// The calls recorded so far, in order.
inline std::vector<std::string> SentRequests() {
    std::vector<std::string> out;
    lua_State* L = NativeBridge::luaState();
    if (L == nullptr) return out;
    lua_getglobal(L, "RecordedCalls");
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
