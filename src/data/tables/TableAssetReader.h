#pragma once
// Little-endian byte reader for table assets: the plain reader of the asset
// form. Every read is bounds-checked; a read past the end (or any other
// failure) clears Ok() and makes every later read yield zero values.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "data/tables/TableText.h"

class TableListArena;

class TableAssetReader {
public:
    TableAssetReader() = default;
    TableAssetReader(const uint8_t* data, size_t size) : m_Pos(data), m_End(data + size) {}

    bool Ok() const { return m_Ok; }
    size_t Remaining() const { return static_cast<size_t>(m_End - m_Pos); }
    const uint8_t* Position() const { return m_Pos; }
    void Fail() {
        m_Ok = false;
        m_Pos = m_End;
    }
    // Fails for a value that is not one the column can hold; the first such
    // reason is kept (null when the bytes only ran out).
    void Fail(const char* why) {
        if (m_Ok && m_Why == nullptr) m_Why = why;
        Fail();
    }
    const char* Why() const { return m_Why; }

    uint8_t U8() {
        uint8_t v = 0;
        Raw(&v, 1);
        return v;
    }
    uint16_t U16() { return Pod<uint16_t>(); }
    uint32_t U32() { return Pod<uint32_t>(); }
    uint64_t U64() { return Pod<uint64_t>(); }
    int32_t I32() { return Pod<int32_t>(); }
    int64_t I64() { return Pod<int64_t>(); }
    float F32() { return Pod<float>(); }
    double F64() { return Pod<double>(); }

    // A text written by TableAssetWriter::Str, viewed in place.
    std::string_view StrView() {
        uint32_t n = U32();
        if (n > Remaining()) {
            Fail();
            return {};
        }
        std::string_view s(reinterpret_cast<const char*>(m_Pos), n);
        m_Pos += n;
        return s;
    }
    void Str(std::string& out) { out.assign(StrView()); }

    // Passes over `size` bytes; fails when fewer remain.
    void Skip(size_t size) {
        if (size > Remaining()) {
            Fail();
            return;
        }
        m_Pos += size;
    }

    // The text buffer that the table's text columns view (see
    // TableAssetWriter::PoolText): `size` bytes at `view`, 4-byte aligned,
    // kept by the table for as long as its rows, and the same bytes at
    // `pool`, against which the texts are checked.
    void SetTextPool(const char* pool, const char* view, uint32_t size) {
        m_Pool = pool;
        m_PoolView = view;
        m_PoolSize = size;
    }

    // The block the table's list columns keep their elements in (null: each
    // list in a block of its own).
    void SetListArena(TableListArena* arena) { m_Lists = arena; }
    TableListArena* ListArena() const { return m_Lists; }

    // The bytes of the text of the buffer at `offset`, as a text views them
    // (0: the empty text); fails, and gives the empty text, for an offset
    // that names no whole text of the buffer.
    [[gnu::always_inline]] const char* PoolBytes(uint32_t offset) {
        if (offset == 0) return TableText::EmptyBytes();
        if (offset % TableText::kCountBytes != 0 || offset > m_PoolSize) return BadText();
        uint32_t n;
        std::memcpy(&n, m_Pool + offset - TableText::kCountBytes, sizeof n);
        if (n >= m_PoolSize - offset || m_Pool[offset + n] != '\0') return BadText();
        return m_PoolView + offset;
    }

    // Takes `size` bytes in place; empty view (and failure) when fewer remain.
    std::string_view Take(size_t size) {
        if (size > Remaining()) {
            Fail();
            return {};
        }
        std::string_view s(reinterpret_cast<const char*>(m_Pos), size);
        m_Pos += size;
        return s;
    }

    // A count that must be followed by at least `count * minElementBytes`
    // bytes; fails (and answers 0) otherwise, so a corrupt count never makes
    // a caller reserve a huge amount.
    uint32_t Count(size_t minElementBytes) {
        uint32_t n = U32();
        if (minElementBytes > 0 && n > Remaining() / minElementBytes) {
            Fail();
            return 0;
        }
        return n;
    }

private:
    static_assert(std::endian::native == std::endian::little);
    template <class T>
    T Pod() {
        T v{};
        Raw(&v, sizeof v);
        return v;
    }
    void Raw(void* out, size_t size) {
        if (size > Remaining()) {
            Fail();
            return;
        }
        std::memcpy(out, m_Pos, size);
        m_Pos += size;
    }

    const char* BadText() {
        Fail("a text outside its text buffer");
        return TableText::EmptyBytes();
    }

    const uint8_t* m_Pos = nullptr;
    const uint8_t* m_End = nullptr;
    bool m_Ok = true;
    const char* m_Why = nullptr;

    const char* m_Pool = nullptr;
    const char* m_PoolView = nullptr;
    uint32_t m_PoolSize = 0;
    TableListArena* m_Lists = nullptr;
};
