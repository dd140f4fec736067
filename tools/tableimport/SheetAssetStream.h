#pragma once
// The sheet import written straight into asset bytes: each sheet row is
// filled into one row kept by the stream, each column written out as the
// walk passes it, so no row list is built (and freed) for a table that is
// only written out, and no row is walked twice. A row type whose import is
// its column walk alone (no cells of its own import, no steps of its own)
// and whose columns are numbers and texts only has its cells converted
// straight into the row's bytes, in one walk without a cell position.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/tables/IQueryData.h"
#include "data/tables/QueryColumns.h"
#include "data/tables/SheetCells.h"
#include "tools/tableimport/ColumnWriter.h"
#include "tools/tableimport/TableAssetWriter.h"

class ISheetAssetStream {
public:
    virtual ~ISheetAssetStream() = default;
    // The table class the rows belong to.
    virtual std::string_view GetTypeName() const = 0;
    // As TableImportOps: the version and stamp of the rows that follow, and
    // one row filled from the cells of one sheet row; gives the row's id.
    virtual void SetImportVersion(float version, int64_t verTimeStamp) = 0;
    virtual int ImportSheetRow(std::span<const std::string_view> cells) = 0;
    // Room made ahead for the rows of a sheet of `sheetBytes` bytes: that many
    // bytes for the rows and as many for their texts (more grow as needed).
    virtual void ReserveForSheet(size_t sheetBytes) = 0;
    // What TableImportOps::WriteAssetBody writes for a table of these rows
    // (and of the rows of the parts joined after them).
    virtual void WriteAssetBody(TableAssetWriter& w) const = 0;

    // Whether streams of this type, each given a part of one sheet's rows,
    // may be joined into the one body (JoinPart): each row's bytes come from
    // its own cells alone, in a size of their own.
    virtual bool JoinsParts() const = 0;
    // Takes `part`, a stream of the same type, version and stamp that read
    // the sheet rows after this one's (and those of the parts joined before):
    // its rows are written after them. Both must join parts (a logic error
    // otherwise).
    virtual void JoinPart(std::unique_ptr<ISheetAssetStream> part) = 0;
};

// Whether the rows of T may be written by the one walk: T keeps the base's
// version check and after-walk step, and every column is a number or a
// text, stored in 4 bytes (a text as its offset in the text buffer).
template <class T>
constexpr bool DirectSheetImport() {
    if constexpr (!std::is_same_v<decltype(&T::CheckVersion), bool (QueryRow::*)(int)> ||
                  !std::is_same_v<decltype(&T::ProcessQueryRowAfterParser), void (QueryRow::*)()>) {
        return false;
    } else {
        bool direct = true;
        ForEachQueryColumn<T>([&](const auto& col) {
            using F = typename std::decay_t<decltype(col)>::FieldType;
            direct = direct && (kNumberColumn<F> || std::is_same_v<F, TableText>);
        });
        return direct;
    }
}

template <class T>
class SheetAssetStream final : public ISheetAssetStream {
public:
    explicit SheetAssetStream(std::string_view typeName) : m_TypeName(typeName) {
        if constexpr (kDirect) {
            // The one walk fits when a row of the type, made afresh, names no
            // cell of its own import. That row is then the one every sheet
            // row is filled into: each fill sets every column.
            QueryRow::m_SpecialProcessRowIndex.clear();
            m_Row.emplace();
            m_Direct = QueryRow::m_SpecialProcessRowIndex.empty();
        }
    }

    std::string_view GetTypeName() const override { return m_TypeName; }

    void SetImportVersion(float version, int64_t verTimeStamp) override {
        m_Version = version;
        m_VerTimeStamp = verTimeStamp;
    }

    int ImportSheetRow(std::span<const std::string_view> cells) override {
        if constexpr (kDirect) {
            if (m_Direct) return ImportDirect(cells);
        }
        // A row made afresh, as a table's row list makes each: its
        // construction sets its type's import state. Each column is written
        // once the walk is past it, its text columns straight from their
        // cells: the row's own texts stay as made (its steps and its id read
        // numbers, lists and records only).
        // (A step at the row's end could change columns already written.)
        static_assert(std::is_same_v<decltype(&T::ProcessQueryRowAfterParser), void (QueryRow::*)()> ||
                          std::is_same_v<decltype(&T::ProcessQueryRowAfterParser), void (IQueryData::*)()>,
                      "a row written as it is walked has no step after its walk");
        QueryRow::m_SpecialProcessRowIndex.clear();
        m_Row.emplace();
        m_Row->template FillNewQueryRow<T>(m_Version, cells, WriteColumns{m_Rows});
        ++m_Count;
        const int id = m_Row->T::ID();
        m_Ids.push_back({id});
        return id;
    }

    void ReserveForSheet(size_t sheetBytes) override {
        m_Rows.Reserve(sheetBytes);
        m_Rows.ReserveTexts(sheetBytes);
    }

    void WriteAssetBody(TableAssetWriter& w) const override {
        static const std::vector<uint8_t> layout = QueryColumnLayout<T>();
        if (m_Parts.empty()) {
            w.TableBody(m_Version, m_VerTimeStamp, layout, m_Count, m_Rows, TableAssetWriter::IdIndex(m_Ids));
            return;
        }
        if constexpr (kDirect) {
            // Each row 4 bytes a column; the texts' offsets at these bytes.
            std::vector<uint32_t> textAt;
            uint32_t k = 0;
            ForEachQueryColumn<T>([&](const auto& col) {
                using F = typename std::decay_t<decltype(col)>::FieldType;
                if (std::is_same_v<F, TableText>) textAt.push_back(4 * k);
                ++k;
            });
            std::vector<const TableAssetWriter*> rows{&m_Rows};
            uint32_t count = m_Count;
            std::vector<QueryRowId> ids = m_Ids;
            for (const auto& part : m_Parts) {
                rows.push_back(&part->m_Rows);
                count += part->m_Count;
                ids.insert(ids.end(), part->m_Ids.begin(), part->m_Ids.end());
            }
            w.JoinedTableBody(m_Version, m_VerTimeStamp, layout, count, rows, 4 * kColumns, textAt,
                              TableAssetWriter::IdIndex(ids));
        }
    }

    bool JoinsParts() const override { return kDirect && m_Direct; }

    void JoinPart(std::unique_ptr<ISheetAssetStream> part) override {
        auto* same = dynamic_cast<SheetAssetStream*>(part.get());
        if (same == nullptr || !JoinsParts() || !same->JoinsParts())
            throw std::logic_error("sheet rows joined to a stream that cannot take them");
        part.release();
        m_Parts.emplace_back(same);
    }

private:
    static constexpr bool kDirect = DirectSheetImport<T>();
    static constexpr size_t kColumns = std::tuple_size_v<decltype(T::QueryColumns())>;

    // The walk's sink of the long way: each column's bytes as WriteColumn
    // writes them, in column order.
    struct WriteColumns {
        TableAssetWriter& w;
        [[gnu::always_inline]] void Text(std::string_view cell, TableText&) const { w.U32(w.PoolText(cell)); }
        template <class F>
        [[gnu::always_inline]] void Column(const F& field) const {
            WriteColumn(w, field);
        }
    };

    // The one walk: what FillNewQueryRow fills and WriteColumn writes for
    // such a row (cell k is column k), each cell converted into
    // the row (its texts viewing the text buffer) and into the row's bytes
    // at once.
    int ImportDirect(SheetCells::Cells cells) {
        T& row = *m_Row;
        row.Version = m_Version;
        // A row short of cells reads empty ones.
        if (cells.size() < kColumns) [[unlikely]] {
            m_Padded.fill(std::string_view());
            std::copy(cells.begin(), cells.end(), m_Padded.begin());
            cells = m_Padded;
        }
        const std::string_view* const cell = cells.data();
        uint8_t* const out = m_Rows.Take(4 * kColumns);
        // Column k at out + 4k, each a stretch of code of its own (its cell
        // and its place constants).
        [&]<size_t... K>(std::index_sequence<K...>) __attribute__((always_inline)) {
            (DirectCell<K>(cell[K], out + 4 * K, row), ...);
            // The row's texts view their bytes in the text buffer, which
            // holds still until the next row.
            (DirectTextView<K>(out + 4 * K, row), ...);
        }(std::make_index_sequence<kColumns>());
        ++m_Count;
        const int id = row.T::ID();
        m_Ids.push_back({id});
        return id;
    }
    template <size_t K>
    [[gnu::always_inline]] void DirectCell(std::string_view cell, uint8_t* at, T& row) {
        constexpr auto col = std::get<K>(kQueryColumns<T>);
        using F = typename std::remove_cvref_t<decltype(col)>::FieldType;
        ExcelParserDebugTool::m_Col = static_cast<int>(K) + 1;
        if constexpr (std::is_same_v<F, TableText>) {
            const uint32_t offset = m_Rows.PoolText(cell);
            std::memcpy(at, &offset, 4);
        } else {
            F& field = row.*(col.member);
            ImportNumberCell(cell, field);
            std::memcpy(at, &field, 4);
        }
    }
    template <size_t K>
    [[gnu::always_inline]] void DirectTextView(const uint8_t* at, T& row) {
        constexpr auto col = std::get<K>(kQueryColumns<T>);
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(col)>::FieldType, TableText>) {
            uint32_t offset;
            std::memcpy(&offset, at, 4);
            (row.*(col.member)).SetView(offset == 0 ? TableText::EmptyBytes() : m_Rows.PooledText(offset));
        }
    }

    std::string_view m_TypeName;
    float m_Version = 0.0f;
    int64_t m_VerTimeStamp = 0;
    std::optional<T> m_Row;
    TableAssetWriter m_Rows;  // the rows' bytes and their text buffer
    uint32_t m_Count = 0;
    std::vector<QueryRowId> m_Ids;  // the rows' ids, in row order
    bool m_Direct = false;  // the rows go through ImportDirect
    std::vector<std::unique_ptr<SheetAssetStream>> m_Parts;  // joined after these rows
    std::array<std::string_view, kColumns> m_Padded;  // the cells of a short row
};
