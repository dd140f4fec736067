#pragma once
// Content sets of the table benchmarks: the sample game's sheets with every
// data row repeated N times (N = 1 is the sample itself), each copy's ids
// moved up by a million, and the held tables' assets imported from them into
// a temporary folder once per run.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableAsset.h"
#include "engine/Log.h"
#include "tools/tableimport/TabSheet.h"
#include "tools/tableimport/TableImport.h"

namespace tzbench {

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    in.seekg(0, std::ios::end);
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0, std::ios::beg);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

struct TableSet {
    int copies = 1;
    std::filesystem::path dir;                  // the held tables' assets, C_<table>.table
    std::vector<std::filesystem::path> assets;  // in holder order
    std::vector<std::string> sheetTexts;        // their sheets, same order
    size_t totalRows = 0;
    size_t totalBytes = 0;

    explicit TableSet(int n) : copies(n) {
        engine::Log::SetEnabled(false);
        const std::filesystem::path sheets = std::filesystem::path(TZ_SOURCE_DIR) / "content/sample/tables";
        dir = std::filesystem::temp_directory_path() /
              ("tz_bench_tables_" + std::to_string(::getpid()) + "_" + std::to_string(copies));
        std::filesystem::create_directories(dir);
        for (const QueryTableType& type : QueryTableTypes::Held()) {
            const std::string stem(type.assetName.substr(2));
            std::string sheet;
            TableImport::ReadFile(sheets / (stem + std::string(TableImport::kSheetExtension)), sheet);
            if (copies != 1) sheet = Enlarge(sheet, type.assetName, copies);
            std::vector<uint8_t> bytes;
            TableImport::ImportSheetAsset(sheet, stem + ".tsv", type, bytes);
            const std::filesystem::path file = dir / (std::string(type.assetName) + std::string(TableImport::kAssetExtension));
            TableImport::WriteFileAtomic(file, bytes.data(), bytes.size());
            assets.push_back(file);
            sheetTexts.push_back(std::move(sheet));
            totalBytes += bytes.size();
            if (const auto table = TableAsset::Decode(bytes, type.assetName)) totalRows += static_cast<size_t>(table->GetDataCount());
        }
    }
    ~TableSet() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Columns, besides the id, that hold keys the table indexes must see
    // unique in every copy.
    static std::vector<size_t> KeyColumns(std::string_view asset) {
        if (asset == "C_HeroStar" || asset == "C_HeroSkill") return {0, 1};
        if (asset == "C_Dialog") return {0, 2};
        return {0};
    }

    // The sheet with each data row repeated `copies` times.
    static std::string Enlarge(const std::string& text, std::string_view asset, int copies) {
        constexpr int kIdStep = 1000000;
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
                    if (c < cells.size() && !cells[c].empty())
                        cells[c] = std::to_string(std::stoi(cells[c]) + k * kIdStep);
                emit(cells);
            }
        }
        return out;
    }
};

// The set of `copies`, made on first use.
inline TableSet& Tables(int copies) {
    static std::map<int, std::unique_ptr<TableSet>> sets;
    auto& set = sets[copies];
    if (!set) set = std::make_unique<TableSet>(copies);
    return *set;
}

}  // namespace tzbench
