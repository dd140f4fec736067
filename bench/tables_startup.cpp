// The start-up load of the static tables, as the client does it: the table
// holder QueryDB made and its InitDB run over a loader that reads each held
// table's asset file and decodes it (as the bundle loader decodes a table
// asset), then binds and indexes every table. The free of the tables (at
// exit, in the client) is not timed.
//
//   BM_StartupLoad/<N>  the sample tables (N = 1) and a set of ten times
//                       their rows (N = 10); x_limit against reading the
//                       same asset files' bytes, timed beside it; counters:
//                       rows, asset_MB, held_MB (heap the bound tables hold)
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Limit.h"
#include "SampleFolderLoader.h"
#include "TableSets.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {
// Small chunks and the large blocks malloc maps on their own.
size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// One start-up load of the set's tables into a fresh holder; the time it took
// in ns. The holder and its tables stay until the world is reset.
double StartupLoad(benchsupport::SampleFolderLoader& loader) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    holder->StartRoutine(holder->InitDB(loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    const auto end = clock::now();
    benchmark::DoNotOptimize(QueryDB::Parameter());
    return std::chrono::duration<double, std::nano>(end - start).count();
}

// The load, its free left out: the world (and with it the holder) is reset
// after the clock stopped.
double TimedLoad(benchsupport::SampleFolderLoader& loader) {
    const double ns = StartupLoad(loader);
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    return ns;
}

void BM_StartupLoad(benchmark::State& state) {
    const tzbench::TableSet& set = tzbench::Tables(static_cast<int>(state.range(0)));
    benchsupport::SampleFolderLoader loader(set.dir);
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    for (auto _ : state) state.SetIterationTime(TimedLoad(loader) * 1e-9);
    // What the bound tables hold, and how many rows they have.
    const size_t before = HeapInUse();
    StartupLoad(loader);
    const size_t after = HeapInUse();
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    state.counters["rows"] = static_cast<double>(set.totalRows);
    state.counters["asset_MB"] = static_cast<double>(set.totalBytes) / (1024.0 * 1024.0);
    state.counters["held_MB"] = static_cast<double>(after > before ? after - before : 0) / (1024.0 * 1024.0);
    tzbench::ReportLimitTimed(
        state, [&loader] { return TimedLoad(loader); },
        [&set] {
            for (const auto& file : set.assets) benchmark::DoNotOptimize(tzbench::ReadBytes(file));
        },
        11);
}
}  // namespace

BENCHMARK(BM_StartupLoad)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);
