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
        lua_close(L);
        L = nullptr;
    }
};

inline NativeBridgeState& BridgeStateOf() { return Resettable<NativeBridgeState>::Get(); }
