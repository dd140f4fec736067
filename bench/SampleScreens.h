#pragma once
// The screen manager of the benchmarks on the packed sample: the loader
// over the sample patch (SamplePatch.h), the tables, the data root, the
// character manager, every component type and the screen manager of the
// sample's built-in resources.
//
//   if (!tzbench::StartSampleScreens(cache)) { state.SkipWithError("..."); return; }
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "SamplePatch.h"
#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/player/DB.h"
#include "data/tables/QueryDB.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "shell/ClientWiring.h"
#include "ui/framework/MainUI.h"

namespace tzbench {

// False when any of it failed.
inline bool StartSampleScreens(const std::filesystem::path& cache) {
    engine::Ref<LoaderHost> host = StartSampleLoader(cache);
    if (!host || !RunToEnd(host.get(), ResourceLoader::LoadTable())) return false;
    engine::Ref<QueryDB> tables = QueryDB::instance();
    if (!RunToEnd(host.get(), tables->InitDB(*ResourceLoader::Adapter()))) return false;
    tables->gameObject()->AddComponent<DB>();
    CharacterManager::instance();
    ClientWiring::RegisterComponents();
    engine::Resources::SetRoot(TZ_SOURCE_DIR "/content/sample/resources");
    std::shared_ptr<const nlohmann::json> manager =
        engine::Resources::Load("UI/UIManager", engine::AssetKind::Template).As<const nlohmann::json>();
    if (!manager) return false;
    engine::Ref<engine::SceneObject> go = engine::ObjectTemplate::Instantiate(*manager, nullptr, false);
    return go && TzUI::MainUI::main() != nullptr;
}

}  // namespace tzbench
