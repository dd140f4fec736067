#pragma once
// The import side of the table types: a table filled from sheet rows, its
// asset body written, and the sheet stream that writes rows straight into
// asset bytes. Every table type of the game's table lists is known; a table
// type of its own (a test's) is made known with Register<Table>().
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/tables/IQueryTableInfo.h"
#include "data/tables/SheetCells.h"
#include "tools/tableimport/ColumnWriter.h"
#include "tools/tableimport/SheetAssetStream.h"
#include "tools/tableimport/TableAssetWriter.h"

class TableImportOps {
public:
    // What the import does with a table of one type.
    struct Ops {
        void (*setImportVersion)(IQueryTableInfo& table, float version, int64_t verTimeStamp);
        void (*importSheetRow)(IQueryTableInfo& table, SheetCells::Cells cells);
        void (*writeAssetBody)(const IQueryTableInfo& table, TableAssetWriter& w);
        std::unique_ptr<ISheetAssetStream> (*openSheetAssetStream)();
    };

    // The ops of the table's type; a logic error when the type is not known.
    static const Ops& Of(const IQueryTableInfo& table);

    // The version and stamp the rows are imported with, and one row filled
    // from the cells of one sheet row (appended to the row list).
    static void SetImportVersion(IQueryTableInfo& table, float version, int64_t verTimeStamp) {
        Of(table).setImportVersion(table, version, verTimeStamp);
    }
    static void ImportSheetRow(IQueryTableInfo& table, SheetCells::Cells cells) { Of(table).importSheetRow(table, cells); }
    static void ImportSheetRow(IQueryTableInfo& table, const std::vector<std::string>& cells) {
        const std::vector<std::string_view> views(cells.begin(), cells.end());
        ImportSheetRow(table, SheetCells::Cells(views));
    }
    // The asset body after the table class name: version, stamp, column
    // layout, row count, text buffer, rows and id index (as
    // IQueryTableInfo::ReadAssetBody reads it).
    static void WriteAssetBody(const IQueryTableInfo& table, TableAssetWriter& w) { Of(table).writeAssetBody(table, w); }
    // A stream that imports sheet rows of the table's type straight into
    // asset bytes.
    static std::unique_ptr<ISheetAssetStream> OpenSheetAssetStream(const IQueryTableInfo& table) {
        return Of(table).openSheetAssetStream();
    }

    // Makes a table type known that is not in the game's table lists.
    template <class Table>
    static void Register() {
        Add(typeid(Table), OpsOf<Table>());
    }

    // The ops of table type Table (derived from IQueryTable<Row>).
    template <class Table>
    static Ops OpsOf() {
        using T = typename Table::RowType;
        Ops ops;
        ops.setImportVersion = [](IQueryTableInfo& table, float version, int64_t stamp) {
            auto& t = static_cast<Table&>(table);
            t.m_Version = version;
            t.m_VerTimeStamp = stamp;
        };
        ops.importSheetRow = [](IQueryTableInfo& table, SheetCells::Cells cells) {
            auto& t = static_cast<Table&>(table);
            // The row's construction sets its type's import state.
            QueryRow::m_SpecialProcessRowIndex.clear();
            t.m_TableData.emplace_back().template FillNewQueryRow<T>(t.m_Version, cells);
        };
        ops.writeAssetBody = [](const IQueryTableInfo& table, TableAssetWriter& w) {
            const auto& t = static_cast<const Table&>(table);
            static const std::vector<uint8_t> layout = QueryColumnLayout<T>();
            // The rows' texts go to one text buffer written before the rows.
            TableAssetWriter rows;
            rows.Reserve(t.m_TableData.size() * ColumnCodec<T>::MinBytes);
            for (const T& row : t.m_TableData) WriteColumn(rows, row);
            w.TableBody(t.m_Version, t.m_VerTimeStamp, layout, static_cast<uint32_t>(t.m_TableData.size()), rows,
                        TableAssetWriter::IdIndex(t.m_TableData));
        };
        ops.openSheetAssetStream = []() -> std::unique_ptr<ISheetAssetStream> {
            return std::make_unique<SheetAssetStream<T>>(Table::ClassName());
        };
        return ops;
    }

private:
    static void Add(std::type_index type, const Ops& ops);
};
