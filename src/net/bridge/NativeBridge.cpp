#include "net/bridge/NativeBridge.h"

#include <exception>
#include <memory>

#include "core/LOG.h"
#include "core/UtilText.h"
#include "data/tables/UtilTableText.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/text/Format.h"
#include "native/scripthost/NetworkCore.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NetSeams.h"
#include "net/bridge/NetworkStatus.h"
#include "net/receive/CUpdateFriendInfo.h"
#include "net/receive/CUpdateHeroInfo.h"
#include "net/receive/UpdateItemmallInfo.h"

namespace {

struct BridgeState {
    lua_State* L = nullptr;
    std::string luafilepath;
    EProcessStatus handshakeState = EProcessStatus::eIdle;
    engine::DelegateChain<void(int)> handshakeStatecb;
    std::optional<std::string> datapath;
    std::vector<CRegCallbackInfo> callbacks;
};

BridgeState& State() {
    static BridgeState state;
    static const bool registered = [] {
        engine::App::RegisterReset([] {
            BridgeState& s = State();
            if (s.L != nullptr) {
                // Nothing of the old world may hear from the closing state.
                native::set_native_netprocessing(nullptr);
                native::set_cpp_log_callback(nullptr);
                lua_close(s.L);
            }
            s = BridgeState();
        });
        return true;
    }();
    (void)registered;
    return state;
}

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

    lua_pushliteral(L, LUA_LOADLIBNAME);
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (lua_istable(L, -1)) {
        lua_pushliteral(L, "loadlib");
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_settop(L, top);

    if (luaL_loadbuffer(L, kSafeLoaders, std::char_traits<char>::length(kSafeLoaders), "=bridge") != 0 ||
        native::ProtectedCall(L, 0, 0, 0) != 0) {
        LOG::logE(std::string("script loaders not installed: ") + lua_tostring(L, -1));
        // Without the checked loaders there is no code loading from text at all.
        SetGlobalNil(L, "loadstring");
        SetGlobalNil(L, "load");
    }
    lua_settop(L, top);
}

bool HasExtension(const std::string& name) {
    std::size_t slash = name.rfind('/');
    std::size_t dot = name.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

}  // namespace

lua_State* NativeBridge::luaState() { return State().L; }
const std::string& NativeBridge::luafilepath() { return State().luafilepath; }
EProcessStatus NativeBridge::handshakeState() { return State().handshakeState; }
engine::DelegateChain<void(int)>& NativeBridge::handshakeStatecb() { return State().handshakeStatecb; }
std::vector<CRegCallbackInfo>& NativeBridge::LuaCallbackTable() { return State().callbacks; }

std::string& NativeBridge::datapath() {
    BridgeState& s = State();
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
    BridgeState& s = State();
    if (s.L != nullptr) {
        // One state per process: a second start-up replaces the first.
        LuaClose();
    }
    // Guarded: a Lua error outside a protected call is logged and raised as
    // an exception, and a script that runs too long is stopped.
    s.L = native::NewScriptState();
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

    CUpdateHeroInfo::RegLuaFunction(L);
    CUpdateFriendInfo::RegLuaFunction(L);
    UpdateItemmallInfo::RegLuaFunction(L);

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

    engine::Log::Info("Lua InitialNetwork");
    CallLuaScript("InitialNetwork", {});
    if (auto& done = NetSeams::InitNetworkComplete()) done();
    return true;
}

int NativeBridge::LoadLuaFromMemory(lua_State* L, const std::string& scriptName,
                                    const std::vector<std::uint8_t>* script) {
    if (script == nullptr || script->empty() || L == nullptr) return 0;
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
    BridgeState& s = State();
    if (s.L != nullptr) lua_close(s.L);
    s.L = nullptr;
}

bool NativeBridge::CallLuaScript(std::string_view functionName, const std::vector<LuaArg>& args) {
    lua_State* L = State().L;
    if (L == nullptr) return false;
    lua_settop(L, 0);
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 2)) {
        LOG::logE(engine::Format("CallLuaScript:({0}) too many arguments: {1}", functionName, args.size()));
        return false;
    }
    lua_pushlstring(L, functionName.data(), functionName.size());
    lua_rawget(L, LUA_GLOBALSINDEX);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const LuaArg& a = args[i];
        switch (a.kind()) {
            case LuaArg::Kind::Bytes:
                lua_pushlstring(L, reinterpret_cast<const char*>(a.Bytes().data()), a.Bytes().size());
                break;
            case LuaArg::Kind::Bool: lua_pushboolean(L, a.Bool() ? 1 : 0); break;
            case LuaArg::Kind::Int16:
            case LuaArg::Kind::Int32: lua_pushnumber(L, static_cast<lua_Number>(a.Int())); break;
            case LuaArg::Kind::Text: lua_pushlstring(L, a.Text().data(), a.Text().size()); break;
            case LuaArg::Kind::Null:
            case LuaArg::Kind::Unsupported:
                LOG::logE(engine::Format("CallLuaScript:({0}) index:{1} type:{2}", functionName, i, a.TypeName()));
                return false;
        }
    }
    lua_pushcfunction(L, native::TracebackHandler);
    lua_insert(L, 1);  // below the function, for this call only
    int rc = native::ProtectedCall(L, static_cast<int>(args.size()), 0, 1);
    lua_remove(L, 1);
    if (rc == 0) return true;
    std::size_t len = 0;
    const char* msg = lua_tolstring(L, -1, &len);
    std::string text = msg ? std::string(msg, len) : std::string("(no message)");
    lua_pop(L, 1);
    throw LuaScriptException(std::string(functionName) + ": " + text);
}

void NativeBridge::UILogin(const std::string& LoginMode) { CallLuaScript("UILogin", {LoginMode}); }

void NativeBridge::UserInfoCvSDK(const std::string& UID, const std::string& Token) {
    auto& deviceId = NetSeams::GetDeviceID();
    CallLuaScript("UserInfoCvSDK", {UID, Token, deviceId ? deviceId() : std::string(), "Android"});
}

void NativeBridge::luaDeleteAccount() { CallLuaScript("UIDeleteAccount", {}); }

void NativeBridge::RedirectConnectLoginIP(const std::string& ip, const std::string& port) {
    lua_State* L = State().L;
    if (L != nullptr) {
        int top = lua_gettop(L);
        lua_pushliteral(L, "UserInfo");
        lua_rawget(L, LUA_GLOBALSINDEX);
        if (lua_istable(L, -1)) {
            lua_pushliteral(L, "LoginServerIP");
            lua_pushlstring(L, ip.data(), ip.size());
            lua_rawset(L, -3);
            lua_pushliteral(L, "LoginServerPort");
            lua_pushlstring(L, port.data(), port.size());
            lua_rawset(L, -3);
        } else {
            LOG::logE("RedirectConnectLoginIP: the scripts have no UserInfo table");
        }
        lua_settop(L, top);
    }
    engine::Log::Info(engine::Format("RedirectConnectLoginIP ip:{0} port:{1}", ip, port));
}

int NativeBridge::lua_LoadModule(lua_State* L) {
    std::optional<std::string> requested = LuaRead::Text(L, 1);
    if (!requested) return -3;
    std::string name = *requested;
    if (!HasExtension(name)) name += ".lua";
    if (name == "socket.core") return native::luaopen_socket_core(L);

    std::string found;
    const std::vector<std::uint8_t>* script = nullptr;
    if (!Lualoader::FindScript(name, found, script)) {
        LOG::logD(engine::Format("<color=red>lua_LoadModule:</color> {0} not found!", name));
        return -3;
    }
    // Copy, then empty the entry before the script runs, so the start-up loop
    // skips it and a script that requires itself on the way finds it done.
    std::optional<std::vector<std::uint8_t>> bytes;
    if (script) bytes = *script;
    Lualoader::RemoveScript(found);
    try {
        LoadLuaFromMemory(L, found, bytes ? &*bytes : nullptr);
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
        return -1;
    }
    return 0;
}

int NativeBridge::lua_LoadScript(lua_State* L) { return lua_LoadModule(L); }

int NativeBridge::lua_SetNetworkState(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    NetworkStatus::m_eStatus() = static_cast<NetworkStatus::ENetStatus>(LuaRead::Int(L, 1));
    return 0;
}

int NativeBridge::lua_SetNetworkFlow(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    std::int32_t code = LuaRead::Int(L, 1);
    if (code < 1 || code > static_cast<std::int32_t>(NetworkStatus::ENetFlow::eMax)) return 0;
    try {
        NetworkStatus::UpdateNetFlow(static_cast<NetworkStatus::ENetFlow>(code), L);
    } catch (const std::exception& e) {
        engine::Log::Exception(engine::Format("lua_SetNetworkFlow({0}): {1}", code, e.what()));
    } catch (...) {
        engine::Log::Exception(engine::Format("lua_SetNetworkFlow({0}): unknown exception", code));
    }
    return 0;
}

int NativeBridge::lua_MessageDialog(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    std::string text = LuaRead::Text(L, 1).value_or(std::string());
    try {
        if (auto& hint = NetSeams::CallHintUI()) hint(text);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("lua_MessageDialog: ") + e.what());
    }
    return 0;
}

int NativeBridge::lua_MessageDialogTextIndex(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    std::int32_t index = LuaRead::Int(L, 1);
    try {
        std::string shown = Util::GetTextIndex(static_cast<ETextIndex>(index));
        if (auto& hint = NetSeams::CallHintUI()) hint(shown);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("lua_MessageDialogTextIndex: ") + e.what());
    }
    return 0;
}

int NativeBridge::luaSetClientPlatformID(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    std::int32_t id = LuaRead::Int(L, 1);
    if (auto& set = NetSeams::SetPlatformID()) set(id);
    return 0;
}

void NativeBridge::NetProcessing(int state) {
    State().handshakeState = static_cast<EProcessStatus>(state);
    try {
        State().handshakeStatecb(state);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("NetProcessing: ") + e.what());
    } catch (...) {
        engine::Log::Exception("NetProcessing: unknown exception");
    }
}

void NativeBridge::NativeLogLine(const char* text, int len, int type) {
    if (type != native::kHostLogError) {
        LOG::disable_log(text, len, type);
        return;
    }
    try {
        LOG::logE("script host: " + IntPtrToString(text, len));
    } catch (...) {
        // A log line must never unwind into the script host.
    }
}

std::string NativeBridge::IntPtrToString(const char* strBuf, int len) {
    if (strBuf == nullptr || len <= 0) return std::string();
    return std::string(strBuf, static_cast<std::size_t>(len));
}

std::vector<std::uint8_t> NativeBridge::IntPtrToByteArray(const char* buf, int len) {
    if (buf == nullptr || len <= 0) return {};
    const auto* p = reinterpret_cast<const std::uint8_t*>(buf);
    return std::vector<std::uint8_t>(p, p + len);
}

bool NativeBridge::CsInitNetworkCore(lua_State* L, const std::string& path) {
    return native::CsInitNetworkCore(L, path.c_str());
}
bool NativeBridge::CsCreateServerConnection(int servertype, const std::string& ip, int port, int Protocoldefine) {
    return native::CsCreateServerConnection(servertype, ip.c_str(), port, Protocoldefine);
}
bool NativeBridge::CsSendCommandRequest(int servertype, int id) { return native::CsSendCommandRequest(servertype, id); }
void NativeBridge::CsCloseServerConnection(int servertype) { native::CsCloseServerConnection(servertype); }
void NativeBridge::CsReleaseNetworkCore(lua_State* L) { native::CsReleaseNetworkCore(L); }
void NativeBridge::CsUpdateEventQueue(float seconds) { native::CsUpdateEventQueue(seconds); }
