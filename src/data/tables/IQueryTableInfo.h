#pragma once
// Abstract base of every static table. A table is loaded from its table
// asset (data/tables/TableAsset.h), and after RuntimeInitQueryTable it never
// changes. The sheet import and the asset writer are the import library's
// (tools/tableimport), which the client does not link.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Log.h"

class TableAssetReader;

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

    // Reads the asset body after the table class name (version, version
    // stamp, column layout, rows and id index); false (with a reason) on a
    // layout that does not match the row type, on bytes that run out and on
    // values the columns cannot hold.
    virtual bool ReadAssetBody(TableAssetReader& r, std::string& error) = 0;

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
