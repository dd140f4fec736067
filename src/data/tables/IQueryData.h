#pragma once
// Base of every table row. A row type declares its stored columns with
// TZ_QUERY_COLUMNS (data/tables/QueryColumns.h); FillQueryRow fills a row
// from the cells of one sheet row by walking those columns.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/QueryColumns.h"
#include "data/tables/QueryDataTool.h"
#include "engine/EnumNames.h"

class IQueryData {
public:
    IQueryData() = default;
    IQueryData(const IQueryData&) = default;
    IQueryData(IQueryData&&) = default;
    IQueryData& operator=(const IQueryData&) = default;
    IQueryData& operator=(IQueryData&&) = default;
    virtual ~IQueryData() = default;

    // Cell positions that the row type imports itself (not stored).
    std::vector<int> m_SpecialProcessRowIndex;
    // Sheet version of the row while it is imported (not stored).
    float Version = 0.0f;

    virtual int ID() const = 0;
    // Called once at the end of a row's import.
    virtual void ProcessQueryRowAfterParser() {}
    // Imports the column at a special cell position: reads its cells and
    // leaves `position` at the first cell after them.
    virtual void ProcessSpecialRowData(const std::vector<std::string>& cells, int& position) {
        (void)cells;
        (void)position;
    }
    // Whether the column at a cell position exists in this row's sheet version.
    virtual bool CheckVersion(int position) {
        (void)position;
        return true;
    }

    bool IsSpecialProcessRow(int position) const {
        return std::find(m_SpecialProcessRowIndex.begin(), m_SpecialProcessRowIndex.end(), position) !=
               m_SpecialProcessRowIndex.end();
    }

    // Fills this row (of row type T) from the cells of one sheet row; always
    // true. Bad cells give 0 and an error line through ExcelParserDebugTool;
    // nothing stops the walk.
    template <class T>
    bool FillQueryRow(float version, const std::vector<std::string>& queryRowStr);
};

template <class T>
bool IQueryData::FillQueryRow(float version, const std::vector<std::string>& cells) {
    static_assert(std::is_base_of_v<IQueryData, T>);
    T& row = static_cast<T&>(*this);
    row.Version = version;
    int p = 0;
    bool ended = false;
    static const std::string kEmpty;
    ForEachQueryColumn<T>([&](const auto& col) {
        if (ended) return;
        using F = typename std::decay_t<decltype(col)>::FieldType;
        ExcelParserDebugTool::m_Col = p + 1;
        if (!row.CheckVersion(p)) return;
        if (row.IsSpecialProcessRow(p)) {
            row.ProcessSpecialRowData(cells, p);
            return;
        }
        const bool present = p >= 0 && static_cast<size_t>(p) < cells.size();
        const std::string& cell = present ? cells[static_cast<size_t>(p)] : kEmpty;
        F& field = row.*(col.member);
        if constexpr (std::is_enum_v<F>) {
            int v = 0;
            if (!QueryDataTool::ToInt(cell, v, false))
                ExcelParserDebugTool::LogError(" 欄位為空白或字串錯誤(Enum)");
            else if constexpr (engine::NamedEnum<F>) {
                if (!engine::EnumIsValid(static_cast<F>(v)))
                    ExcelParserDebugTool::LogError(" enumeration value " + std::to_string(v) + " is not defined");
            }
            field = static_cast<F>(v);
        } else if constexpr (std::is_same_v<F, int>) {
            if (!QueryDataTool::ToInt(cell, field, true)) ExcelParserDebugTool::LogError(" 欄位字串錯誤(int)");
        } else if constexpr (std::is_same_v<F, uint32_t>) {
            if (!QueryDataTool::ToInt(cell, field, true)) ExcelParserDebugTool::LogError(" 欄位字串錯誤(int)");
        } else if constexpr (std::is_same_v<F, float>) {
            if (!QueryDataTool::ToFloat(cell, field, true))
                ExcelParserDebugTool::LogError(" 欄位字串錯誤(float)");
        } else if constexpr (std::is_same_v<F, std::string>) {
            field = cell;
        } else {
            // Columns of other types (bool, lists, records) keep what the
            // constructor made; the walk passes over their cell, and ends
            // when the row has no cell left for them.
            if (!present) {
                ended = true;
                return;
            }
        }
        ++p;
    });
    row.ProcessQueryRowAfterParser();
    return true;
}
