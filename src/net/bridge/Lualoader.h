#pragma once
// Loads the protocol scripts: asks the resource loader for the script bundle
// "luasrc" in a routine on the start-up component, then hands the scripts to
// its result delegate (the bridge's start-up). While the start-up runs, its
// scripts are also where modules are looked up.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "net/bridge/NativeBridge.h"

class Lualoader : public std::enable_shared_from_this<Lualoader> {
public:
    // Takes the scripts; true when the start-up succeeded.
    using LoadedResultDelegate = std::function<bool(NativeBridge::ScriptTable&)>;

    explicit Lualoader(LoadedResultDelegate loadedResultDelegate);
    ~Lualoader();

    // The scripts of the running start-up: name (asset file name without its
    // last extension) to bytes, in bundle order; an emptied entry has no bytes.
    static NativeBridge::ScriptTable& ms_luaFiles();

    // Starts the loading routine on the start-up component of "MainObj".
    void execute();
    // The loading routine.
    engine::Routine Load();
    // What the routine does once the scripts have arrived (public so that the
    // start-up can be driven without a resource loader).
    void OnScriptsLoaded(NativeBridge::ScriptTable scripts);

    // Looks a module up by its name in lower case; true, the stored name and
    // its bytes (null for an emptied entry) when found.
    static bool FindScript(const std::string& filename, std::string& foundName,
                           const std::vector<std::uint8_t>*& script);
    // The first stored name that matches `filename` (see FindScript).
    static bool FindLua(const std::string& filename, std::string& foundName,
                        const std::vector<std::uint8_t>*& script, const NativeBridge::ScriptTable& selectedDict);
    // Empties that entry so the start-up does not run it again.
    static void RemoveScript(const std::string& scriptName);
    // Drops the result delegate and clears the scripts.
    void Dispose();

private:
    LoadedResultDelegate loadedResultDelegate;
};
