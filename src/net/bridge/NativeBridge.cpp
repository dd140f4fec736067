#include "net/bridge/NativeBridge.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/LOG.h"
#include "core/Service.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/text/Format.h"
#include "native/scripthost/NetworkCore.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/IStartUp.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge_State.h"

// The state, the start-up and shut-down, and the script functions of the
// other parts; the calls into the scripts, the script-callable functions and
// the native side are in NativeBridge_<Concern>.cpp.

namespace {

// Source text only: a precompiled chunk could break the virtual machine's
// own checks, so scripts may not build code from bytes.
constexpr const char* kSafeLoaders = R"(
local loadstring, type, sub, concat = loadstring, type, string.sub, table.concat
local function safeloadstring(text, name)
  if type(text) == "string" and sub(text, 1, 1) == "\27" then
    return nil, "precompiled chunks are not accepted"
  end
  return loadstring(text, name)
end
local function safeload(reader, name)
  if type(reader) ~= "function" then return nil, "load expects a function" end
  local parts = {}
  while true do
    local piece = reader()
    if piece == nil or piece == "" then break end
    if type(piece) ~= "string" then return nil, "reader function must return a string" end
    parts[#parts + 1] = piece
  end
  return safeloadstring(concat(parts), name)
end
_G.loadstring = safeloadstring
_G.load = safeload
)";

void OpenLibrary(lua_State* L, lua_CFunction open, const char* name) {
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    lua_call(L, 1, 0);
}

void SetGlobalNil(lua_State* L, const char* name) {
    lua_pushstring(L, name);
    lua_pushnil(L);
    lua_rawset(L, LUA_GLOBALSINDEX);
}

// Takes one function out of an open library's table (nothing when the library is not open).
void SetLibraryFieldNil(lua_State* L, const char* library, const char* field) {
    const int top = lua_gettop(L);
    lua_pushstring(L, library);
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (lua_istable(L, -1)) {
        lua_pushstring(L, field);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_settop(L, top);
}

// The parts of the standard libraries the protocol scripts need.
void OpenScriptLibraries(lua_State* L) {
    int top = lua_gettop(L);
    OpenLibrary(L, luaopen_base, "");
    OpenLibrary(L, luaopen_package, LUA_LOADLIBNAME);
    OpenLibrary(L, luaopen_table, LUA_TABLIBNAME);
    OpenLibrary(L, luaopen_string, LUA_STRLIBNAME);
    OpenLibrary(L, luaopen_math, LUA_MATHLIBNAME);
    OpenLibrary(L, luaopen_os, LUA_OSLIBNAME);
    lua_settop(L, top);

    SetGlobalNil(L, "dofile");
    SetGlobalNil(L, "loadfile");

    // No script turns a function into bytecode: precompiled chunks are never loaded.
    SetLibraryFieldNil(L, LUA_STRLIBNAME, "dump");

    // os keeps its clock and date functions only.
    lua_pushliteral(L, LUA_OSLIBNAME);
    lua_rawget(L, LUA_GLOBALSINDEX);
    int os = lua_gettop(L);
    lua_createtable(L, 0, 4);
    for (const char* keep : {"clock", "date", "difftime", "time"}) {
        lua_pushstring(L, keep);
        lua_pushstring(L, keep);
        lua_rawget(L, os);
        lua_rawset(L, -3);
    }
    lua_pushliteral(L, LUA_OSLIBNAME);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_GLOBALSINDEX);
    lua_settop(L, top);

    SetLibraryFieldNil(L, LUA_LOADLIBNAME, "loadlib");

    if (luaL_loadbuffer(L, kSafeLoaders, std::char_traits<char>::length(kSafeLoaders), "=bridge") != 0 ||
        native::ProtectedCall(L, 0, 0, 0) != 0) {
        LOG::logE(std::string("script loaders not installed: ") + lua_tostring(L, -1));
        // Without the checked loaders there is no code loading from text at all.
        SetGlobalNil(L, "loadstring");
        SetGlobalNil(L, "load");
    }
    lua_settop(L, top);
}

}  // namespace

lua_State* NativeBridge::luaState() { return BridgeStateOf().L; }
const std::string& NativeBridge::luafilepath() { return BridgeStateOf().luafilepath; }
EProcessStatus NativeBridge::handshakeState() { return BridgeStateOf().handshakeState; }
engine::DelegateChain<void(int)>& NativeBridge::handshakeStatecb() { return BridgeStateOf().handshakeStatecb; }
std::vector<CRegCallbackInfo>& NativeBridge::LuaCallbackTable() { return BridgeStateOf().callbacks; }

void NativeBridge::AddScriptFunction(const char* name, Lua_CallBackFunc luafunc, CRegCallbackInfo::Protocol protocol) {
    NativeBridgeState& s = BridgeStateOf();
    auto it = std::find_if(s.scriptFunctions.begin(), s.scriptFunctions.end(),
                           [&](const ScriptFunction& f) { return f.name == name; });
    if (it != s.scriptFunctions.end()) {
        if (it->luafunc == luafunc && it->protocol == protocol) return;
        it->luafunc = luafunc;
        it->protocol = protocol;
    } else {
        s.scriptFunctions.push_back({name, luafunc, protocol});
    }
    if (s.L != nullptr) CRegCallbackInfo::Register(s.L, name, luafunc, protocol);
}

const std::vector<NativeBridge::ScriptFunction>& NativeBridge::ScriptFunctions() { return BridgeStateOf().scriptFunctions; }

std::string& NativeBridge::datapath() {
    NativeBridgeState& s = BridgeStateOf();
    if (!s.datapath) s.datapath = engine::Paths::PersistentDataPath();
    return *s.datapath;
}

void NativeBridge::initial() {
    LOG::SetActive(true);
    RegisterCppCallback();
    datapath() += "/game/";
    engine::Log::Info(engine::Format("data path = {0}", datapath()));
    engine::Log::Info(engine::Format("luafilepathpath = {0}", luafilepath()));
    engine::Log::Info(engine::Format("Init ASSETBOUNDLE_DOWNLOADING_PATH = {0}", VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH()));
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    loader->execute();
}

void NativeBridge::RegisterCppCallback() {
    native::set_cpp_log_callback(&NativeBridge::NativeLogLine);
    CRegCallbackInfo::Hold("cpp_log_callback", INativeCallback::cpp_log_callback(&NativeBridge::NativeLogLine));
    native::set_native_netprocessing(&NativeBridge::NetProcessing);
    CRegCallbackInfo::Hold("net_processing_callback",
                           INativeCallback::net_processing_callback(&NativeBridge::NetProcessing));
}

bool NativeBridge::RegisterLuaCallback(ScriptTable& luaDict) {
    NativeBridgeState& s = BridgeStateOf();
    if (s.L != nullptr) {
        // One state per process: a second start-up replaces the first.
        LuaClose();
    }
    // Guarded: a Lua error outside a protected call is logged and raised as
    // an exception, and a script that runs too long is stopped.
    s.L = native::NewScriptState();
    s.messageHandlerRef = LUA_NOREF;
    lua_State* L = s.L;
    if (L == nullptr) return false;

    using P = CRegCallbackInfo::Protocol;
    CRegCallbackInfo::Register(L, "lua_LoadModule", &NativeBridge::lua_LoadModule, P::Status);
    CRegCallbackInfo::Register(L, "lua_LoadScript", &NativeBridge::lua_LoadScript, P::Status);
    CRegCallbackInfo::Register(L, "lua_SetNetworkState", &NativeBridge::lua_SetNetworkState);
    CRegCallbackInfo::Register(L, "lua_SetNetworkFlow", &NativeBridge::lua_SetNetworkFlow);
    CRegCallbackInfo::Register(L, "lua_MessageDialog", &NativeBridge::lua_MessageDialog);
    CRegCallbackInfo::Register(L, "lua_MessageDialogTextIndex", &NativeBridge::lua_MessageDialogTextIndex);
    CRegCallbackInfo::Register(L, "luaSetClientPlatformID", &NativeBridge::luaSetClientPlatformID);

    OpenScriptLibraries(L);

    // The functions of the other parts (each receiver file hands over its own).
    for (const ScriptFunction& f : s.scriptFunctions) CRegCallbackInfo::Register(L, f.name.c_str(), f.luafunc, f.protocol);

    native::luaActiveCustomLoadModule(L);
    CsInitNetworkCore(L, datapath());

    std::vector<std::string> names;
    names.reserve(luaDict.size());
    for (const auto& [name, bytes] : luaDict) names.push_back(name);
    for (const std::string& name : names) {
        const std::vector<std::uint8_t>* bytes = nullptr;
        bool emptied = true;
        for (const auto& [n, b] : luaDict)
            if (n == name) {
                emptied = !b.has_value();
                bytes = b ? &*b : nullptr;
                break;
            }
        if (emptied) continue;  // already run as a module
        LoadLuaFromMemory(L, name, bytes);
        engine::Log::Warning(name);
    }
    lua_settop(L, 0);  // what the scripts returned is not kept

    engine::Log::Info("Lua InitialNetwork");
    // Without the scripts' network set-up there is nothing to hand over to:
    // scripts without "InitialNetwork" fail here with the script error.
    CallLuaScript("InitialNetwork", {});
    Service<IStartUp>::Get().InitNetworkComplete();
    return true;
}

int NativeBridge::LoadLuaFromMemory(lua_State* L, const std::string& scriptName,
                                    const std::vector<std::uint8_t>* script) {
    if (script == nullptr || script->empty() || L == nullptr) return 0;
    // Lua does not verify bytecode: the bundle's scripts run from source only.
    if ((*script)[0] == static_cast<std::uint8_t>(LUA_SIGNATURE[0]))
        throw LuaScriptException(scriptName + ": a precompiled chunk is refused (scripts load from source only)");
    int base = lua_gettop(L);
    lua_pushcfunction(L, native::TracebackHandler);
    std::string chunkName = "@" + scriptName;
    int rc = luaL_loadbuffer(L, reinterpret_cast<const char*>(script->data()), script->size(), chunkName.c_str());
    if (rc == 0) rc = native::ProtectedCall(L, 0, LUA_MULTRET, base + 1);
    if (rc != 0) {
        std::size_t len = 0;
        const char* msg = lua_tolstring(L, -1, &len);
        std::string text = msg ? std::string(msg, len) : std::string("(no message)");
        lua_settop(L, base);
        throw LuaScriptException(scriptName + ": " + text);
    }
    lua_remove(L, base + 1);  // the message handler; the results stay
    return 0;
}

void NativeBridge::LuaClose() {
    try {
        CallLuaScript("DestroyLua", {});
    } catch (const std::exception& e) {
        LOG::logE(std::string("DestroyLua failed: ") + e.what());
    }
    NativeBridgeState& s = BridgeStateOf();
    if (s.L != nullptr) native::CloseScriptState(s.L);
    s.L = nullptr;
    s.messageHandlerRef = LUA_NOREF;
}
