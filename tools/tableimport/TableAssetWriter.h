#pragma once
// Little-endian byte writer for table assets. Appends to a growing buffer:
// each value is stored straight into room made ahead (the buffer grows by
// doubling, in place where the allocator can, and its room is never filled
// before it is written), so a value costs a bounds check and a store.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/QueryIdMap.h"

// A row that is its id alone: what the id index of rows written without a
// row list is built over.
struct QueryRowId {
    int id = 0;
    int ID() const { return id; }
};

class TableAssetWriter {
public:
    TableAssetWriter() = default;
    TableAssetWriter(const TableAssetWriter&) = delete;
    TableAssetWriter& operator=(const TableAssetWriter&) = delete;

    void U8(uint8_t v) { *m_Bytes.Room(1) = v; }
    void U16(uint16_t v) { Put(v); }
    void U32(uint32_t v) { Put(v); }
    void U64(uint64_t v) { Put(v); }
    void I32(int32_t v) { Put(v); }
    void I64(int64_t v) { Put(v); }
    void F32(float v) { Put(v); }
    void F64(double v) { Put(v); }
    // A text: its byte count (u32) and its UTF-8 bytes.
    void Str(std::string_view s) {
        U32(static_cast<uint32_t>(s.size()));
        Raw(s.data(), s.size());
    }
    [[gnu::always_inline]] void Raw(const void* data, size_t size) {
        if (size != 0) std::memcpy(m_Bytes.Room(size), data, size);
    }
    // Makes room for `bytes` more bytes at once (the writes need no growth).
    void Reserve(size_t bytes) { m_Bytes.Reserve(bytes); }
    // The same for `bytes` more bytes of the text buffer.
    void ReserveTexts(size_t bytes) { m_Pool.Reserve(bytes); }
    // Takes the next `bytes` bytes, which the caller writes before anything
    // else is written: where they go.
    [[gnu::always_inline]] uint8_t* Take(size_t bytes) { return m_Bytes.Room(bytes); }

    // Adds a text to the text buffer kept beside the bytes (its 32-bit
    // count at a 4-byte boundary, its bytes, a 0 byte) and gives the offset
    // of its bytes in the buffer; 0 for the empty text, which the buffer
    // does not hold.
    [[gnu::always_inline]] uint32_t PoolText(std::string_view s) {
        if (s.empty()) return 0;
        const size_t used = m_Pool.used;
        const size_t at = (used + 3) / 4 * 4;  // where its count goes
        const uint32_t n = static_cast<uint32_t>(s.size());
        uint8_t* const base = m_Pool.Room(at - used + sizeof n + s.size() + 1) - used;
        // Zeros from the end of the texts before (the padding), the count
        // written over them.
        std::memset(base + used, 0, sizeof n);
        std::memcpy(base + at, &n, sizeof n);
        std::memcpy(base + at + sizeof n, s.data(), s.size());
        base[at + sizeof n + s.size()] = 0;
        return static_cast<uint32_t>(at + sizeof n);
    }
    // The bytes of the text at `offset` (given by PoolText, not 0) in the
    // text buffer, after their count and before their 0 byte; they move when
    // a later text is added.
    const char* PooledText(uint32_t offset) const { return reinterpret_cast<const char*>(m_Pool.data) + offset; }

    // The id index of a table's rows, which its asset keeps after them: the
    // dictionary from id to row (QueryIdMap) that a loaded table builds over
    // them, as it builds it: how many rows it read (up to the first row whose
    // id is the smallest int), the rows it read whose id was there already,
    // in row order, and its slots.
    template <class Row>
    static std::vector<uint8_t> IdIndex(const std::vector<Row>& rows) {
        QueryIdMap<Row> map(&rows);
        std::vector<size_t> repeats;
        const size_t read = map.build(repeats);
        const std::span<const uint32_t> slots = map.slots();
        TableAssetWriter w;
        w.Reserve(4 * (3 + repeats.size() + slots.size()));
        w.U32(static_cast<uint32_t>(read));
        w.U32(static_cast<uint32_t>(repeats.size()));
        for (const size_t i : repeats) w.U32(static_cast<uint32_t>(i));
        w.U32(static_cast<uint32_t>(slots.size()));
        w.Raw(slots.data(), slots.size_bytes());
        return std::move(w.Bytes());
    }

    // The body of a table asset after its class name: version, stamp, the
    // row type's column layout, the row count, the text buffer of `rows`,
    // their bytes and their id index (IdIndex).
    void TableBody(float version, int64_t stamp, const std::vector<uint8_t>& layout, uint32_t count,
                   const TableAssetWriter& rows, std::span<const uint8_t> idIndex) {
        // (The one writer's texts stay where they are: no row is read.)
        const TableAssetWriter* const one[] = {&rows};
        JoinedTableBody(version, stamp, layout, count, one, 0, {}, idIndex);
    }

    // The body TableBody writes for the rows of several writers, one after
    // another, as one writer that wrote them all would write it: each row of
    // `rowBytes` bytes, its texts the 4-byte offsets at `textAt` in the row
    // (0 for the empty text) in its own writer's text buffer. Each buffer
    // follows the one before from the 4-byte boundary after it (as each
    // text's count does), and the offsets of its rows move with it (the rows
    // of a writer whose buffer stays at 0, the first one's among them, are
    // not read). The text buffers and the rows, the bulk of the body, are
    // copied once, straight into the vector Bytes() gives; the id index of
    // all the rows follows them.
    void JoinedTableBody(float version, int64_t stamp, const std::vector<uint8_t>& layout, uint32_t count,
                         std::span<const TableAssetWriter* const> parts, size_t rowBytes,
                         std::span<const uint32_t> textAt, std::span<const uint8_t> idIndex) {
        std::vector<uint32_t> base(parts.size());  // where each buffer goes
        size_t pool = 0;
        size_t bytes = 0;
        for (size_t k = 0; k < parts.size(); ++k) {
            const size_t used = parts[k]->m_Pool.used;
            if (used != 0) pool = (pool + 3) / 4 * 4;
            base[k] = static_cast<uint32_t>(pool);
            pool += used;
            bytes += parts[k]->m_Bytes.Size();
        }
        std::vector<uint8_t>& out = m_Bytes.Vector();
        out.reserve(out.size() + 4 + 8 + 4 + layout.size() + 4 + 4 + pool + bytes + idIndex.size());
        F32(version);
        I64(stamp);
        U32(static_cast<uint32_t>(layout.size()));
        Raw(layout.data(), layout.size());
        U32(count);
        U32(static_cast<uint32_t>(pool));
        m_Bytes.Vector();
        const size_t poolAt = out.size();
        for (size_t k = 0; k < parts.size(); ++k) {
            const Buffer& p = parts[k]->m_Pool;
            if (p.used == 0) continue;
            out.resize(poolAt + base[k], 0);  // the padding after the buffer before
            out.insert(out.end(), p.data, p.data + p.used);
        }
        for (size_t k = 0; k < parts.size(); ++k) {
            const Buffer& b = parts[k]->m_Bytes;
            const size_t at = out.size();
            out.insert(out.end(), b.vector.begin(), b.vector.end());
            out.insert(out.end(), b.data, b.data + b.used);
            if (base[k] == 0) continue;
            for (size_t row = at; row < out.size(); row += rowBytes)
                for (const uint32_t t : textAt) {
                    uint32_t offset;
                    std::memcpy(&offset, out.data() + row + t, 4);
                    if (offset == 0) continue;
                    offset += base[k];
                    std::memcpy(out.data() + row + t, &offset, 4);
                }
        }
        out.insert(out.end(), idIndex.begin(), idIndex.end());
    }

    size_t Size() const { return m_Bytes.Size(); }
    // The bytes written, as one vector. The writer's buffer is no vector
    // (whose growth would fill its room with zeros): the bytes written since
    // the last call are moved to the end of the vector here.
    std::vector<uint8_t>& Bytes() { return m_Bytes.Vector(); }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes.Vector(); }

private:
    // The asset layout is little-endian; the supported targets are too.
    static_assert(std::endian::native == std::endian::little);

    template <class V>
    [[gnu::always_inline]] void Put(V v) {
        std::memcpy(m_Bytes.Room(sizeof v), &v, sizeof v);
    }

    // Bytes written: those moved to `vector` by Vector(), then the first
    // `used` bytes of the block at `data`, whose rest, up to `size`, is room.
    struct Buffer {
        std::vector<uint8_t> vector;
        uint8_t* data = nullptr;
        size_t used = 0;
        size_t size = 0;

        Buffer() = default;
        Buffer(const Buffer&) = delete;
        Buffer& operator=(const Buffer&) = delete;
        ~Buffer() { std::free(data); }

        [[gnu::always_inline]] uint8_t* Room(size_t n) {
            if (size - used < n) [[unlikely]]
                Grow(n);
            uint8_t* p = data + used;
            used += n;
            return p;
        }
        void Reserve(size_t n) {
            if (size - used < n) Resize(used + n);
        }
        [[gnu::noinline]] void Grow(size_t n) {
            size_t want = size < 256 ? 256 : size * 2;
            if (want < used + n) want = used + n;
            Resize(want);
        }
        void Resize(size_t want) {
            void* p = std::realloc(data, want);
            if (p == nullptr) throw std::bad_alloc();
            data = static_cast<uint8_t*>(p);
            size = want;
        }
        size_t Size() const { return vector.size() + used; }
        std::vector<uint8_t>& Vector() {
            vector.insert(vector.end(), data, data + used);
            used = 0;
            return vector;
        }
    };
    mutable Buffer m_Bytes;
    Buffer m_Pool;
};
