#pragma once
// The script bridge of the bridge benchmarks: a fresh world with one script
// loaded (its "InitialNetwork" included), the engine's log output off while
// it runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"

namespace tzbench {

inline void StartBridge(const std::string& code) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    NativeBridge::ScriptTable scripts;
    scripts.emplace_back("bench.lua", std::vector<std::uint8_t>(code.begin(), code.end()));
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    loader->OnScriptsLoaded(std::move(scripts));
}

inline void StopBridge() {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(true);
}

}  // namespace tzbench
