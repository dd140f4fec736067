// The server's replies as the protocol scripts receive them: the sample's
// scripts started on the bridge as the client starts them, then one message
// of the world server handed to the scripts' message handler
// (OnNetworkEvent(2, "message", id, values...)), which reads it and hands it
// to the receivers. The input:
//
//   byte 0      the message: the handler at that position (modulo their
//               number) of the scripts' handler table, in id order.
//   then        the message's values to the end (fuzz/ScriptValues.h).
//
// A script may refuse a value it does not expect with a Lua error, as the
// client's network core logs and passes over; an exception out of the
// client's code, a crash or a sanitizer report is a failure.
#include <lua.hpp>
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/local/CharacterManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReceiverWorld.h"
#include "fuzz/ScriptValues.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/ReceiveData.h"

namespace {

// The sample's protocol scripts, named as the script bundle names them.
const NativeBridge::ScriptTable& SampleScripts() {
    static const NativeBridge::ScriptTable scripts = [] {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(TZ_SOURCE_DIR "/content/sample/luasrc"))
            if (e.is_regular_file()) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        NativeBridge::ScriptTable t;
        for (const auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            t.emplace_back(f.stem().string(), std::move(bytes));
        }
        if (t.empty()) std::abort();
        return t;
    }();
    return scripts;
}

// The ids of the scripts' message handlers, in order.
std::vector<double> HandlerIds(lua_State* L) {
    std::vector<double> ids;
    lua_getglobal(L, "NetSession");
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "handlers");
        if (lua_istable(L, -1)) {
            lua_pushnil(L);
            while (lua_next(L, -2) != 0) {
                if (lua_type(L, -2) == LUA_TNUMBER) ids.push_back(lua_tonumber(L, -2));
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The receivers keep preferences: in a folder of this run.
    static const std::string folder = tzfuzz::RunFolder("fuzz_script_replies");
    tzfuzz::ReceiverWorld world(folder);
    try {
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(SampleScripts());
    } catch (const std::exception&) {
        std::abort();  // the sample's scripts start
    }
    lua_State* L = NativeBridge::luaState();
    if (L == nullptr) std::abort();
    const std::vector<double> ids = HandlerIds(L);
    if (ids.empty()) std::abort();

    tzfuzz::Input in(data, size);
    lua_checkstack(L, tzfuzz::kMostStackValues + 4 * tzfuzz::kMostDepth + 8);
    lua_getglobal(L, "OnNetworkEvent");
    lua_pushnumber(L, 2);
    lua_pushliteral(L, "message");
    lua_pushnumber(L, ids[in.Byte() % ids.size()]);
    int args = 3;
    int nodes = 0;
    while (!in.Empty() && nodes < tzfuzz::kMostNodes && args < tzfuzz::kMostStackValues) {
        tzfuzz::PushValue(L, in, 0, nodes);
        ++args;
    }
    native::ProtectedCall(L, args, 0, 0);
    lua_settop(L, 0);
    if (engine::Log::HasCaptured(engine::LogType::Exception)) std::abort();
    return 0;
}
