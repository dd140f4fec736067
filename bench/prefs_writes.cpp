// The player settings' writes to the preferences: 200 new heroes (each marks
// its collection entry and its hero status new) and 200 hero read marks,
// against the same writes kept in memory.
//
//   BM_HeroAdds/<how>       200 CharacterManager::AddHero
//   BM_HeroReadMarks/<how>  200 GlobalPlayerSetting::UpdateHeroStatus(read)
//
// <how>: 0 kept in memory (the writes only, nothing saved: the reference);
//        1 saved per write, as the settings did before (every mark saved the
//          whole preference file at once, through a temporary file, fsync and
//          rename: two saves per new hero, one per read mark);
//        2 saved at the end of the frame, as now (one App::Step: the frame's
//          changes written once).
// Each run also reports `per_memory`, its time over the in-memory time of
// the same writes measured alongside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"

namespace {

constexpr int kWrites = 200;
constexpr int kCharacter = 4242;

enum How { kInMemory = 0, kPerWrite = 1, kAtFrameEnd = 2 };

// A fresh world over a data folder of the benchmark's own.
class World {
public:
    World() {
        char pattern[] = "/tmp/tz_bench_prefs_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        m_Folder = made != nullptr ? made : "/tmp/tz_bench_prefs";
    }
    ~World() {
        engine::App::ResetWorld();
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
    void Fresh() {
        engine::App::ResetWorld();
        engine::Log::SetSink([](engine::LogType, std::string_view) {});
        engine::Paths::SetPersistentDataPath(m_Folder);
        DB::instance()->CharDB()->CharData()->SetID(kCharacter);
        GlobalPlayerSetting::instance();
        CharacterManager::instance();
    }

private:
    std::string m_Folder;
};

// The writes of one run, saved the chosen way.
void HeroAdds(How how) {
    for (int id = 1; id <= kWrites; ++id) {
        CharacterManager::AddHero(std::make_shared<HeroData>(kCharacter, 0, id, 1, 1, 0u));
        if (how == kPerWrite) {
            engine::Prefs::Save();  // the collection mark
            engine::Prefs::Save();  // the hero mark
        }
    }
    if (how == kAtFrameEnd) engine::App::Step(1.0f / 30.0f);
}

void HeroReadMarks(How how) {
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    for (int id = 1; id <= kWrites; ++id) {
        settings->UpdateHeroStatus(id, GlobalPlayerSetting::eHS_Read);
        if (how == kPerWrite) engine::Prefs::Save();
    }
    if (how == kAtFrameEnd) engine::App::Step(1.0f / 30.0f);
}

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times `writes` the chosen way and, alongside, the same writes in memory.
void Measure(benchmark::State& state, void (*writes)(How)) {
    const How how = static_cast<How>(state.range(0));
    World world;
    double measured = 0.0;
    double inMemory = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Fresh();
        state.ResumeTiming();
        const double s = Seconds([&] { writes(how); });
        state.PauseTiming();
        measured += s;
        world.Fresh();
        inMemory += Seconds([&] { writes(kInMemory); });
        engine::Prefs::DeleteAll();  // nothing of the reference run reaches the disk
        state.ResumeTiming();
    }
    state.counters["per_memory"] = inMemory > 0.0 ? measured / inMemory : 0.0;
    state.SetItemsProcessed(state.iterations() * kWrites);
}

void BM_HeroAdds(benchmark::State& state) { Measure(state, &HeroAdds); }
void BM_HeroReadMarks(benchmark::State& state) { Measure(state, &HeroReadMarks); }

}  // namespace

BENCHMARK(BM_HeroAdds)->Arg(kInMemory)->Arg(kPerWrite)->Arg(kAtFrameEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeroReadMarks)->Arg(kInMemory)->Arg(kPerWrite)->Arg(kAtFrameEnd)->Unit(benchmark::kMillisecond);
