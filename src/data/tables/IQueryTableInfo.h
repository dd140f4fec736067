#pragma once
// Abstract base of every static table. A table is loaded from its table
// asset (data/tables/TableAsset.h) or built by the sheet import, and after
// RuntimeInitQueryTable it never changes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Log.h"

class ISheetAssetStream;
class TableAssetReader;
class TableAssetWriter;

class IQueryTableInfo {
public:
    IQueryTableInfo() = default;
    IQueryTableInfo(const IQueryTableInfo&) = delete;
    IQueryTableInfo& operator=(const IQueryTableInfo&) = delete;
    virtual ~IQueryTableInfo() = default;

    // The table's display name, used in error lines.
    virtual std::string_view GetTableName() const = 0;
    // Builds the run-time indexes after load; true when the rows were indexed
    // without a fault.
    virtual bool RuntimeInitQueryTable() = 0;

    // The table's class name ("ParameterQueryTable"), under which a loader
    // files the loaded asset.
    virtual std::string_view GetTypeName() const = 0;
    // The row type's class name.
    virtual std::string_view GetRowClassName() const = 0;
    virtual int GetDataCount() const = 0;
    // The id of the row at a position of the row list (0 to count-1).
    virtual int GetRowID(int position) const = 0;

    // Asset body: version, version stamp, column layout and rows.
    virtual void WriteAssetBody(TableAssetWriter& w) const = 0;
    // Reads what WriteAssetBody wrote; false (with a reason) on a layout that
    // does not match the row type or on bytes that run out.
    virtual bool ReadAssetBody(TableAssetReader& r, std::string& error) = 0;

    // Sheet import: the version and stamp the rows are imported with, and one
    // row filled from the cells of one sheet row.
    virtual void SetImportVersion(float version, int64_t verTimeStamp) = 0;
    virtual void ImportSheetRow(std::span<const std::string_view> cells) = 0;
    // The same import written straight into asset bytes without keeping the
    // rows (data/tables/TableImportStream.h).
    virtual std::unique_ptr<ISheetAssetStream> OpenSheetAssetStream() const = 0;
    void ImportSheetRow(const std::vector<std::string>& cells) {
        const std::vector<std::string_view> views(cells.begin(), cells.end());
        ImportSheetRow(std::span<const std::string_view>(views));
    }

    // The asset name of table type T; logs "class {0} GetTableAssetName()
    // Method not found!" when T gives none.
    template <class T>
    static std::string GetTableAssetName() {
        std::string name;
        if constexpr (requires { T::GetTableAssetName(); }) name = std::string(T::GetTableAssetName());
        if (name.empty()) {
            std::string line = "class ";
            if constexpr (requires { T::ClassName(); }) line += T::ClassName();
            line += " GetTableAssetName() Method not found!";
            engine::Log::Error(line);
        }
        return name;
    }
};
