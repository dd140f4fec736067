// The script data the server event receivers read: one event raised as the
// protocol scripts raise it (lua_SetNetworkFlow with the code and its stack
// values), or one of the functions the receivers hand the scripts called,
// over global tables the input sets. The input is read as a small program:
//
//   byte 0      even: an event, the next byte its code (modulo the number
//               of codes). Odd: a script function of the receivers, a text
//               its name (a name none has picks one by its length).
//   then        operations to the end: an even byte pushes a stack value,
//               an odd one sets a global (a text name, then a value).
//   value       a tag byte: nil, a boolean, a small integer, a 32-bit
//               integer, a double (8 bytes), a text (length byte, bytes) or
//               a table (entry count, then key and value of each entry).
//
// The call runs protected, as the scripts' calls do. A Lua error out of the
// receivers (their reads never raise one) or an exception they let out is a
// failure. No tables are loaded and no screen is wired: every receiver takes
// the neutral answers.
#include <lua.hpp>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/local/CharacterManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReceiverWorld.h"
#include "fuzz/ScriptValues.h"
#include "net/bridge/CRegCallbackInfo.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/NetworkStatus.h"
#include "net/receive/ReceiveData.h"

namespace {

using tzfuzz::Input;
using tzfuzz::kMostDepth;
using tzfuzz::kMostNodes;
using tzfuzz::kMostStackValues;
using tzfuzz::PushValue;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The receivers keep preferences: in a folder of this run.
    static const std::string folder = tzfuzz::RunFolder("fuzz_script_data");
    tzfuzz::ReceiverWorld world(folder);
    const std::vector<NativeBridge::ScriptFunction>& functions = NativeBridge::ScriptFunctions();
    if (functions.empty()) std::abort();

    lua_State* L = luaL_newstate();
    if (L == nullptr) return 0;
    for (const NativeBridge::ScriptFunction& f : functions) CRegCallbackInfo::Register(L, f.name.c_str(), f.luafunc, f.protocol);

    lua_checkstack(L, 2 * kMostStackValues + 4 * kMostDepth);
    Input in(data, size);
    const bool event = (in.Byte() & 1) == 0;
    if (event) {
        lua_pushcfunction(L, &NativeBridge::lua_SetNetworkFlow);
        lua_pushnumber(L, in.Byte() % (static_cast<int>(NetworkStatus::ENetFlow::eMax) + 1));
    } else {
        const std::string name = in.Text();
        const NativeBridge::ScriptFunction* called = &functions[name.size() % functions.size()];
        for (const NativeBridge::ScriptFunction& f : functions)
            if (f.name == name) called = &f;
        lua_getglobal(L, called->name.c_str());
    }
    int args = event ? 1 : 0;
    int nodes = 0;
    while (!in.Empty() && nodes < kMostNodes) {
        if ((in.Byte() & 1) == 0) {
            if (args >= kMostStackValues) continue;
            PushValue(L, in, 0, nodes);
            ++args;
        } else {
            const std::string name = in.Text();
            PushValue(L, in, 0, nodes);
            lua_setglobal(L, name.c_str());
        }
    }
    const int status = lua_pcall(L, args, 0, 0);
    const bool escaped = engine::Log::HasCaptured(engine::LogType::Exception);
    lua_close(L);
    if (status != 0 || escaped) std::abort();
    return 0;
}
