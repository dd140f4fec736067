// Table import and load: the parameter and text tables with 10,000 rows each.
//
//   BM_ImportSheets  sheet text -> rows (row walk) -> asset bytes, both tables
//   BM_LoadTables    asset files read from disk -> tables with their indexes
//   BM_PlainRead     the same files read from disk and walked with the plain
//                    reader of the asset form (envelope check, then every
//                    field of every row, without building rows)
// The interesting figure is BM_LoadTables against BM_PlainRead: what building
// the rows and their id dictionary costs over reading the bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/tables/IQueryTableInfo.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableAsset.h"
#include "data/tables/TableAssetReader.h"
#include "data/tables/TableImport.h"
#include "data/tables/TextQueryTable.h"
#include "engine/Log.h"

namespace {
// Rows in each of the two tables; the item counts below use twice this, so one iteration counts as
// 20,000 rows.
constexpr int kRows = 10000;

// Builds both sheets in memory and writes both asset files once, so the benchmarks share the same
// input. The folder lives as long as this object.
struct Fixture {
    std::string parameterSheet;
    std::string textSheet;
    std::filesystem::path dir;
    std::filesystem::path parameterAsset;
    std::filesystem::path textAsset;

    Fixture() {
        // Logging goes off before the first import, so that log output adds nothing to the
        // timings.
        engine::Log::SetEnabled(false);
        // Two lines starting with '#', then the caption row; the data rows follow from the loop.
        parameterSheet = "#version\t1\n#stamp\t20180417\nm_ID\tm_Text\n";
        textSheet = "#version\t1\n#stamp\t20180417\nm_ID\tm_Text\n";
        for (int i = 1; i <= kRows; ++i) {
            // Ids run from 1 to 10,000 without repeats. The value cycles through small decimals:
            // row 123 gives 861 % 1000 and 123 % 10, so "861.3", and row 150 gives "50.0".
            parameterSheet += std::to_string(i) + "\t" + std::to_string(i * 7 % 1000) + "." + std::to_string(i % 10) + "\n";
            textSheet += std::to_string(i) + "\t第" + std::to_string(i) + "號訊息 <color=red>{0}</color> 的內容\n";
        }
        // The process id keeps two benchmark processes running at once from sharing, and then
        // removing, one folder.
        dir = std::filesystem::temp_directory_path() / ("tz_bench_tables_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        parameterAsset = dir / "C_Parameter.table";
        textAsset = dir / "C_Text.table";
        Write(parameterAsset, Import(parameterSheet, "C_Parameter"));
        Write(textAsset, Import(textSheet, "C_Text"));
    }
    ~Fixture() {
        // The overload taking an error code is used so that a failed removal does not throw out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The asset name serves both as the file name handed to the importer and as the key of the
    // table type. It must name a known type and the sheet must import, since both results are
    // dereferenced directly.
    static std::vector<uint8_t> Import(const std::string& sheet, std::string_view asset) {
        auto table = TableImport::ImportSheet(sheet, asset, *QueryTableTypes::FindByAsset(asset));
        return TableAsset::Encode(*table);
    }
    static void Write(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
        TableImport::WriteFileAtomic(p, bytes.data(), bytes.size());
    }
};

// Built on the first call and removed at exit. The benchmarks call it ahead of their timed loops,
// which keeps the set-up out of the figures.
Fixture& F() {
    static Fixture f;
    return f;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    in.seekg(0, std::ios::end);
    // The position at the end of the file is its size, so the buffer is allocated once; the file
    // must exist for that position to be valid.
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0, std::ios::beg);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Walks an id-and-text table asset field by field.
size_t PlainWalk(const std::vector<uint8_t>& bytes) {
    std::string className, error;
    if (!TableAsset::ReadEnvelope(bytes, className, error)) return 0;
    TableAssetReader r(bytes.data() + TableAsset::kHeaderBytes, bytes.size() - TableAsset::kHeaderBytes);
    // The fields ahead of the rows are read only to move the reader on, so their order and widths
    // must match the asset form.
    r.StrView();
    r.F32();
    r.I64();
    // A length-prefixed block: the inner call reads the length, then that many bytes are skipped.
    r.Take(r.U32());
    const uint32_t count = r.U32();
    const uint32_t poolSize = r.U32();
    std::string_view pool = r.Take(poolSize);
    size_t sum = 0;
    for (uint32_t i = 0; i < count; ++i) {
        sum += static_cast<size_t>(r.I32());
        const uint32_t text = r.U32();  // the text's offset in the text buffer
        uint32_t size = 0;
        // The length sits in the four bytes before the text: at offset 4 it fills bytes 0 to 3 of
        // the pool. Offsets under 4 or past the pool count as length 0. The copy avoids an
        // unaligned read.
        if (text >= 4 && text <= pool.size()) std::memcpy(&size, pool.data() + text - 4, 4);
        sum += size;
    }
    return r.Ok() ? sum : 0;
}
}  // namespace

static void BM_ImportSheets(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        auto p = Fixture::Import(f.parameterSheet, "C_Parameter");
        auto t = Fixture::Import(f.textSheet, "C_Text");
        benchmark::DoNotOptimize(p.data());
        benchmark::DoNotOptimize(t.data());
    }
    state.SetItemsProcessed(state.iterations() * 2 * kRows);
}
BENCHMARK(BM_ImportSheets)->Unit(benchmark::kMillisecond);

static void BM_LoadTables(benchmark::State& state) {
    Fixture& f = F();
    // Each pass includes freeing the two tables, as they go out of scope inside the timed loop.
    for (auto _ : state) {
        auto p = TableAsset::Decode(ReadAll(f.parameterAsset), "C_Parameter");
        auto t = TableAsset::Decode(ReadAll(f.textAsset), "C_Text");
        // Indexing needs the decoded rows, so it follows the decode.
        p->RuntimeInitQueryTable();
        t->RuntimeInitQueryTable();
        benchmark::DoNotOptimize(p.get());
        benchmark::DoNotOptimize(t.get());
    }
    state.SetItemsProcessed(state.iterations() * 2 * kRows);
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

static void BM_PlainRead(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        size_t a = PlainWalk(ReadAll(f.parameterAsset));
        size_t b = PlainWalk(ReadAll(f.textAsset));
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kRows);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

static void BM_DecodeOnly(benchmark::State& state) {
    Fixture& f = F();
    // Both files are read once before the loop, so the timing covers neither disk reads nor
    // indexing, unlike BM_LoadTables.
    auto pb = ReadAll(f.parameterAsset);
    auto tb = ReadAll(f.textAsset);
    for (auto _ : state) {
        auto p = TableAsset::Decode(pb, "C_Parameter");
        auto t = TableAsset::Decode(tb, "C_Text");
        benchmark::DoNotOptimize(p.get());
        benchmark::DoNotOptimize(t.get());
    }
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);
