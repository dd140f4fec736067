#pragma once
// The generator of the script bundle (LoadingType Lua, folder "lua"): it loads
// the whole bundle (the resource loader asks for "luasrc") and keeps every
// script of it as a text asset, by asset path, in a process-wide table;
// ProcessLuaFile hands them to the script bridge by script name.
//
// Scripts are downloaded code: they are taken only from a bundle whose bytes
// matched the hash its folder manifest gives. A bundle loaded without such a
// check gives no scripts (logged), and neither does one that failed to load.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/BaseGenerator.h"
#include "engine/OrderedMap.h"

namespace engine {
class TextAsset;
}

class LuaGenerator : public BaseGenerator {
public:
    using ScriptBytes = engine::OrderedMap<std::string, std::vector<uint8_t>>;

    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override;
    // Nothing: the script bundle stays loaded.
    void UnLoadBundles() override {}
    void UnLoadAssets() override { Scripts().clear(); }

    // Script name (the asset path's file name without its last extension) to
    // its bytes, in table order; a name already there keeps its first script.
    // The second table stays empty.
    static void ProcessLuaFile(ScriptBytes& scripts, ScriptBytes& second);
    // The process-wide script table: asset path to text asset (reset with the world).
    static engine::OrderedMap<std::string, std::shared_ptr<engine::TextAsset>>& Scripts();
};
