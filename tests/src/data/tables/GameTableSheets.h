#pragma once
// Test helpers for the game tables: a table made from sheet rows the way the
// import makes it, and a table read back from its stored form.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/SheetCells.h"
#include "data/tables/TableAssetReader.h"
#include "tools/tableimport/TableAssetWriter.h"
#include "engine/Log.h"
#include "tools/tableimport/TableImportOps.h"

namespace gametables {

// The cells of one sheet row, written with "|" between the cells.
inline std::vector<std::string> Cells(std::string_view row) {
    std::vector<std::string> cells;
    for (std::string_view c : SheetCells::Split(row, '|')) cells.emplace_back(c);
    return cells;
}

// A table of type T filled from sheet rows of the given version, indexed
// unless `index` is false.
template <class T>
std::unique_ptr<T> Sheet(float version, std::initializer_list<std::string_view> rows, bool index = true) {
    auto table = std::make_unique<T>();
    TableImportOps::SetImportVersion(*table, version, 0);
    for (std::string_view row : rows) TableImportOps::ImportSheetRow(*table, Cells(row));
    if (index) table->RuntimeInitQueryTable();
    return table;
}

template <class T>
std::unique_ptr<T> Sheet(std::initializer_list<std::string_view> rows, bool index = true) {
    return Sheet<T>(1.0f, rows, index);
}

// The table written to its stored form and read back (not indexed).
template <class T>
std::unique_ptr<T> Stored(const T& table) {
    TableAssetWriter w;
    TableImportOps::WriteAssetBody(table, w);
    auto copy = std::make_unique<T>();
    TableAssetReader r(w.Bytes().data(), w.Bytes().size());
    std::string error;
    if (!copy->ReadAssetBody(r, error)) return nullptr;
    return copy;
}

inline int Errors(std::string_view needle = {}) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

}  // namespace gametables
