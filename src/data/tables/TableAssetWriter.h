#pragma once
// Little-endian byte writer for table assets. Appends to a growing buffer.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class TableAssetWriter {
public:
    void U8(uint8_t v) { m_Bytes.push_back(v); }
    void U16(uint16_t v) { Raw(&v, sizeof v); }
    void U32(uint32_t v) { Raw(&v, sizeof v); }
    void U64(uint64_t v) { Raw(&v, sizeof v); }
    void I32(int32_t v) { Raw(&v, sizeof v); }
    void I64(int64_t v) { Raw(&v, sizeof v); }
    void F32(float v) { Raw(&v, sizeof v); }
    void F64(double v) { Raw(&v, sizeof v); }
    // A text: its byte count (u32) and its UTF-8 bytes.
    void Str(std::string_view s) {
        U32(static_cast<uint32_t>(s.size()));
        Raw(s.data(), s.size());
    }
    void Raw(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        m_Bytes.insert(m_Bytes.end(), bytes, bytes + size);
    }

    // Adds a text to the text buffer kept beside the bytes (its 32-bit
    // count at a 4-byte boundary, its bytes, a 0 byte) and gives the offset
    // of its bytes in the buffer; 0 for the empty text, which the buffer
    // does not hold.
    uint32_t PoolText(std::string_view s) {
        if (s.empty()) return 0;
        m_Pool.resize((m_Pool.size() + 3) / 4 * 4);
        const uint32_t n = static_cast<uint32_t>(s.size());
        const auto* count = reinterpret_cast<const uint8_t*>(&n);
        m_Pool.insert(m_Pool.end(), count, count + sizeof n);
        const uint32_t offset = static_cast<uint32_t>(m_Pool.size());
        m_Pool.insert(m_Pool.end(), s.begin(), s.end());
        m_Pool.push_back(0);
        return offset;
    }
    const std::vector<uint8_t>& Pool() const { return m_Pool; }

    size_t Size() const { return m_Bytes.size(); }
    std::vector<uint8_t>& Bytes() { return m_Bytes; }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }

private:
    // The asset layout is little-endian; the supported targets are too.
    static_assert(std::endian::native == std::endian::little);
    std::vector<uint8_t> m_Bytes;
    std::vector<uint8_t> m_Pool;
};
