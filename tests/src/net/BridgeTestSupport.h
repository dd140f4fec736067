#pragma once
// Helpers of the script bridge tests: script tables from text or from the
// sample scripts, the tagged log captured, and the network pump.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/LOG.h"
#include "engine/Log.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"

namespace tztest {

inline NativeBridge::ScriptTable Scripts(std::initializer_list<std::pair<std::string, std::string>> scripts) {
    NativeBridge::ScriptTable t;
    for (const auto& [name, code] : scripts) t.emplace_back(name, std::vector<std::uint8_t>(code.begin(), code.end()));
    return t;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// BUNDLE_VERSION of the sample's "clientversion" (content/sample/bundles/db).
constexpr int kSampleBundleVersion = 180417;

// The sample game's protocol scripts, named like the script bundle names
// them (file name without its last extension), in name order.
inline NativeBridge::ScriptTable SampleScripts() {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(TZ_SOURCE_DIR "/content/sample/luasrc"))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    NativeBridge::ScriptTable t;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string code = ss.str();
        t.emplace_back(f.stem().string(), std::vector<std::uint8_t>(code.begin(), code.end()));
    }
    return t;
}

// The bridge started on the sample scripts the way the main entry starts it
// (native callbacks, then the scripts), its login server the sample
// server's; and its end: connections closed, the state closed.
inline void StartSampleScripts(int loginPort) {
    NativeBridge::RegisterCppCallback();
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    loader->OnScriptsLoaded(SampleScripts());
    NativeBridge::RedirectConnectLoginIP("127.0.0.1", std::to_string(loginPort));
}
inline void StopSampleScripts() {
    NativeBridge::CsCloseServerConnection(1);
    NativeBridge::CsCloseServerConnection(2);
    NativeBridge::LuaClose();
}

// Lines of the tagged logger, captured while the object lives.
class TaggedLog {
public:
    TaggedLog() {
        LOG::SetUILOG([this](const std::string& msg, bool isError) { lines.emplace_back(msg, isError); });
    }
    ~TaggedLog() { LOG::SetUILOG(nullptr); }
    bool Has(const std::string& needle) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.first.find(needle) != std::string::npos; });
    }
    int Count(const std::string& needle) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const auto& l) { return l.first.find(needle) != std::string::npos; }));
    }
    std::vector<std::pair<std::string, bool>> lines;
};

inline bool EngineLogHas(engine::LogType type, const std::string& needle) {
    return engine::Log::HasCaptured(type, needle);
}

// Runs Lua source in the bridge's state (test set-up only).
inline std::string RunLua(const std::string& code) {
    lua_State* L = NativeBridge::luaState();
    if (luaL_loadbuffer(L, code.data(), code.size(), "=test") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
        std::string err = lua_tostring(L, -1);
        lua_pop(L, 1);
        return err;
    }
    return std::string();
}

// A global of the bridge's state as text ("nil", "true", numbers in Lua form).
inline std::string LuaGlobal(const std::string& expr) {
    lua_State* L = NativeBridge::luaState();
    std::string code = "return tostring(" + expr + ")";
    if (luaL_loadbuffer(L, code.data(), code.size(), "=expr") != 0 || lua_pcall(L, 0, 1, 0) != 0) {
        std::string err = std::string("error: ") + lua_tostring(L, -1);
        lua_pop(L, 1);
        return err;
    }
    std::string v = lua_tostring(L, -1);
    lua_pop(L, 1);
    return v;
}

// Pumps the network core (as the main entry does every frame) until `until`
// holds, for at most about five seconds.
class NetPump {
public:
    bool Until(const std::function<bool()>& until) {
        for (int k = 0; k < 5000; ++k) {
            m_seconds += 0.01f;
            NativeBridge::CsUpdateEventQueue(m_seconds);
            if (until()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) {
            m_seconds += 0.01f;
            NativeBridge::CsUpdateEventQueue(m_seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    float m_seconds = 0.0f;
};

}  // namespace tztest
