#pragma once
// Bases of the table rows. A row type declares its stored columns with
// TZ_QUERY_COLUMNS (data/tables/QueryColumns.h); FillQueryRow fills a row
// from the cells of one sheet row by walking those columns.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/QueryColumns.h"
#include "data/tables/QueryDataTool.h"
#include "data/tables/SheetCells.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"

// The cell positions a row type imports itself, without a heap block. At
// most kMost positions; more are dropped with an error. The positions 0 to
// 63 are also kept as bits, so asking for one of them is a bit test.
class SpecialRowIndex {
public:
    static constexpr std::size_t kMost = 8;

    SpecialRowIndex() = default;
    SpecialRowIndex(std::initializer_list<int> positions) { *this = positions; }
    // (Every row a table loads is made by its type's constructor, which
    // names its positions here: unrolled, with the count and the bits kept
    // out of memory until the end, the usual few constant positions become
    // a few stores.)
    [[gnu::always_inline]] SpecialRowIndex& operator=(std::initializer_list<int> positions) {
        std::size_t count = 0;
        uint64_t low = 0;
#pragma GCC unroll 8
        for (int position : positions) {
            if (count < kMost && position >= INT16_MIN && position <= INT16_MAX) [[likely]] {
                m_Positions[count++] = static_cast<int16_t>(position);
                low |= Bit(position);
            } else {
                TooMany();
            }
        }
        m_Count = static_cast<uint8_t>(count);
        m_Low = low;
        return *this;
    }
    void push_back(int position) {
        if (m_Count < kMost && position >= INT16_MIN && position <= INT16_MAX) {
            m_Positions[m_Count++] = static_cast<int16_t>(position);
            m_Low |= Bit(position);
            return;
        }
        TooMany();
    }
    void clear() {
        m_Count = 0;
        m_Low = 0;
    }
    // Drops every entry of the position.
    void erase(int position) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_Count; ++i)
            if (m_Positions[i] != position) m_Positions[kept++] = m_Positions[i];
        m_Count = static_cast<uint8_t>(kept);
        m_Low &= ~Bit(position);
    }
    [[gnu::always_inline]] bool contains(int position) const {
        if (static_cast<unsigned>(position) < 64) return (m_Low & Bit(position)) != 0;
        for (std::size_t i = 0; i < m_Count; ++i)
            if (m_Positions[i] == position) return true;
        return false;
    }
    std::size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    const int16_t* begin() const { return m_Positions; }
    const int16_t* end() const { return m_Positions + m_Count; }

private:
    static void TooMany() {
        engine::Log::Error("a row type names more than 8 cells of its own import, or a cell past 32767");
    }
    // The bit of a position from 0 to 63, none for any other.
    static uint64_t Bit(int position) {
        return static_cast<unsigned>(position) < 64 ? uint64_t{1} << position : 0;
    }

    int16_t m_Positions[kMost] = {};
    uint8_t m_Count = 0;
    uint64_t m_Low = 0;  // the positions from 0 to 63 among them
};

// The column types the import converts from a cell's number: int,
// unsigned, float and 32-bit enumerations.
template <class F>
inline constexpr bool kNumberColumn =
    std::is_enum_v<F> || std::is_same_v<F, int> || std::is_same_v<F, uint32_t> || std::is_same_v<F, float>;

// Whether the enumeration defines the value. An imported column
// mostly holds a few values: a value found defined is not looked up again
// (the values 0 to 63 kept one bit each, any other the last one found).
template <class E>
[[gnu::always_inline]] inline bool EnumValueDefined(E v) {
    static thread_local uint64_t s_SmallDefined = 0;
    static thread_local int64_t s_Defined = INT64_MIN;
    const int64_t raw = static_cast<int32_t>(v);
    if (static_cast<uint64_t>(raw) < 64) {
        const uint64_t bit = uint64_t{1} << raw;
        if ((s_SmallDefined & bit) != 0) return true;
        if (!engine::EnumIsValid(v)) return false;
        s_SmallDefined |= bit;
        return true;
    }
    if (raw == s_Defined) return true;
    if (!engine::EnumIsValid(v)) return false;
    s_Defined = raw;
    return true;
}

// A cell converted into a number column, with the import's error lines (the
// error reporter pointed at the cell by the caller). An enumeration column
// keeps any integer: a value its enumeration does not name is stored with a
// warning line (each reader of the column decides what such a value does).
template <class F>
[[gnu::always_inline]] inline void ImportNumberCell(std::string_view cell, F& field) {
    static_assert(kNumberColumn<F>);
    if constexpr (std::is_enum_v<F>) {
        // Every enumeration a table imports has its names registered, so no
        // value it does not name goes in unreported.
        static_assert(engine::NamedEnum<F>, "an enumeration column needs the names of its values");
        int v = 0;
        if (!QueryDataTool::ToInt(cell, v, false)) {
            ExcelParserDebugTool::LogError(" 欄位為空白或字串錯誤(Enum)");
        } else if (!EnumValueDefined(static_cast<F>(v))) {
            ExcelParserDebugTool::LogWarring(" enumeration value " + std::to_string(v) + " is not named");
        }
        field = static_cast<F>(v);
    } else if constexpr (std::is_same_v<F, float>) {
        if (!QueryDataTool::ToFloat(cell, field, true)) ExcelParserDebugTool::LogError(" 欄位字串錯誤(float)");
    } else {
        if (!QueryDataTool::ToInt(cell, field, true)) ExcelParserDebugTool::LogError(" 欄位字串錯誤(int)");
    }
}

// Base of the table rows: a row type derives from QueryRow and declares what
// it imports itself (ProcessSpecialRowData, CheckVersion,
// ProcessQueryRowAfterParser) and its id (ID()) as plain members, which hide
// these; the import and the table call them on the row type itself, so a
// row holds no pointer to a table of virtual functions.
class QueryRow {
public:
    // The import state of the row being imported, which only its import
    // reads: kept once per thread, not in every row (a loaded row never
    // reads it). A row type's constructor sets the cell positions it imports
    // itself, and FillQueryRow clears them and makes one row of the type
    // before it walks the cells, so each row's walk starts from its type's
    // positions.
    //
    // Cell positions that the row type imports itself (not stored).
    static inline thread_local SpecialRowIndex m_SpecialProcessRowIndex;
    // Sheet version of the row while it is imported (not stored).
    static inline thread_local float Version = 0.0f;

    // Called once at the end of a row's import.
    void ProcessQueryRowAfterParser() {}
    // Imports the column at a special cell position: reads its cells and
    // leaves `position` at the first cell after them. It fills the column
    // the walk is at, and maybe later ones, never one before it (the asset
    // import writes each column out once the walk is past it).
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
        (void)cells;
        (void)position;
    }
    // Whether the column at a cell position exists in this row's sheet version.
    bool CheckVersion(int position) {
        (void)position;
        return true;
    }

    bool IsSpecialProcessRow(int position) const { return m_SpecialProcessRowIndex.contains(position); }

    // Fills this row (of row type T) from the cells of one sheet row; always
    // true. Bad cells give 0 and an error line through ExcelParserDebugTool;
    // nothing stops the walk.
    template <class T>
    bool FillQueryRow(float version, SheetCells::Cells cells) {
        // The import state of the row type: none, then what its constructor sets.
        m_SpecialProcessRowIndex.clear();
        { [[maybe_unused]] T fresh; }
        return FillNewQueryRow<T>(version, cells);
    }
    // The same for a row constructed just before, after the import state was
    // cleared (so it holds what the constructor set).
    template <class T>
    bool FillNewQueryRow(float version, SheetCells::Cells cells) {
        return FillNewQueryRow<T>(version, cells, KeepRowColumns());
    }
    // The same, with `sink` told of each column in order once the walk is
    // past it (no later step of the walk changes it): sink.Text(cell, field)
    // for a text column filled from its cell, which the sink fills (or writes
    // out in its place), and sink.Column(field) for every other column, as
    // it then stands.
    template <class T, class Sink>
    bool FillNewQueryRow(float version, SheetCells::Cells cells, Sink&& sink);

    // The sink of a plain fill: each text column takes its cell.
    struct KeepRowColumns {
        [[gnu::always_inline]] void Text(std::string_view cell, TableText& field) const { field = cell; }
        template <class F>
        [[gnu::always_inline]] void Column(const F&) const {}
    };
    // The same from cells held as texts.
    template <class T>
    bool FillQueryRow(float version, const std::vector<std::string>& cells) {
        const std::vector<std::string_view> views(cells.begin(), cells.end());
        return FillQueryRow<T>(version, SheetCells::Cells(views));
    }
};

// A row base whose id and import steps are virtual, for a row type that
// overrides them.
class IQueryData : public QueryRow {
public:
    IQueryData() = default;
    IQueryData(const IQueryData&) = default;
    IQueryData(IQueryData&&) = default;
    IQueryData& operator=(const IQueryData&) = default;
    IQueryData& operator=(IQueryData&&) = default;
    virtual ~IQueryData() = default;

    virtual int ID() const = 0;
    virtual void ProcessQueryRowAfterParser() {}
    virtual void ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
        QueryRow::ProcessSpecialRowData(cells, position);
    }
    virtual bool CheckVersion(int position) { return QueryRow::CheckVersion(position); }
};

template <class T, class Sink>
bool QueryRow::FillNewQueryRow(float version, SheetCells::Cells cells, Sink&& sink) {
    static_assert(std::is_base_of_v<QueryRow, T>);
    // A row type that keeps the plain base's CheckVersion has every column in
    // every sheet version: its walk asks nothing per column.
    constexpr bool kVersioned = !std::is_same_v<decltype(&T::CheckVersion), bool (QueryRow::*)(int)>;
    T& row = static_cast<T&>(*this);
    row.Version = version;
    // The import state is looked up once (the row's own steps may change it
    // during the walk: it is read afresh at every column).
    const SpecialRowIndex& special = m_SpecialProcessRowIndex;
    int p = 0;
    bool ended = false;
    // (Each column's step is made part of the walk's code, not a call, so the
    // cell position and the end stay in registers: a step of the row's own
    // moves a copy of the position.)
    const auto column = [&](const auto& col) __attribute__((always_inline)) {
        using F = typename std::decay_t<decltype(col)>::FieldType;
        F& field = row.*(col.member);
        if (ended) {
            sink.Column(field);
            return;
        }
        ExcelParserDebugTool::m_Col = p + 1;
        if constexpr (kVersioned) {
            if (!row.CheckVersion(p)) {
                sink.Column(field);
                return;
            }
        }
        if (!special.empty() && special.contains(p)) {
            int next = p;
            row.ProcessSpecialRowData(cells, next);
            p = next;
            sink.Column(field);
            return;
        }
        const bool present = p >= 0 && static_cast<size_t>(p) < cells.size();
        const std::string_view cell = present ? cells[static_cast<size_t>(p)] : std::string_view();
        if constexpr (kNumberColumn<F>) {
            ImportNumberCell(cell, field);
            sink.Column(field);
        } else if constexpr (std::is_same_v<F, TableText>) {
            sink.Text(cell, field);
        } else if constexpr (std::is_same_v<F, std::string>) {
            field = cell;
            sink.Column(field);
        } else {
            // Columns of other types (bool, lists, records) keep what the
            // constructor made; the walk passes over their cell, and ends
            // when the row has no cell left for them.
            sink.Column(field);
            if (!present) {
                ended = true;
                return;
            }
        }
        ++p;
    };
    [&]<size_t... K>(std::index_sequence<K...>) __attribute__((always_inline)) {
        (column(std::get<K>(kQueryColumns<T>)), ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(kQueryColumns<T>)>>());
    row.ProcessQueryRowAfterParser();
    return true;
}
