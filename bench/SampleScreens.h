#pragma once
// The screen manager of the benchmarks on the packed sample: the loader
// over the sample patch (SamplePatch.h), the tables, the data root, the
// character manager, every component type and the screen manager of the
// sample's built-in resources.
//
//   if (!tzbench::StartSampleScreens(cache)) { state.SkipWithError("..."); return; }
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>

#include "SamplePatch.h"
#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/player/DB.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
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

// Times `open` (the frames until a screen is ready, or below 0 when it never
// was) once an iteration, closes the top screen outside the timing, reports
// the mean "frames", then resets the world and removes the cache.
inline void TimeOpenings(benchmark::State& state, const std::function<int()>& open, const char* never,
                         const std::filesystem::path& cache) {
    constexpr float kFrame = 1.0f / 30.0f;
    long long frames = 0, openings = 0;
    for (auto _ : state) {
        const int took = open();
        if (took < 0) {
            state.SkipWithError(never);
            break;
        }
        frames += took;
        ++openings;
        state.PauseTiming();
        TzUI::MainUI::OnDestroyTopUI(true, true);
        for (int k = 0; k < 3; ++k) engine::App::Step(kFrame);
        state.ResumeTiming();
    }
    if (openings > 0) state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(openings);
    engine::App::ResetWorld();
    engine::Log::SetEnabled(true);
    std::error_code ec;
    std::filesystem::remove_all(cache, ec);
}

}  // namespace tzbench
