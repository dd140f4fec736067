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
#include "net/bridge/CRegCallbackInfo.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/NetworkStatus.h"
#include "net/receive/ReceiveData.h"

namespace {

constexpr int kMostStackValues = 40;
constexpr int kMostDepth = 6;
constexpr int kMostEntries = 16;
constexpr int kMostNodes = 4000;

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    bool Empty() const { return m_Pos >= m_Size; }
    uint8_t Byte() { return m_Pos < m_Size ? m_Data[m_Pos++] : 0; }
    template <class T>
    T Raw() {
        T value{};
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) b = Byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    std::string Text() {
        const size_t n = Byte() % 65;
        std::string s;
        while (s.size() < n && !Empty()) s.push_back(static_cast<char>(Byte()));
        return s;
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
};

// Pushes one value read from the input.
void PushValue(lua_State* L, Input& in, int depth, int& nodes) {
    ++nodes;
    switch (in.Byte() % 7) {
        case 0: lua_pushnil(L); break;
        case 1: lua_pushboolean(L, in.Byte() & 1); break;
        case 2: lua_pushnumber(L, static_cast<int8_t>(in.Byte())); break;
        case 3: lua_pushnumber(L, in.Raw<int32_t>()); break;
        case 4: lua_pushnumber(L, in.Raw<double>()); break;
        case 5: {
            const std::string s = in.Text();
            lua_pushlstring(L, s.data(), s.size());
            break;
        }
        default: {
            const int entries = in.Byte() % (kMostEntries + 1);
            lua_newtable(L);
            if (depth >= kMostDepth) break;
            for (int k = 0; k < entries && !in.Empty() && nodes < kMostNodes; ++k) {
                PushValue(L, in, depth + 1, nodes);  // the key
                const bool usable = !lua_isnil(L, -1) && !(lua_isnumber(L, -1) && lua_tonumber(L, -1) != lua_tonumber(L, -1));
                if (!usable) {
                    lua_pop(L, 1);
                    lua_pushnumber(L, k + 1);  // a key Lua cannot take becomes the entry's position
                }
                PushValue(L, in, depth + 1, nodes);
                lua_rawset(L, -3);
            }
            break;
        }
    }
}

// The receivers keep preferences: in a folder of this run, not the default one.
const std::string& DataFolder() {
    static const std::string folder = [] {
        char name[] = "/tmp/fuzz_script_data.XXXXXX";
        const char* made = mkdtemp(name);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    engine::Paths::SetPersistentDataPath(DataFolder());
    engine::Log::SetCapture(true);
    CharacterManager::instance();
    ReceiveData receiver;
    receiver.Init();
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
