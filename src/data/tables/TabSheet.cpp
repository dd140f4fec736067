#include "data/tables/TabSheet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/text/TextUtil.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The separators (tab, line feed, carriage return) and the bytes outside
// ASCII among the 64 bytes at `p`, one bit a byte.
[[gnu::always_inline]] inline void Marks(const char* p, uint64_t& ends, uint64_t& high) {
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    ends = 0;
    high = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i e = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, cr));
        ends |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(e))) << (16 * k);
        high |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(v))) << (16 * k);
    }
#else
    ends = 0;
    high = 0;
    for (int k = 0; k < 64; ++k) {
        const uint64_t bit = uint64_t{1} << k;
        if (p[k] == '\t' || p[k] == '\n' || p[k] == '\r') ends |= bit;
        if ((static_cast<unsigned char>(p[k]) & 0x80) != 0) high |= bit;
    }
#endif
}

// The separators among the 64 bytes at `p`, and those among them that stop
// a run of usual cells: a line end, or a tab that a quote follows (a quoted
// cell begins there; the quote after a tab in the last byte is not seen).
[[gnu::always_inline]] inline void PlainMarks(const char* p, uint64_t& ends, uint64_t& stops) {
    uint64_t tabs = 0;
    uint64_t lines = 0;
    uint64_t quotes = 0;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i quote = _mm_set1_epi8('"');
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i l = _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr));
        tabs |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, tab)))) << (16 * k);
        lines |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(l))) << (16 * k);
        quotes |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)))) << (16 * k);
    }
#else
    for (int k = 0; k < 64; ++k) {
        const uint64_t bit = uint64_t{1} << k;
        if (p[k] == '\t') tabs |= bit;
        if (p[k] == '\n' || p[k] == '\r') lines |= bit;
        if (p[k] == '"') quotes |= bit;
    }
#endif
    ends = tabs | lines;
    stops = lines | (tabs & (quotes >> 1));
}

// The 64 bytes of `text` from `at` given to `marks`: the last bytes padded
// with zeros (no separator, no quote, ASCII).
template <class MarksOf>
[[gnu::always_inline]] inline void MarksAt(std::string_view text, size_t at, MarksOf marks) {
    if (text.size() - at >= 64) {
        marks(text.data() + at);
        return;
    }
    char tail[64] = {};
    std::memcpy(tail, text.data() + at, text.size() - at);
    marks(tail);
}
}  // namespace

void TabSheetCells::Grow(size_t count) {
    const size_t used = size();
    const size_t room = std::max(2 * static_cast<size_t>(m_Last - m_Block.get()), used + count);
    std::unique_ptr<std::string_view[]> block(new std::string_view[room]);
    std::copy(m_Block.get(), m_End, block.get());
    m_Block = std::move(block);
    m_End = m_Block.get() + used;
    m_Last = m_Block.get() + room;
}

void TabSheetReader::Window(size_t at) {
    m_WindowAt = at;
    MarksAt(m_Text, at, [this](const char* p) __attribute__((always_inline)) { Marks(p, m_Ends, m_High); });
}

[[gnu::always_inline]] inline size_t TabSheetReader::CellEnd(size_t i, unsigned char& high) {
    const size_t n = m_Text.size();
    for (;;) {
        if (i < m_WindowAt || i - m_WindowAt >= 64) Window(i);
        const unsigned shift = static_cast<unsigned>(i - m_WindowAt);
        const uint64_t ends = m_Ends >> shift;
        const uint64_t highs = m_High >> shift;
        if (ends != 0) {
            const int bytes = std::countr_zero(ends);  // before the first end
            if ((highs & ((uint64_t{1} << bytes) - 1)) != 0) high |= 0x80;
            return i + static_cast<size_t>(bytes);
        }
        if (highs != 0) high |= 0x80;
        if (n - m_WindowAt <= 64) return n;  // the window held the text's end
        i = m_WindowAt + 64;
    }
}

TabSheetReader::TabSheetReader(std::string_view text, std::vector<TabSheetIssue>* issues)
    : m_Text(text), m_Issues(issues) {
    if (m_Text.size() >= 3 && static_cast<unsigned char>(m_Text[0]) == 0xEF &&
        static_cast<unsigned char>(m_Text[1]) == 0xBB && static_cast<unsigned char>(m_Text[2]) == 0xBF)
        m_Text.remove_prefix(3);
}

[[gnu::always_inline]] inline bool TabSheetReader::PlainCells(TabSheetRowView& row, size_t& i) {
    const char* const p = m_Text.data();
    const size_t n = m_Text.size();
    size_t at = m_PlainAt;
    uint64_t ends = m_PlainEnds;
    uint64_t stops = m_PlainStops;
    const auto marks = [&ends, &stops](const char* bytes) __attribute__((always_inline)) {
        PlainMarks(bytes, ends, stops);
    };
    if (i < at || i - at >= 64) {
        at = i;
        MarksAt(m_Text, at, marks);
    }
    // Each cell ends at the next mark left in the window; one that stops
    // the run ends it. (Room for every mark of the window and the cell the
    // text's end ends.)
    uint64_t left = ends & (~uint64_t{0} << (i - at));
    const char* start = p + i;
    const char* stop = nullptr;  // the mark that stopped the run; null at a quote after the window
    std::string_view* out = row.cells.Room(65);
    const char* window = p + at;
    for (;;) {
        if (left != 0) [[likely]] {
            const int bit = std::countr_zero(left);
            left &= left - 1;
            const char* const end = window + bit;
            *out++ = std::string_view(start, static_cast<size_t>(end - start));
            start = end + 1;
            if (((stops >> bit) & 1) != 0) [[unlikely]] {
                stop = end;
                break;
            }
            continue;
        }
        // The cell runs past the window.
        if (n - at <= 64) {
            // The window held the text's end: the cell runs to it, and so
            // does the row.
            *out++ = std::string_view(start, static_cast<size_t>(p + n - start));
            stop = p + n;
            break;
        }
        at += 64;
        window += 64;
        MarksAt(m_Text, at, marks);
        left = ends;
        row.cells.Keep(out);
        out = row.cells.Room(65);
        // A quote that a tab in the last byte of the window before left
        // unseen.
        if (start == window && *start == '"') break;
    }
    row.cells.Keep(out);
    m_PlainAt = at;
    m_PlainEnds = ends;
    m_PlainStops = stops;
    if (stop == nullptr) {
        i = static_cast<size_t>(start - p);  // at the quote
        return false;
    }
    i = static_cast<size_t>(stop - p);
    if (i == n) return true;
    if (p[i] == '\t') {
        ++i;  // at the quote
        return false;
    }
    if (p[i] == '\r') ++i;
    if (i < n && p[i] == '\n') ++i;
    ++m_Line;
    return true;
}

bool TabSheetReader::Next(TabSheetRowView& row) {
    const std::string_view text = m_Text;
    const size_t n = text.size();
    size_t i = m_Pos;
    if (i >= n) return false;
    row.line = m_Line;
    row.cells.clear();
    row.quotedCells.clear();
    for (;;) {
        // The usual cells are taken straight from their marks, up to a
        // quoted cell; Cell reads a quoted cell, and every cell while issues
        // are looked for.
        if (m_Issues == nullptr && i < n && text[i] != '"' && PlainCells(row, i)) break;
        // (The position goes through a copy: `i` itself stays in a register.)
        size_t at = i;
        const bool last = Cell(row, at);
        i = at;
        if (last) break;
    }
    // A quoted text may have moved while the row grew: its cell views it now.
    for (size_t k = 0; k < row.quotedCells.size(); ++k) row.cells[row.quotedCells[k]] = row.quoted[k];
    row.bytes = i - m_Pos;
    m_Pos = i;
    return true;
}

bool TabSheetReader::Cell(TabSheetRowView& row, size_t& i) {
    const std::string_view text = m_Text;
    const size_t n = text.size();
    const int cellLine = m_Line;
    const int cellIndex = static_cast<int>(row.cells.size()) + 1;
    // Whether any byte of the cell is outside ASCII (only then can it
    // fail to be UTF-8).
    unsigned char high = 0;
    std::string_view cell;
    if (i < n && text[i] == '"') {
        const size_t k = row.quotedCells.size();
        if (k == row.quoted.size()) row.quoted.emplace_back();
        std::string& q = row.quoted[k];
        q.clear();
        ++i;
        bool closed = false;
        while (i < n) {
            size_t end = text.find('"', i);
            if (end == std::string_view::npos) end = n;
            m_Line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                                  text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            for (size_t b = i; b < end; ++b) high |= static_cast<unsigned char>(text[b]);
            q.append(text.data() + i, end - i);
            i = end;
            if (i >= n) break;
            if (i + 1 < n && text[i + 1] == '"') {
                q.push_back('"');
                i += 2;
                continue;
            }
            ++i;
            closed = true;
            break;
        }
        if (!closed && m_Issues != nullptr)
            m_Issues->push_back({cellLine, cellIndex, "the quote opened here is never closed"});
        // What follows the closing quote up to the next separator belongs
        // to the cell as written.
        const size_t end = CellEnd(i, high);
        q.append(text.data() + i, end - i);
        i = end;
        row.quotedCells.push_back(row.cells.size());
        cell = q;
    } else {
        const size_t end = CellEnd(i, high);
        cell = text.substr(i, end - i);
        i = end;
    }
    if (m_Issues != nullptr && (high & 0x80) != 0 && !engine::IsUtf8(cell))
        m_Issues->push_back({cellLine, cellIndex, "bytes that are not UTF-8"});
    row.cells.push_back(cell);
    if (i >= n) return true;
    if (text[i] == '\t') {
        ++i;
        return false;
    }
    if (text[i] == '\r') ++i;
    if (i < n && text[i] == '\n') ++i;
    ++m_Line;
    return true;
}

bool TabSheetReader::Next(TabSheetRow& row) {
    if (!Next(m_Scratch)) return false;
    row.line = m_Scratch.line;
    const size_t count = m_Scratch.cells.size();
    if (row.cells.size() < count) row.cells.resize(count);
    for (size_t c = 0; c < count; ++c) row.cells[c].assign(m_Scratch.cells[c]);
    row.cells.resize(count);
    return true;
}

std::vector<TabSheetRow> TabSheet::Parse(std::string_view text, std::vector<TabSheetIssue>* issues) {
    std::vector<TabSheetRow> rows;
    TabSheetReader reader(text, issues);
    TabSheetRow row;
    while (reader.Next(row)) rows.push_back(row);
    return rows;
}

bool TabSheet::IsBlank(const TabSheetRow& row) {
    for (const std::string& c : row.cells)
        if (!c.empty()) return false;
    return true;
}

bool TabSheet::IsBlank(const TabSheetRowView& row) {
    for (std::string_view c : row.cells)
        if (!c.empty()) return false;
    return true;
}
