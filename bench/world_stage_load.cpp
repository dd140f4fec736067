// One stage load on the packed sample: "LOAD_SCENE" with the node mode of
// map 1010 from the home scene, through "TransferScene", the map and battle
// scenes, the world data and its items, the stage root and the cutscene
// list, until the stage has started. Counted per load: frames stepped and
// heap allocations; the home return between loads is not timed.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "SamplePatch.h"
#include "assets/ResourceLoader.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "world/field/IFieldStage.h"
#include "stage/modes/NormalBattleSceneStragtegy.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/DB.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldData.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kMaxFrames = 3000;

// The stage takes every stage it is given.
struct AcceptingStage : IFieldStage {
    bool InitStage(engine::SceneObject&, std::shared_ptr<ISceneMode>, bool) override { return true; }
};

// Frames stepped until done holds (at most kMaxFrames); -1 when it never did.
template <class F>
int StepUntil(F&& done) {
    for (int frames = 0; frames < kMaxFrames; ++frames) {
        if (done()) return frames;
        engine::App::Step(kFrame);
    }
    return done() ? kMaxFrames : -1;
}

bool Idle() { return SceneController::sceneLoadingState() == SceneController::Finish; }

// The loader over the sample patch, the tables, the data root, the scene
// flow's scenes and the home scene loaded; false when any of it failed.
bool StartHome(const fs::path& cache) {
    engine::Camera::RegisterComponents();
    engine::Ref<tzbench::LoaderHost> host = tzbench::StartSampleLoader(cache);
    if (!host || !tzbench::RunToEnd(host.get(), ResourceLoader::LoadTable())) return false;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    engine::Ref<QueryDB> tables = QueryDB::instance();
    if (!tzbench::RunToEnd(host.get(), tables->InitDB(*loader))) return false;
    tables->gameObject()->AddComponent<DB>();
    CharacterManager::instance();
    WorldData::RegisterAssetType();
    Service<IFieldStage>::Wire(std::make_shared<AcceptingStage>());
    SceneController::RegisterScenes();
    engine::SceneManager::LoadScene("Main");
    return StepUntil([] { return SceneController::IsLoadReady() && engine::SceneManager::GetSceneByName("s099_1").IsValid(); }) >= 0;
}

void BM_StageLoadOnTheSample(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    const fs::path cache = fs::temp_directory_path() / ("tz_bench_world_" + std::to_string(::getpid()));
    if (!StartHome(cache)) {
        state.SkipWithError("the packed sample patch (content/sample/patch of the build) did not reach its home scene");
        engine::Log::SetEnabled(true);
        engine::App::ResetWorld();
        return;
    }
    long long frames = 0;
    long long allocations = 0;
    long long loads = 0;
    for (auto _ : state) {
        auto record = std::make_shared<SceneTransferData>(1010, ESceneType::eST_Normal, 1, 0, 0, 0, 0, 0, false,
                                                          eBBTT_HomeTeam, nullptr);
        const long long before = tzbench::g_allocations;
        EventNote::Invoke(EventKeys::LOAD_SCENE,
                          std::shared_ptr<ISceneMode>(std::make_shared<NormalBattleSceneStragtegy>(record)));
        const int stepped = StepUntil(&Idle);
        allocations += tzbench::g_allocations - before;
        if (stepped < 0) {
            state.SkipWithError("the stage load did not end");
            break;
        }
        frames += stepped;
        ++loads;
        state.PauseTiming();
        EventNote::Invoke(EventKeys::BACK_TO_HOME);
        const bool home = StepUntil(&Idle) >= 0;
        state.ResumeTiming();
        if (!home) {
            state.SkipWithError("the home return did not end");
            break;
        }
    }
    if (loads > 0) {
        state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(loads);
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(loads);
    }
    engine::Log::SetEnabled(true);
    engine::App::ResetWorld();
    std::error_code ignored;
    fs::remove_all(cache, ignored);
}
BENCHMARK(BM_StageLoadOnTheSample)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
