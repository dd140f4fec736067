// A turn battle through the battle view, against the same battle on the
// engine tests' stand-in view:
//
//   BM_ThreeWaveBattleWithView   four sample heroes (one of each job, their
//                                rows' models) against three waves of four
//                                sample monsters (their rows' models), the
//                                real view:
//                                actors loaded from the model pool, their
//                                animations reporting hits and deaths, the
//                                floating texts; one iteration is one whole
//                                battle. Counters: "attacks" (the attack
//                                commands the battle entered: plain attacks,
//                                spells, unique skills), "frames",
//                                "us_per_attack".
//   BM_ThreeWaveBattleOnDouble   the same battle on the stand-in view (timed
//                                moves, hits one a frame); counters as above
//                                and "x_double": the view's time per attack
//                                as a multiple of the stand-in's (the view's
//                                cost), when both have run.
//
// The attacks are counted rather than the turns: a hero's spell acts ahead
// of the turn order and ends no turn, and the sample battle is decided by
// the heroes' spells before a turn ends.
//
// Frames are 1/30 s. The resource loader reads the packed sample patch of
// the build (content/sample/patch).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/IBattlePresentation.h"
#include "battle/engine/IBattleSettings.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "battle/view/HUDText.h"
#include "battle/view/TurnBattlePresentation.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/player/BioData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/UIComponents.h"
#include "presentation/actors/ActorComponents.h"
#include "SamplePatch.h"
#include "src/battle/engine/BattleDoubles.h"
#include "src/battle/view/SampleBattle.h"

namespace {

namespace fs = std::filesystem;
using namespace TzTurnBattle;

constexpr int kForestScene = 1010;
constexpr float kFrame = 1.0f / 30.0f;

// The loader over the sample patch with the tables, the models and the
// battle view's assets loaded; false when something is missing.
bool LoadSample(const fs::path& cache) {
    engine::App::ResetWorld();
    engine::Ref<tzbench::LoaderHost> host = tzbench::StartSampleLoader(cache);
    if (!host || !tzbench::RunToEnd(host.get(), ResourceLoader::LoadTable())) return false;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    tzbench::RunToEnd(host.get(), QueryDB::instance()->InitDB(*loader));
    if (QueryDB::Scene() == nullptr) return false;
    DB::instance();
    engine::RegisterUIComponents();
    engine::Camera::RegisterComponents();
    RegisterActorComponents();
    RegisterBattleViewComponents();
    auto batch = loader->AsyncRequestLoad(true);
    for (const auto& hero : tztest::SampleHeroes()) batch->Add(hero->ModelIcon, LoadingType::Hero);
    for (int wave = 0; wave < 3; ++wave)
        for (const auto& monster : tztest::SampleMonsters(10001 + wave * 4))
            batch->Add(monster->ModelIcon, LoadingType::Bio);
    batch->Add(HUDText::BATTLE_HUD_TEXT, LoadingType::UI);
    batch->Add(HUDText::BUFF_HUD_TEXT, LoadingType::UI);
    batch->Add("BattleSceneRoot", LoadingType::Prefab);
    for (int i = 0; i < 3000 && !loader->IsReady(); ++i) engine::App::Step(kFrame);
    for (const auto& hero : tztest::SampleHeroes())
        if (loader->FetchHero(hero->ModelIcon) == nullptr) return false;
    return loader->FetchPrefab("BattleSceneRoot") != nullptr;
}

struct BattleRun {
    int attacks = 0;
    int frames = 0;
    bool ended = false;
};

// Counts the attacks of each wave as it ends and notes the battle result.
class TurnCounter {
public:
    // Made before the stage, so a wave's attacks are counted before the stage
    // starts the next one on the same key.
    TurnCounter() {
        EventNote::Add(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &TurnCounter::Restart));
        EventNote::Add(EventKeys::BATTLE_RESULT, EventNote::Message<EBattleResult>(this, &TurnCounter::Result));
    }
    ~TurnCounter() {
        EventNote::Remove(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &TurnCounter::Restart));
        EventNote::Remove(EventKeys::BATTLE_RESULT, EventNote::Message<EBattleResult>(this, &TurnCounter::Result));
    }
    tztest::TestStage* stage = nullptr;
    int attacks = 0;
    bool ended = false;

private:
    void Count() {
        if (BattleCommandProcess* process = stage && stage->manager ? stage->manager->GerProcess() : nullptr)
            attacks += process->EnterAttackCount;
    }
    void Restart(bool) { Count(); }
    void Result(EBattleResult) {
        Count();
        ended = true;
    }
};

// One battle of three waves.
BattleRun PlayBattle() {
    TurnCounter counter;
    auto stage = std::make_shared<tztest::TestStage>();
    counter.stage = stage.get();
    Service<ITurnBattleStage>::Wire(stage);
    const SBattlePrePareData::BioList heroes = tztest::SampleHeroes();
    stage->stage = std::make_shared<SBattleStagePrePareData>();
    auto battle = std::make_shared<SBattlePrePareData>(0);
    battle->HpInher = true;
    for (int wave = 0; wave < 3; ++wave) {
        const SBattlePrePareData::BioList monsters = tztest::SampleMonsters(10001 + wave * 4);
        battle->AddPass(std::make_shared<SBattlePreParePassData>(QueryDB::Scene()->GetDataByID(kForestScene), "", "",
                                                                 heroes, monsters));
    }
    stage->stage->AddBattle(battle);
    stage->stage->SetCurrentBattleByIndex(0);
    const tztest::SampleBattleRoot made = tztest::MakeSampleBattleRoot();
    stage->manager = made.manager;
    if (!stage->manager) return BattleRun{};
    stage->manager->InitBattleGame(*battle->GetCurrentRound());
    BattleRun run;
    while (!counter.ended && run.frames < 60000) {
        engine::App::Step(kFrame);
        ++run.frames;
    }
    run.attacks = counter.attacks;
    run.ended = counter.ended;
    engine::Object::Destroy(made.manager->gameObject());
    engine::Object::Destroy(made.scene.get());
    engine::Object::Destroy(made.ui.get());
    engine::App::Step(kFrame);
    Service<ITurnBattleStage>::Wire(nullptr);
    return run;
}

double g_ViewPerAttack = 0.0;

void RunBattles(benchmark::State& state, std::shared_ptr<IBattlePresentation> presentation, double* perAttack) {
    const fs::path cache = fs::temp_directory_path() / ("tz_bench_battle_view_" + std::to_string(::getpid()));
    if (!LoadSample(cache)) {
        state.SkipWithError("the packed sample patch (content/sample/patch of the build) did not load");
        engine::App::ResetWorld();
        return;
    }
    auto settings = std::make_shared<tztest::TestSettings>();
    settings->autoBattle = true;  // the heroes choose their skills, as in battle_wave
    Service<IBattleSettings>::Wire(settings);
    Service<IBattlePresentation>::Wire(std::move(presentation));
    BattleRun run;
    long long attacks = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        engine::Random::InitState(5);
        const auto start = std::chrono::steady_clock::now();
        run = PlayBattle();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        attacks += run.attacks;
        if (!run.ended) {
            state.SkipWithError("the battle did not reach its result");
            break;
        }
    }
    *perAttack = seconds * 1e6 / static_cast<double>(std::max(1LL, attacks));
    state.counters["attacks"] = run.attacks;
    state.counters["frames"] = run.frames;
    state.counters["us_per_attack"] = *perAttack;
    engine::App::ResetWorld();
    std::error_code ignored;
    fs::remove_all(cache, ignored);
}

void BM_ThreeWaveBattleWithView(benchmark::State& state) {
    RunBattles(state, std::make_shared<TurnBattlePresentation>(), &g_ViewPerAttack);
}
BENCHMARK(BM_ThreeWaveBattleWithView)->Unit(benchmark::kMillisecond);

void BM_ThreeWaveBattleOnDouble(benchmark::State& state) {
    double perAttack = 0.0;
    RunBattles(state, std::make_shared<tztest::TestPresentation>(), &perAttack);
    if (g_ViewPerAttack > 0.0 && perAttack > 0.0) state.counters["x_double"] = g_ViewPerAttack / perAttack;
}
BENCHMARK(BM_ThreeWaveBattleOnDouble)->Unit(benchmark::kMillisecond);

}  // namespace
