/*
 * execute finds the host component and starts Load on it; Load collects the bundle's scripts and
 * passes them to OnScriptsLoaded. That publishes them in the shared table, runs the result
 * delegate and then disposes of both. While the delegate runs, FindScript serves lookups from the
 * table and RemoveScript empties entries in it.
 */
#include "net/bridge/Lualoader.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>  // the loader interface needs the complete JSON type

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/LOG.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "net/bridge/IStartUp.h"

namespace {

struct LoadedScripts {
    NativeBridge::ScriptTable files;
};
NativeBridge::ScriptTable& Files() { return Resettable<LoadedScripts>::Get().files; }

// Takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The part after the last '/', or the whole name when it has no '/' after its
// first character.
std::string_view Tail(std::string_view name) {
    std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return name;
    return name.substr(slash + 1);
}

}  // namespace

Lualoader::Lualoader(LoadedResultDelegate delegate) : loadedResultDelegate(std::move(delegate)) {}
Lualoader::~Lualoader() = default;

NativeBridge::ScriptTable& Lualoader::ms_luaFiles() { return Files(); }

void Lualoader::execute() {
    engine::Ref<engine::SceneObject> main = engine::SceneObject::FindByName("MainObj");
    if (!main) {
        engine::Log::Info("execute object not find");
        return;
    }
    engine::Component* host = Service<IStartUp>::Get().StartUpComponent(*main.get());
    // Without a host no routine starts, and the result delegate is not called.
    if (host == nullptr) return;
    engine::Log::Warning(engine::Format("Load <color=magenta> {0} </color>", "Lua From Bundle!"));
    host->StartRoutine(Load());
}

// The loader must be owned by a shared_ptr, or shared_from_this throws.
engine::Routine Lualoader::Load() {
    std::shared_ptr<Lualoader> self = shared_from_this();  // alive until the routine ends
    Files().clear();
    NativeBridge::ScriptTable received;
    bool got = false;
    ILoadAdapter* adapter = ResourceLoader::Adapter();
    // Without an adapter the routine still goes on, and the delegate receives an empty table.
    if (adapter == nullptr) {
        LOG::logE("Lualoader: there is no resource loader");
    } else {
        co_await adapter->RequestLua([&](const LuaScriptTable& scripts, const LuaScriptTable&) {
            // Only the first answer counts; a second one would append its scripts to the same
            // list.
            if (got) return;
            got = true;
            for (const auto& [name, bytes] : scripts) received.emplace_back(name, bytes);
            engine::Log::Info(engine::Format("<color=red>luaFiles DicLua.Count:  {0}</color>", received.size()));
        });
    }
    self->OnScriptsLoaded(std::move(received));
}

void Lualoader::OnScriptsLoaded(NativeBridge::ScriptTable scripts) {
    // The table must be filled before the delegate runs, because module lookups made during the
    // start-up read it.
    Files() = std::move(scripts);
    if (loadedResultDelegate) {
        if (loadedResultDelegate(Files())) engine::Log::Info("Load Lua succeeded!");
        else engine::Log::Error("Load Lua failed!");
    }
    Dispose();
}

bool Lualoader::FindScript(const std::string& filename, std::string& foundName,
                           const std::vector<std::uint8_t>*& script) {
    // Only the requested name is lowered; stored names are compared as they stand.
    std::string name = Lower(filename);
    if (FindLua(name, foundName, script, Files())) return true;
    engine::Log::Warning("FindScript not find " + name);
    return false;
}

bool Lualoader::FindLua(const std::string& filename, std::string& foundName, const std::vector<std::uint8_t>*& script,
                        const NativeBridge::ScriptTable& selectedDict) {
    const std::string withLua = filename + ".lua";
    for (const auto& [name, bytes] : selectedDict) {
        // For "login", "net/login" matches by its tail and "net/login.lua" by the text
        // "login.lua". The first match in bundle order wins.
        if (Tail(name) == filename || name.find(withLua) != std::string::npos) {
            foundName = name;
            // An emptied entry still returns true, with a null script, so the caller can tell it
            // from an unknown module. The pointer refers into the table and is valid only until
            // the entry is emptied or the table cleared.
            script = bytes ? &*bytes : nullptr;
            return true;
        }
    }
    script = nullptr;
    return false;
}

// Drops the bytes but keeps the name, so FindLua still finds the module. The name must equal the
// stored one exactly, as FindLua gives it in foundName.
void Lualoader::RemoveScript(const std::string& scriptName) {
    for (auto& [name, bytes] : Files())
        if (name == scriptName) bytes.reset();
}

// Clears the table shared by all loaders, which ends the life of every script pointer FindLua gave
// out.
void Lualoader::Dispose() {
    loadedResultDelegate = nullptr;
    Files().clear();
}
