#include "net/bridge/NativeBridge.h"

#include <optional>
#include <string>

#include "core/LOG.h"
#include "core/Service.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/NativeBridge_State.h"
#include "platform/sdk/CvSDKCall.h"

// Calls into the scripts.

namespace {

// The refusals and the failure of a call, kept out of the way of the usual
// call; each leaves the stack at `base`.
[[gnu::noinline, gnu::cold]] bool RefuseTooManyArguments(std::string_view functionName, std::size_t count) {
    LOG::logE(engine::Format("CallLuaScript:({0}) too many arguments: {1}", functionName, count));
    return false;
}

[[gnu::noinline, gnu::cold]] bool RefuseArgument(lua_State* L, int base, std::string_view functionName, std::size_t i,
                                                 const LuaArg& a) {
    LOG::logE(engine::Format("CallLuaScript:({0}) index:{1} type:{2}", functionName, i, a.TypeName()));
    lua_settop(L, base);
    return false;
}

[[noreturn, gnu::noinline, gnu::cold]] void ThrowCallFailure(lua_State* L, int base, std::string_view functionName) {
    std::size_t len = 0;
    const char* msg = lua_tolstring(L, -1, &len);
    std::string text = msg ? std::string(msg, len) : std::string("(no message)");
    lua_settop(L, base);
    throw LuaScriptException(std::string(functionName) + ": " + text);
}

}  // namespace

// The call starts a 64-byte line, so its cost does not move with the code
// linked before it (about 0.1 of a raw protected call's time, seen between
// builds that changed nothing here).
[[gnu::aligned(64)]] bool NativeBridge::CallLuaScript(std::string_view functionName, const std::vector<LuaArg>& args) {
    NativeBridgeState& state = BridgeStateOf();
    lua_State* const L = state.L;
    if (L == nullptr) return false;
    // Read once: nothing the call runs changes the caller's arguments.
    const LuaArg* const first = args.data();
    const std::size_t count = args.size();
    // A request may be sent while a registered function handles a server
    // event and still reads that event's values from the stack: the call
    // works above them and leaves the stack as it found it.
    const int base = lua_gettop(L);
    // The handler, the function and the arguments: within the LUA_MINSTACK
    // slots a C caller always has, no check is needed.
    const std::size_t need = count + 2;
    if (static_cast<std::size_t>(base) + need > LUA_MINSTACK && !lua_checkstack(L, static_cast<int>(need)))
        return RefuseTooManyArguments(functionName, count);
    PushMessageHandler(state, L);  // below the function
    lua_pushlstring(L, functionName.data(), functionName.size());
    // Not checked: calling a global the scripts do not have, or one that is
    // no function, is a script error like any other ("attempt to call a nil
    // value" with its traceback).
    lua_rawget(L, LUA_GLOBALSINDEX);
    for (std::size_t i = 0; i < count; ++i) {
        const LuaArg& a = first[i];
        switch (a.kind()) {
            case LuaArg::Kind::Bytes:
                lua_pushlstring(L, reinterpret_cast<const char*>(a.Bytes().data()), a.Bytes().size());
                break;
            case LuaArg::Kind::Bool: lua_pushboolean(L, a.Bool() ? 1 : 0); break;
            case LuaArg::Kind::Int16:
            case LuaArg::Kind::Int32: lua_pushnumber(L, static_cast<lua_Number>(a.Int())); break;
            case LuaArg::Kind::Text: lua_pushlstring(L, a.Text().data(), a.Text().size()); break;
            case LuaArg::Kind::Null:
            case LuaArg::Kind::Unsupported: return RefuseArgument(L, base, functionName, i, a);
        }
    }
    if (native::ProtectedCall(L, static_cast<int>(count), 0, base + 1) != 0) ThrowCallFailure(L, base, functionName);
    lua_settop(L, base);
    return true;
}

void NativeBridge::UILogin(const std::string& LoginMode) { CallLuaScript("UILogin", {LoginMode}); }

void NativeBridge::UserInfoCvSDK(const std::string& UID, const std::string& Token) {
    // No device id is a missing argument: the call is refused.
    const std::optional<std::string> device = CvSDKCall::API_GetDeviceID();
    CallLuaScript("UserInfoCvSDK", {UID, Token, device ? LuaArg(*device) : LuaArg(nullptr), "Android"});
}

void NativeBridge::luaDeleteAccount() { CallLuaScript("UIDeleteAccount", {}); }

void NativeBridge::RedirectConnectLoginIP(const std::string& ip, const std::string& port) {
    lua_State* L = BridgeStateOf().L;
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
