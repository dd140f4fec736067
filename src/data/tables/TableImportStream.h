#pragma once
// The sheet import written straight into asset bytes: each sheet row is
// filled into one row kept by the stream and written at once, so no row list
// is built (and freed) for a table that is only written out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/IQueryData.h"
#include "data/tables/QueryColumns.h"
#include "data/tables/SheetCells.h"
#include "data/tables/TableAssetWriter.h"

class ISheetAssetStream {
public:
    virtual ~ISheetAssetStream() = default;
    // The table class the rows belong to.
    virtual std::string_view GetTypeName() const = 0;
    // As IQueryTableInfo: the version and stamp of the rows that follow, and
    // one row filled from the cells of one sheet row (`textBytes`, the bytes
    // the row takes in the sheet, sizes the room for its texts); gives the
    // row's id.
    virtual void SetImportVersion(float version, int64_t verTimeStamp) = 0;
    virtual int ImportSheetRow(std::span<const std::string_view> cells, size_t textBytes) = 0;
    // What IQueryTableInfo::WriteAssetBody writes for a table of these rows.
    virtual void WriteAssetBody(TableAssetWriter& w) const = 0;
};

template <class T>
class SheetAssetStream final : public ISheetAssetStream {
public:
    explicit SheetAssetStream(std::string_view typeName) : m_TypeName(typeName) {}

    std::string_view GetTypeName() const override { return m_TypeName; }

    void SetImportVersion(float version, int64_t verTimeStamp) override {
        m_Version = version;
        m_VerTimeStamp = verTimeStamp;
    }

    int ImportSheetRow(std::span<const std::string_view> cells, size_t textBytes) override {
        // A row made afresh, as a table's row list makes each: its
        // construction sets its type's import state.
        QueryRow::m_SpecialProcessRowIndex.clear();
        m_Row.emplace();
        // Every text a row's cells give fits: at most its bytes, and a count,
        // a 0 byte and padding for each cell.
        m_Texts.Start(textBytes + 8 * cells.size() + 8);
        m_Row->template FillNewQueryRow<T>(m_Version, cells, &m_Texts);
        // The texts mostly go to the text buffer as they were held, in one
        // piece.
        m_Rows.HoldTexts(m_Texts.Texts(), m_Texts.Bytes());
        ColumnCodec<T>::Write(m_Rows, *m_Row);
        m_Rows.EndHeldTexts();
        ++m_Count;
        return m_Row->T::ID();
    }

    void WriteAssetBody(TableAssetWriter& w) const override {
        static const std::vector<uint8_t> layout = QueryColumnLayout<T>();
        w.TableBody(m_Version, m_VerTimeStamp, layout, m_Count, m_Rows);
    }

private:
    std::string_view m_TypeName;
    float m_Version = 0.0f;
    int64_t m_VerTimeStamp = 0;
    std::optional<T> m_Row;
    SheetTextScratch m_Texts;
    TableAssetWriter m_Rows;  // the rows' bytes and their text buffer
    uint32_t m_Count = 0;
};
