// The sample import: every held table's sample sheet imported into asset
// bytes as the import tool does it (one batch on all the machine's threads).
//
//   BM_SampleImport  x_limit against copying the sheets' text on one thread;
//                    one_thread_x: the same import on one thread against the
//                    same copy
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "Limit.h"
#include "TableSets.h"
#include "data/tables/QueryTableTypes.h"
#include "tools/tableimport/TableImport.h"

namespace {
void BM_SampleImport(benchmark::State& state) {
    const tzbench::TableSet& set = tzbench::Tables(1);
    const auto held = QueryTableTypes::Held();
    const auto importAll = [&set, &held](unsigned threads) {
        std::vector<TableImport::SheetAssetJob> jobs(held.size());
        for (size_t i = 0; i < held.size(); ++i) {
            jobs[i].sheetText = set.sheetTexts[i];
            jobs[i].fileName = std::string(held[i].assetName.substr(2)) + ".tsv";
            jobs[i].type = &held[i];
        }
        TableImport::ImportSheetAssets(jobs, threads);
        benchmark::DoNotOptimize(jobs.data());
    };
    const auto copySheets = [&set] {
        for (const std::string& sheet : set.sheetTexts) {
            std::string copy = sheet;
            benchmark::DoNotOptimize(copy.data());
        }
    };
    for (auto _ : state) importAll(0);
    tzbench::ReportLimit(state, [&] { importAll(0); }, copySheets, 11);
    auto oneThread = [&] { importAll(1); };
    double best = tzbench::NsPerCall(oneThread, 1);
    for (int r = 0; r < 10; ++r) best = std::min(best, tzbench::NsPerCall(oneThread, 1));
    state.counters["threads"] = std::thread::hardware_concurrency();
    state.counters["one_thread_x"] = best / state.counters["limit_ns"];
}
}  // namespace

BENCHMARK(BM_SampleImport)->Unit(benchmark::kMillisecond);
