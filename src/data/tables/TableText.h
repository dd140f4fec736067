#pragma once
// The text of a table column: UTF-8, read like a std::string (it converts to
// std::string_view and to std::string, compares with any text, streams and
// formats), in 8 bytes.
//
// A loaded table keeps all the text of its rows in one buffer of its own and
// its rows' texts view that buffer, so a row holds no heap block for its
// text. Everything else owns its text: a text assigned from any other text
// (the sheet import, a row built by hand) keeps a copy, and so does a copy of
// a text, views included, so a row copied out of its table keeps its text
// after the table is gone. The text is always followed by a 0 byte
// (c_str()).
//
// A text is one pointer to its bytes, which follow their byte count (a
// 32-bit count, 4-byte aligned): the form a table's text buffer keeps them
// in (TableTextPool). The pointer's lowest bit tells an owned copy (a heap
// block of count, bytes and 0) from a view.
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace table_text_detail {
// The empty text: a count of 0 and its 0 byte.
struct alignas(4) EmptyText {
    uint32_t count;
    char bytes[4];
};
inline constexpr EmptyText kEmpty{0, {}};
}  // namespace table_text_detail

class TableText {
public:
    using value_type = char;
    using size_type = size_t;
    using const_iterator = const char*;
    using iterator = const char*;
    static constexpr size_t npos = std::string_view::npos;
    // Bytes of the count before a text's bytes.
    static constexpr size_t kCountBytes = 4;

    TableText() = default;
    TableText(std::string_view s) { Assign(s); }  // NOLINT: implicit, as a std::string is
    TableText(const std::string& s) : TableText(std::string_view(s)) {}  // NOLINT
    TableText(const char* s) : TableText(s != nullptr ? std::string_view(s) : std::string_view()) {}  // NOLINT
    TableText(const TableText& other) { Assign(other.view()); }
    TableText(TableText&& other) noexcept : m_Bits(std::exchange(other.m_Bits, EmptyBits())) {}
    TableText& operator=(const TableText& other) {
        if (this != &other) Replace(other.view());
        return *this;
    }
    TableText& operator=(TableText&& other) noexcept {
        if (this != &other) {
            Release();
            m_Bits = std::exchange(other.m_Bits, EmptyBits());
        }
        return *this;
    }
    TableText& operator=(std::string_view s) {
        Replace(s);
        return *this;
    }
    TableText& operator=(const std::string& s) { return *this = std::string_view(s); }
    TableText& operator=(const char* s) { return *this = (s != nullptr ? std::string_view(s) : std::string_view()); }
    ~TableText() {
        if ((m_Bits & 1u) != 0) Release();
    }

    // A text that views the bytes at `bytes` of a buffer that outlives it:
    // 4-byte aligned, after their 32-bit count and followed by a 0 byte (a
    // loaded table's text buffer).
    static TableText View(const char* bytes) {
        TableText t;
        t.m_Bits = reinterpret_cast<uintptr_t>(bytes);
        return t;
    }

    // Makes this text view such bytes (as View does).
    void SetView(const char* bytes) {
        if ((m_Bits & 1u) != 0) Release();
        m_Bits = reinterpret_cast<uintptr_t>(bytes);
    }
    // The bytes of the empty text, which any text may view.
    static const char* EmptyBytes() { return table_text_detail::kEmpty.bytes; }

    const char* data() const { return reinterpret_cast<const char*>(m_Bits & ~uintptr_t{1}); }
    const char* c_str() const { return data(); }
    size_t size() const {
        uint32_t n;
        std::memcpy(&n, data() - kCountBytes, sizeof n);
        return n;
    }
    size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }
    char operator[](size_t i) const { return data()[i]; }
    char front() const { return data()[0]; }
    char back() const { return data()[size() - 1]; }
    void clear() {
        Release();
    }

    std::string_view view() const { return {data(), size()}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }  // NOLINT: implicit by design
    operator std::string() const { return str(); }        // NOLINT: implicit by design

    size_t find(std::string_view s, size_t pos = 0) const { return view().find(s, pos); }
    size_t find(char c, size_t pos = 0) const { return view().find(c, pos); }
    size_t rfind(std::string_view s, size_t pos = npos) const { return view().rfind(s, pos); }
    size_t rfind(char c, size_t pos = npos) const { return view().rfind(c, pos); }
    size_t find_first_of(std::string_view s, size_t pos = 0) const { return view().find_first_of(s, pos); }
    size_t find_last_of(std::string_view s, size_t pos = npos) const { return view().find_last_of(s, pos); }
    bool starts_with(std::string_view s) const { return view().starts_with(s); }
    bool ends_with(std::string_view s) const { return view().ends_with(s); }
    bool contains(std::string_view s) const { return view().find(s) != npos; }
    int compare(std::string_view s) const { return view().compare(s); }
    // A copy of part of the text, as std::string::substr gives.
    std::string substr(size_t pos = 0, size_t count = npos) const { return std::string(view().substr(pos, count)); }

    friend bool operator==(const TableText& a, const TableText& b) { return a.view() == b.view(); }
    friend bool operator==(const TableText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const TableText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const TableText& a, const char* b) { return a.view() == std::string_view(b); }
    friend std::strong_ordering operator<=>(const TableText& a, const TableText& b) { return a.view() <=> b.view(); }
    friend std::strong_ordering operator<=>(const TableText& a, std::string_view b) { return a.view() <=> b; }
    friend std::strong_ordering operator<=>(const TableText& a, const std::string& b) {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const TableText& a, const char* b) {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const TableText& a, std::string_view b) { return Concat(a.view(), b); }
    friend std::string operator+(std::string_view a, const TableText& b) { return Concat(a, b.view()); }
    friend std::string operator+(const TableText& a, const std::string& b) { return Concat(a.view(), b); }
    friend std::string operator+(const std::string& a, const TableText& b) { return Concat(a, b.view()); }
    friend std::string operator+(std::string&& a, const TableText& b) { return std::move(a.append(b.view())); }
    friend std::string operator+(const TableText& a, const char* b) { return Concat(a.view(), b); }
    friend std::string operator+(const char* a, const TableText& b) { return Concat(a, b.view()); }
    friend std::string operator+(const TableText& a, const TableText& b) { return Concat(a.view(), b.view()); }
    friend std::string operator+(const TableText& a, char b) { return Concat(a.view(), std::string_view(&b, 1)); }
    friend std::string operator+(char a, const TableText& b) { return Concat(std::string_view(&a, 1), b.view()); }

    friend std::ostream& operator<<(std::ostream& out, const TableText& t) { return out << t.view(); }

private:
    static uintptr_t EmptyBits() { return reinterpret_cast<uintptr_t>(EmptyBytes()); }

    static std::string Concat(std::string_view a, std::string_view b) {
        std::string s;
        s.reserve(a.size() + b.size());
        s.append(a);
        s.append(b);
        return s;
    }
    static size_t BlockBytes(size_t size) { return kCountBytes + size + 1; }
    void Assign(std::string_view s) {
        if (s.empty()) return;
        const uint32_t n = static_cast<uint32_t>(s.size());
        char* block = std::allocator<char>().allocate(BlockBytes(n));
        std::memcpy(block, &n, sizeof n);
        std::memcpy(block + kCountBytes, s.data(), n);
        block[kCountBytes + n] = '\0';
        m_Bits = reinterpret_cast<uintptr_t>(block + kCountBytes) | 1u;
    }
    void Replace(std::string_view s) {
        // `s` may view this text itself: copy before freeing.
        TableText copy(s);
        *this = std::move(copy);
    }
    void Release() {
        if ((m_Bits & 1u) != 0) {
            char* block = const_cast<char*>(data()) - kCountBytes;
            std::allocator<char>().deallocate(block, BlockBytes(size()));
        }
        m_Bits = EmptyBits();
    }

    uintptr_t m_Bits = EmptyBits();
};

static_assert(sizeof(TableText) == sizeof(void*));

template <>
struct std::hash<TableText> {
    size_t operator()(const TableText& t) const noexcept { return std::hash<std::string_view>()(t.view()); }
};
