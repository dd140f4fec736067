#pragma once
// Little-endian byte writer for table assets. Appends to a growing buffer:
// each value is stored straight into room made ahead (the buffer grows by
// doubling), so a value costs a bounds check and a store.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class TableAssetWriter {
public:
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
    void Raw(const void* data, size_t size) {
        if (size != 0) std::memcpy(m_Bytes.Room(size), data, size);
    }
    // Makes room for `bytes` more bytes at once (the writes need no growth).
    void Reserve(size_t bytes) { m_Bytes.Reserve(bytes); }

    // Adds a text to the text buffer kept beside the bytes (its 32-bit
    // count at a 4-byte boundary, its bytes, a 0 byte) and gives the offset
    // of its bytes in the buffer; 0 for the empty text, which the buffer
    // does not hold.
    uint32_t PoolText(std::string_view s) {
        if (s.empty()) return 0;
        const size_t pad = (4 - m_Pool.used % 4) % 4;
        const uint32_t n = static_cast<uint32_t>(s.size());
        uint8_t* p = m_Pool.Room(pad + sizeof n + s.size() + 1);
        std::memset(p, 0, pad);
        p += pad;
        std::memcpy(p, &n, sizeof n);
        p += sizeof n;
        std::memcpy(p, s.data(), s.size());
        p[s.size()] = 0;
        return static_cast<uint32_t>(p - m_Pool.bytes.data());
    }
    const std::vector<uint8_t>& Pool() const { return m_Pool.Trimmed(); }

    // The body of a table asset after its class name: version, stamp, the
    // row type's column layout, the row count, the text buffer of `rows` and
    // their bytes.
    void TableBody(float version, int64_t stamp, const std::vector<uint8_t>& layout, uint32_t count,
                   const TableAssetWriter& rows) {
        const std::vector<uint8_t>& pool = rows.Pool();
        const std::vector<uint8_t>& bytes = rows.Bytes();
        Reserve(4 + 8 + 4 + layout.size() + 4 + 4 + pool.size() + bytes.size());
        F32(version);
        I64(stamp);
        U32(static_cast<uint32_t>(layout.size()));
        Raw(layout.data(), layout.size());
        U32(count);
        U32(static_cast<uint32_t>(pool.size()));
        Raw(pool.data(), pool.size());
        Raw(bytes.data(), bytes.size());
    }

    size_t Size() const { return m_Bytes.used; }
    std::vector<uint8_t>& Bytes() { return m_Bytes.Trimmed(); }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes.Trimmed(); }

private:
    // The asset layout is little-endian; the supported targets are too.
    static_assert(std::endian::native == std::endian::little);

    template <class V>
    void Put(V v) {
        std::memcpy(m_Bytes.Room(sizeof v), &v, sizeof v);
    }

    // A byte vector whose first `used` bytes are written; the rest is room.
    struct Buffer {
        std::vector<uint8_t> bytes;
        size_t used = 0;

        uint8_t* Room(size_t n) {
            if (bytes.size() - used < n) Grow(n);
            uint8_t* p = bytes.data() + used;
            used += n;
            return p;
        }
        void Reserve(size_t n) {
            if (bytes.size() - used < n) bytes.resize(used + n);
        }
        void Grow(size_t n) {
            size_t size = bytes.size() < 256 ? 256 : bytes.size() * 2;
            if (size < used + n) size = used + n;
            bytes.resize(size);
        }
        // The written bytes alone (the room dropped; it is made again on the
        // next write).
        std::vector<uint8_t>& Trimmed() {
            bytes.resize(used);
            return bytes;
        }
    };
    mutable Buffer m_Bytes;
    mutable Buffer m_Pool;
};
