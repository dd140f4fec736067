#pragma once
// The script bridge's process-wide state, shared by the NativeBridge_<Concern>.cpp
// files (not for other callers); reset with the world, which closes the state.
#include <optional>
#include <string>
#include <vector>

#include "core/Resettable.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/NativeBridge.h"

struct NativeBridgeState {
    lua_State* L = nullptr;
    // The traceback message handler of the calls into the scripts, made once
    // per state and kept in its registry (LUA_NOREF until the first call).
    int messageHandlerRef = LUA_NOREF;
    std::string luafilepath;
    EProcessStatus handshakeState = EProcessStatus::eIdle;
    engine::DelegateChain<void(int)> handshakeStatecb;
    std::optional<std::string> datapath;
    std::vector<CRegCallbackInfo> callbacks;
    std::vector<NativeBridge::ScriptFunction> scriptFunctions;

    void OnReset() {
        if (L == nullptr) return;
        // Nothing of the old world may hear from the closing state.
        native::set_native_netprocessing(nullptr);
        native::set_cpp_log_callback(nullptr);
        native::CloseScriptState(L);
        L = nullptr;
        messageHandlerRef = LUA_NOREF;
    }
};

inline NativeBridgeState& BridgeStateOf() { return Resettable<NativeBridgeState>::Get(); }

// Makes the message handler of the calls into the scripts and keeps it in the
// state's registry (once per state).
[[gnu::noinline, gnu::cold]] inline void MakeMessageHandler(NativeBridgeState& s) {
    lua_pushcfunction(s.L, native::TracebackHandler);
    s.messageHandlerRef = luaL_ref(s.L, LUA_REGISTRYINDEX);
}

// Pushes the message handler of a protected call into the scripts onto `L`,
// the state's `L`.
inline void PushMessageHandler(NativeBridgeState& s, lua_State* L) {
    if (s.messageHandlerRef == LUA_NOREF) MakeMessageHandler(s);
    lua_rawgeti(L, LUA_REGISTRYINDEX, s.messageHandlerRef);
}
