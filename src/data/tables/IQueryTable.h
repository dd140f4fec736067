#pragma once
// A static table of rows of type T (derived from QueryRow): every row in
// sheet order, with lookup by id and by position, read from its table asset.
// (The import library fills one from a sheet and writes its asset.)
//
// A concrete table derives from IQueryTable<Row> and names itself with
// TZ_QUERY_TABLE(ClassName, "C_Asset", "display name"). Tables with indexes
// of their own override RuntimeInitQueryTable, call the base first, build
// their indexes and return the base's result.
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/IQueryData.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryColumns.h"
#include "data/tables/QueryIdMap.h"
#include "data/tables/TableAssetReader.h"
#include "engine/Log.h"

template <class T>
class IQueryTable : public IQueryTableInfo {
public:
    using RowType = T;

    float m_Version = 0.0f;
    int64_t m_VerTimeStamp = 0;

private:
    // The loaded rows' texts, which their text columns view (4-byte
    // aligned); made before the rows and freed after them.
    std::unique_ptr<uint32_t[]> m_TextPool;
    // The room of the loaded rows' list elements (TableList columns); made
    // before the rows and freed after them.
    TableListArena m_ListArena;
    // What the id index a loaded table's dictionary took from its asset
    // holds besides its slots, until RuntimeInitQueryTable reports it.
    struct LoadedIndex {
        size_t rows = 0;  // the rows it was loaded with
        size_t read = 0;
        std::vector<uint32_t> repeats;
    };
    std::optional<LoadedIndex> m_LoadedIndex;

public:
    // Every row in sheet order, rows with a repeated id included.
    std::vector<T> m_TableData;
    // Id to the first row with that id; built by RuntimeInitQueryTable.
    QueryIdMap<T> m_DictTable{&m_TableData};

    bool RuntimeInitQueryTable() override {
        // Every row's id up to the first bad one; the repeated ones are
        // reported in row order, then the bad id. The index a loaded table
        // took from its asset is the one the build would make, for the rows
        // it was loaded with.
        std::vector<size_t> repeats;
        size_t read;
        if (m_LoadedIndex && m_LoadedIndex->rows == m_TableData.size()) {
            read = m_LoadedIndex->read;
            repeats.assign(m_LoadedIndex->repeats.begin(), m_LoadedIndex->repeats.end());
        } else {
            if (m_LoadedIndex) m_DictTable.clear();
            read = m_DictTable.build(repeats);
        }
        m_LoadedIndex.reset();
        for (const size_t i : repeats) {
            std::string line = "Table:";
            line += GetTableName();
            line += " ID Repeating:";
            line += std::to_string(m_TableData[i].T::ID());
            line += " In Row:";
            line += std::to_string(i);
            engine::Log::Error(line);
        }
        if (read < m_TableData.size()) {
            std::string line(T::ClassName());
            line += " ID:";
            line += std::to_string(m_TableData[read].T::ID());
            line += " Error";
            engine::Log::Error(line);
            return false;
        }
        return repeats.empty();
    }

    // The row with that id, null when there is none; nothing is logged.
    const T* FindDataByID(int id) const {
        if (auto it = m_DictTable.find(id); it != m_DictTable.end()) return it->second;
        return nullptr;
    }

    // The row with that id; null for id 0 (no row, nothing logged) and for an
    // id not in the table (one error line).
    const T* GetDataByID(int id) const {
        if (id == 0) return nullptr;
        if (auto it = m_DictTable.find(id); it != m_DictTable.end()) return it->second;
        std::string line = "IQueryTable:<color=red>";
        line += T::ClassName();
        line += "</color> -> 表格:<color=red>";
        line += GetTableName();
        line += "</color> - 找不到ID:<color=red>(";
        line += std::to_string(id);
        line += ")</color> ";
        engine::Log::Error(line);
        return nullptr;
    }

    // The row at that position of the row list; null outside 0 to count-1.
    const T* GetDataByIndex(int position) const {
        if (position < 0 || static_cast<size_t>(position) >= m_TableData.size()) return nullptr;
        return &m_TableData[static_cast<size_t>(position)];
    }

    int GetDataCount() const override { return static_cast<int>(m_TableData.size()); }
    int GetRowID(int position) const override { return m_TableData.at(static_cast<size_t>(position)).T::ID(); }

    // Empties the row list; the dictionary stays as it is.
    void ClearQueryTable() {
        m_TableData.clear();
        m_ListArena.Clear();
    }

    std::string_view GetRowClassName() const override { return T::ClassName(); }

    bool ReadAssetBody(TableAssetReader& r, std::string& error) override {
        m_Version = r.F32();
        m_VerTimeStamp = r.I64();
        const uint32_t layoutSize = r.U32();
        std::string_view layout = r.Take(layoutSize);
        if (!r.Ok()) {
            error = "truncated header";
            return false;
        }
        const std::vector<uint8_t>& expected = Layout();
        if (layout.size() != expected.size() ||
            std::memcmp(layout.data(), expected.data(), expected.size()) != 0) {
            error = "its columns do not match ";
            error += T::ClassName();
            return false;
        }
        const uint32_t count = r.Count(ColumnCodec<T>::MinBytes);
        m_TableData.clear();
        // The text buffer: copied once, viewed by the rows' texts (which are
        // checked against the asset's bytes, the copy's twin).
        const uint32_t poolSize = r.U32();
        std::string_view pool = r.Take(poolSize);
        m_TextPool.reset();
        if (r.Ok() && poolSize > 0) {
            m_TextPool = std::make_unique_for_overwrite<uint32_t[]>(poolSize / 4 + 1);
            std::memcpy(m_TextPool.get(), pool.data(), poolSize);
        }
        r.SetTextPool(pool.data(), reinterpret_cast<const char*>(m_TextPool.get()), r.Ok() ? poolSize : 0);
        m_ListArena.Clear();
        if constexpr (HoldsTableList<T>()) {
            // The rows' list elements: one block, its size found by a pass
            // over the rows first.
            if (r.Ok()) {
                TableAssetReader probe = r;
                size_t listBytes = 0;
                for (uint32_t i = 0; i < count && probe.Ok(); ++i) MeasureTableLists<T>(probe, listBytes);
                if (probe.Ok()) m_ListArena.Reset(listBytes);
            }
            r.SetListArena(&m_ListArena);
        }
        if (r.Ok()) {
            // Each row is made and read in turn, while it is in the cache.
            m_TableData.reserve(count);
            bool read = false;
            if constexpr (FixedColumn<T>) {
                // Rows of fixed size: one bounds check for all of them.
                const size_t bytes = static_cast<size_t>(count) * ColumnCodec<T>::MinBytes;
                if (bytes <= r.Remaining()) {
                    // Read through a copy of the reader on the stack, whose
                    // state (the text buffer's place and size) the stores to
                    // the rows cannot change, so it stays in registers.
                    TableAssetReader rows = r;
                    const uint8_t* p = rows.Position();
                    for (uint32_t i = 0; i < count; ++i) ColumnCodec<T>::ReadAt(p, rows, m_TableData.emplace_back());
                    r = rows;
                    if (r.Ok()) r.Skip(bytes);
                    read = true;
                }
            }
            if (!read) {
                for (uint32_t i = 0; i < count && r.Ok(); ++i) ColumnCodec<T>::Read(r, m_TableData.emplace_back());
            }
        }
        m_LoadedIndex.reset();
        m_DictTable.clear();
        if (r.Ok() && !ReadIdIndex(r)) return Refuse(error, "its id index does not match its rows");
        if (!r.Ok()) {
            return Refuse(error, r.Why() != nullptr ? std::string("its rows hold ") + r.Why()
                                                    : std::string("its rows are cut short"));
        }
        if (r.Remaining() != 0) return Refuse(error, "it has bytes after its last row");
        return true;
    }

private:
    // Drops what a read that failed made (rows, their room and texts, the
    // dictionary it took) and gives the reason; false.
    bool Refuse(std::string& error, std::string why) {
        m_TableData.clear();
        m_ListArena.Clear();
        m_TextPool.reset();
        m_DictTable.clear();
        m_LoadedIndex.reset();
        error = std::move(why);
        return false;
    }

    // The id index kept after the rows (TableAssetWriter::IdIndex), taken
    // by the dictionary; false when it does not fit the rows read.
    bool ReadIdIndex(TableAssetReader& r) {
        const size_t rows = m_TableData.size();
        LoadedIndex loaded;
        loaded.rows = rows;
        loaded.read = r.U32();
        const uint32_t repeatCount = r.Count(4);
        const std::string_view repeatBytes = r.Take(4 * size_t{repeatCount});
        loaded.repeats.resize(repeatBytes.size() / 4);
        if (!repeatBytes.empty()) std::memcpy(loaded.repeats.data(), repeatBytes.data(), repeatBytes.size());
        const uint32_t slotCount = r.Count(4);
        const std::string_view slotBytes = r.Take(4 * size_t{slotCount});
        if (!r.Ok()) return true;  // cut short: reported as such
        if (loaded.read > rows) return false;
        // The repeats: rows the index read, each after the one before.
        for (size_t k = 0; k < loaded.repeats.size(); ++k) {
            if (loaded.repeats[k] >= loaded.read) return false;
            if (k > 0 && loaded.repeats[k] <= loaded.repeats[k - 1]) return false;
        }
        const auto* slots = reinterpret_cast<const uint8_t*>(slotBytes.data());
        if (!m_DictTable.adopt(slots, slotCount, loaded.read - loaded.repeats.size(), rows)) return false;
        m_LoadedIndex = std::move(loaded);
        return true;
    }

    static const std::vector<uint8_t>& Layout() {
        static const std::vector<uint8_t> layout = QueryColumnLayout<T>();
        return layout;
    }
};

// Names a concrete table class: its class name, asset name and display name.
#define TZ_QUERY_TABLE(cls, assetName, displayName)                                  \
    static constexpr std::string_view ClassName() { return #cls; }                   \
    static constexpr std::string_view GetTableAssetName() { return assetName; }      \
    static constexpr std::string_view DisplayName() { return displayName; }          \
    std::string_view GetTableName() const override { return DisplayName(); }         \
    std::string_view GetTypeName() const override { return ClassName(); }
