// Loading all 48 held tables of a large content set.
//
// The set is the sample game's sheets with every data row repeated N times
// (N = 10 and 100), each copy's ids moved up by a million, imported into
// table assets in a temporary folder once per run.
//
//   BM_ReadBytes/<i>        one table's asset file read from disk (100x set)
//   BM_LoadAndIndex/<i>     the same file read, decoded into rows and indexed
//                           (RuntimeInitQueryTable) as the table holder does
//   BM_AllReadBytes/<N>     every held table's file read
//   BM_AllLoadAndIndex/<N>  every held table read, decoded and indexed;
//                           counters: rows, asset_MB, held_MB (heap the loaded
//                           tables hold), peak_rss_MB (the process's peak);
//                           x_limit against BM_AllReadBytes of the same set,
//                           timed beside it
//   BM_AllHeldMemory/<N>    x_limit: the heap the loaded tables hold against
//                           their asset bytes
//   BM_HeldMemory/<i>       the same for one table of the 100x set
//   BM_ImportAll/<N>        every held table's sheet imported into asset bytes
//                           as the import tool does it (a batch on all the
//                           machine's threads); x_limit against copying the
//                           sheets' text on one; one_thread_x: the same
//                           import on one thread against the same copy
// The label of a per-table run names the table. The interesting figures are
// each LoadAndIndex against its ReadBytes.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Limit.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TabSheet.h"
#include "data/tables/TableAsset.h"
#include "data/tables/TableImport.h"
#include "engine/Log.h"

namespace {
constexpr int kIdStep = 1000000;

// Columns, besides the id, that hold keys the table indexes must see unique
// in every copy.
std::vector<size_t> KeyColumns(std::string_view asset) {
    if (asset == "C_HeroStar" || asset == "C_HeroSkill") return {0, 1};
    if (asset == "C_Dialog") return {0, 2};
    return {0};
}

std::string ReadText(const std::filesystem::path& p) {
    std::string s;
    TableImport::ReadFile(p, s);
    return s;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    in.seekg(0, std::ios::end);
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0, std::ios::beg);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The sheet with each data row repeated `copies` times.
std::string Enlarge(const std::string& text, std::string_view asset, int copies) {
    const std::vector<TabSheetRow> rows = TabSheet::Parse(text);
    const std::vector<size_t> keys = KeyColumns(asset);
    std::string out;
    auto emit = [&out](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i) out += '\t';
            out += cells[i];
        }
        out += '\n';
    };
    bool captions = false;
    std::vector<const TabSheetRow*> data;
    for (const TabSheetRow& row : rows) {
        if (TabSheet::IsBlank(row)) continue;
        if (!row.cells[0].empty() && row.cells[0][0] == '#') {
            emit(row.cells);
        } else if (!captions) {
            captions = true;
            emit(row.cells);
        } else {
            data.push_back(&row);
        }
    }
    for (int k = 0; k < copies; ++k) {
        for (const TabSheetRow* row : data) {
            std::vector<std::string> cells = row->cells;
            for (size_t c : keys)
                if (c < cells.size() && !cells[c].empty()) cells[c] = std::to_string(std::stoi(cells[c]) + k * kIdStep);
            emit(cells);
        }
    }
    return out;
}

struct ContentSet {
    std::filesystem::path dir;
    std::vector<std::filesystem::path> assets;  // held tables, in holder order
    std::vector<std::string> sheetTexts;        // their enlarged sheets, same order
    size_t totalRows = 0;
    size_t totalBytes = 0;

    explicit ContentSet(int copies) {
        engine::Log::SetEnabled(false);
        const std::filesystem::path sheets = std::filesystem::path(TZ_SOURCE_DIR) / "content/sample/tables";
        dir = std::filesystem::temp_directory_path() /
              ("tz_bench_tables_all_" + std::to_string(::getpid()) + "_" + std::to_string(copies));
        std::filesystem::create_directories(dir);
        for (const QueryTableType& type : QueryTableTypes::Held()) {
            const std::string stem(type.assetName.substr(2));
            const std::string sheet = Enlarge(ReadText(sheets / (stem + ".tsv")), type.assetName, copies);
            std::shared_ptr<IQueryTableInfo> table = TableImport::ImportSheet(sheet, stem + ".tsv", type);
            sheetTexts.push_back(sheet);
            const std::vector<uint8_t> bytes = table ? TableAsset::Encode(*table) : std::vector<uint8_t>();
            const std::filesystem::path file = dir / (std::string(type.assetName) + ".table");
            TableImport::WriteFileAtomic(file, bytes.data(), bytes.size());
            assets.push_back(file);
            totalRows += table ? static_cast<size_t>(table->GetDataCount()) : 0;
            totalBytes += bytes.size();
        }
    }
    ~ContentSet() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

ContentSet& Set(int copies) {
    static std::map<int, std::unique_ptr<ContentSet>> sets;
    auto& set = sets[copies];
    if (!set) set = std::make_unique<ContentSet>(copies);
    return *set;
}

std::shared_ptr<IQueryTableInfo> LoadAndIndex(const std::filesystem::path& file, std::string_view asset) {
    const std::vector<uint8_t> bytes = ReadBytes(file);
    std::shared_ptr<IQueryTableInfo> table = TableAsset::Decode(bytes, asset);
    if (table) table->RuntimeInitQueryTable();
    return table;
}

// Small chunks and the large blocks malloc maps on their own.
size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}
double PeakRssMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_ReadBytes(benchmark::State& state) {
    const ContentSet& set = Set(100);
    const size_t i = static_cast<size_t>(state.range(0));
    state.SetLabel(std::string(QueryTableTypes::Held()[i].className));
    for (auto _ : state) benchmark::DoNotOptimize(ReadBytes(set.assets[i]));
}

void BM_LoadAndIndex(benchmark::State& state) {
    const ContentSet& set = Set(100);
    const size_t i = static_cast<size_t>(state.range(0));
    const QueryTableType& type = QueryTableTypes::Held()[i];
    state.SetLabel(std::string(type.className));
    int rows = 0;
    for (auto _ : state) {
        std::shared_ptr<IQueryTableInfo> table = LoadAndIndex(set.assets[i], type.assetName);
        rows = table ? table->GetDataCount() : -1;
        benchmark::DoNotOptimize(table);
    }
    state.counters["rows"] = rows;
}

void BM_AllReadBytes(benchmark::State& state) {
    const ContentSet& set = Set(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const auto& file : set.assets) benchmark::DoNotOptimize(ReadBytes(file));
    state.counters["asset_MB"] = static_cast<double>(set.totalBytes) / (1024.0 * 1024.0);
}

// Every held table of the set read, decoded and indexed.
std::vector<std::shared_ptr<IQueryTableInfo>> LoadAll(const ContentSet& set) {
    const auto held = QueryTableTypes::Held();
    std::vector<std::shared_ptr<IQueryTableInfo>> tables;
    tables.reserve(held.size());
    for (size_t i = 0; i < held.size(); ++i) tables.push_back(LoadAndIndex(set.assets[i], held[i].assetName));
    return tables;
}

// The heap the loaded tables of the set hold.
size_t HeldBytes(const ContentSet& set) {
    const size_t before = HeapInUse();
    std::vector<std::shared_ptr<IQueryTableInfo>> tables = LoadAll(set);
    const size_t after = HeapInUse();
    benchmark::DoNotOptimize(tables);
    return after > before ? after - before : 0;
}

void BM_AllLoadAndIndex(benchmark::State& state) {
    const ContentSet& set = Set(static_cast<int>(state.range(0)));
    size_t heldBytes = 0;
    for (auto _ : state) heldBytes = HeldBytes(set);
    state.counters["rows"] = static_cast<double>(set.totalRows);
    state.counters["asset_MB"] = static_cast<double>(set.totalBytes) / (1024.0 * 1024.0);
    state.counters["held_MB"] = static_cast<double>(heldBytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = PeakRssMB();
    tzbench::ReportLimit(
        state, [&set] { benchmark::DoNotOptimize(LoadAll(set)); },
        [&set] {
            for (const auto& file : set.assets) benchmark::DoNotOptimize(ReadBytes(file));
        },
        5);
}

void BM_AllHeldMemory(benchmark::State& state) {
    const ContentSet& set = Set(static_cast<int>(state.range(0)));
    size_t heldBytes = 0;
    for (auto _ : state) heldBytes = HeldBytes(set);
    state.counters["held_MB"] = static_cast<double>(heldBytes) / (1024.0 * 1024.0);
    state.counters["asset_MB"] = static_cast<double>(set.totalBytes) / (1024.0 * 1024.0);
    state.counters["x_limit"] = set.totalBytes ? static_cast<double>(heldBytes) / static_cast<double>(set.totalBytes) : 0.0;
}
// One table of the 100x set: the heap it holds against its asset bytes.
void BM_HeldMemory(benchmark::State& state) {
    const ContentSet& set = Set(100);
    const size_t i = static_cast<size_t>(state.range(0));
    const QueryTableType& type = QueryTableTypes::Held()[i];
    state.SetLabel(std::string(type.className));
    size_t held = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        std::shared_ptr<IQueryTableInfo> table = LoadAndIndex(set.assets[i], type.assetName);
        const size_t after = HeapInUse();
        benchmark::DoNotOptimize(table);
        held = after > before ? after - before : 0;
    }
    const double asset = static_cast<double>(std::filesystem::file_size(set.assets[i]));
    state.counters["held_kB"] = static_cast<double>(held) / 1024.0;
    state.counters["asset_kB"] = asset / 1024.0;
    state.counters["x_limit"] = asset > 0 ? static_cast<double>(held) / asset : 0.0;
}

void BM_ImportAll(benchmark::State& state) {
    const ContentSet& set = Set(static_cast<int>(state.range(0)));
    const auto held = QueryTableTypes::Held();
    auto importAll = [&set, &held](unsigned threads) {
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
    tzbench::ReportLimit(state, [&] { importAll(0); }, copySheets, 5);
    // The same import on one thread, against the same limit.
    auto oneThread = [&] { importAll(1); };
    double best = tzbench::NsPerCall(oneThread, 1);
    for (int r = 0; r < 4; ++r) best = std::min(best, tzbench::NsPerCall(oneThread, 1));
    state.counters["threads"] = std::thread::hardware_concurrency();
    state.counters["one_thread_x"] = best / state.counters["limit_ns"];
}
}  // namespace

BENCHMARK(BM_ReadBytes)->DenseRange(0, 47)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndIndex)->DenseRange(0, 47)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllReadBytes)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllLoadAndIndex)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllHeldMemory)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeldMemory)->DenseRange(0, 47)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAll)->Arg(100)->Unit(benchmark::kMillisecond);
