#pragma once
// The bridge between the client and the native script host: the one Lua state
// that runs the protocol scripts, the functions registered in it, the calls
// into the scripts, and the native callbacks of the script host.
//
// Scripts are downloaded code. The bridge runs only what the resource loader
// delivers for the script bundle "luasrc" (the loader hands out scripts only
// from a bundle whose hash matched its manifest), and opens only the parts of
// the Lua standard libraries the scripts need: base (without dofile and
// loadfile; loadstring and load take source text only), package (modules
// come only through the bridge's module loader), table, string, math and the
// clock and date functions of os. There is no io, no debug library, no
// os.execute and no loading of native libraries.
#include <lua.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Delegate.h"
#include "engine/FramePacing.h"
#include "net/bridge/CRegCallbackInfo.h"
#include "net/bridge/LuaArg.h"

enum class EProcessStatus : std::int32_t { eBusy = 0, eIdle = 1 };

// A script error: the Lua error message with its traceback.
class LuaScriptException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The native callbacks' shapes (they are only declared here).
class INativeCallback {
public:
    using cpp_log_callback = void (*)(const char* text, int len, int type);
    using net_processing_callback = void (*)(int state);
    using HandShakeStateCallBack = engine::Delegate<void(int)>;
};

class NativeBridge {
public:
    static constexpr const char* DLLNAME = "tolua";

    // ---- state (one per process, reset with the world) ----
    // The one Lua state; null when there is none.
    static lua_State* luaState();
    static const std::string& luafilepath();
    static EProcessStatus handshakeState();
    // Listeners told of each handshake report, in subscription order.
    static engine::DelegateChain<void(int)>& handshakeStatecb();
    // Working folder handed to the network core; starts as the persistent data
    // folder and gets "/game/" appended when the bridge starts.
    static std::string& datapath();
    // Every function handed to the scripts or to native code.
    static std::vector<CRegCallbackInfo>& LuaCallbackTable();

    // ---- script functions of the other parts ----
    // A function another part (the receivers) hands the scripts.
    struct ScriptFunction {
        std::string name;
        Lua_CallBackFunc luafunc = nullptr;
        CRegCallbackInfo::Protocol protocol = CRegCallbackInfo::Protocol::Plain;
    };
    // Adds a function to the list every new state registers, after the
    // bridge's own functions and the libraries, in the order added; while a
    // state exists it is registered there at once. A name already listed with
    // the same function changes nothing; with another function, the new one
    // takes its place (and is registered at once too).
    static void AddScriptFunction(const char* name, Lua_CallBackFunc luafunc,
                                  CRegCallbackInfo::Protocol protocol = CRegCallbackInfo::Protocol::Plain);
    static const std::vector<ScriptFunction>& ScriptFunctions();

    // ---- start-up and shut-down ----
    // Starts the bridge: switches the tagged log on, installs the native
    // callbacks, and starts loading the scripts on the start-up component.
    static void initial();
    static void RegisterCppCallback();
    // Creates the state, registers the functions, opens the libraries, binds
    // the network core, runs every script of `luaDict` in its order (a script
    // already run as a module is skipped) and calls "InitialNetwork", then
    // hands over to the start-up. A script error, or scripts without
    // "InitialNetwork", stop it with a LuaScriptException. Returns true.
    using ScriptTable = std::vector<std::pair<std::string, std::optional<std::vector<std::uint8_t>>>>;
    static bool RegisterLuaCallback(ScriptTable& luaDict);
    // Compiles and runs one script in `L`; its results stay on the stack. No
    // bytes: nothing happens. Returns 0; a failure raises LuaScriptException.
    static int LoadLuaFromMemory(lua_State* L, const std::string& scriptName, const std::vector<std::uint8_t>* script);
    // Calls "DestroyLua" and closes the state. A script error in "DestroyLua"
    // is logged and the state is closed all the same.
    static void LuaClose();

    // ---- calls into the scripts ----
    // Calls the global function `functionName` with `args` in order. False
    // when there is no state, or when an argument is not supported (logged
    // with the function name); a script error (also calling a global the
    // scripts do not have, or one that is not a function) raises
    // LuaScriptException. The stack is left as the call found it, so a
    // registered function may send requests and still read its arguments.
    static bool CallLuaScript(std::string_view functionName, const std::vector<LuaArg>& args);
    static void UILogin(const std::string& LoginMode);
    static void UserInfoCvSDK(const std::string& UID, const std::string& Token);
    static void luaDeleteAccount();
    // Writes UserInfo.LoginServerIP and UserInfo.LoginServerPort as texts.
    static void RedirectConnectLoginIP(const std::string& ip, const std::string& port);

    // ---- script-callable functions (registered as Lua globals of the same name) ----
    // Module loader: name at position 1; 0 when found and run, -3 when there
    // is no such script, -1 when it failed (message on top of the stack).
    static int lua_LoadModule(lua_State* L);
    static int lua_LoadScript(lua_State* L);
    static int lua_SetNetworkState(lua_State* L);
    static int lua_SetNetworkFlow(lua_State* L);
    static int lua_MessageDialog(lua_State* L);
    static int lua_MessageDialogTextIndex(lua_State* L);
    static int luaSetClientPlatformID(lua_State* L);

    // ---- native callbacks ----
    // The network core's handshake report: stored, then every listener is told.
    static void NetProcessing(int state);
    // The host's log lines: ordinary lines are dropped, error lines go to the
    // tagged error log.
    static void NativeLogLine(const char* text, int len, int type);

    // ---- native text ----
    static std::string IntPtrToString(const char* strBuf, int len);
    static std::vector<std::uint8_t> IntPtrToByteArray(const char* buf, int len);

    // ---- the network core, as the client calls it ----
    static bool CsInitNetworkCore(lua_State* L, const std::string& datapath);
    static bool CsCreateServerConnection(int servertype, const std::string& ip, int port, int Protocoldefine);
    static bool CsSendCommandRequest(int servertype, int id);
    static void CsCloseServerConnection(int servertype);
    static void CsReleaseNetworkCore(lua_State* L);
    static void CsUpdateEventQueue(float seconds);
    // The core's sockets for the main loop's idle wait (a wait source of
    // engine::FramePacing): the frame after a reply arrives runs at once.
    static bool CsIdleWatches(std::vector<engine::FramePacing::Watch>& watches);
};
