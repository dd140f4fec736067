#include "data/tables/TabSheet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/text/TextUtil.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The separators (tab, line feed, carriage return), the tabs alone and the
// bytes outside ASCII among the 64 bytes at `p`, one bit a byte.
[[gnu::always_inline]] inline void Marks(const char* p, uint64_t& ends, uint64_t& tabs, uint64_t& high) {
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    ends = 0;
    tabs = 0;
    high = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i t = _mm_cmpeq_epi8(v, tab);
        const __m128i e = _mm_or_si128(_mm_or_si128(t, _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, cr));
        ends |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(e))) << (16 * k);
        tabs |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(t))) << (16 * k);
        high |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(v))) << (16 * k);
    }
#else
    ends = 0;
    tabs = 0;
    high = 0;
    for (int k = 0; k < 64; ++k) {
        const uint64_t bit = uint64_t{1} << k;
        if (p[k] == '\t' || p[k] == '\n' || p[k] == '\r') ends |= bit;
        if (p[k] == '\t') tabs |= bit;
        if ((static_cast<unsigned char>(p[k]) & 0x80) != 0) high |= bit;
    }
#endif
}

// The marks of the 64 bytes of `text` from `at`.
[[gnu::always_inline]] inline void MarksAt(std::string_view text, size_t at, uint64_t& ends, uint64_t& tabs,
                                           uint64_t& high) {
    if (text.size() - at >= 64) {
        Marks(text.data() + at, ends, tabs, high);
        return;
    }
    // The last bytes, padded with zeros (no separator, ASCII).
    char tail[64] = {};
    std::memcpy(tail, text.data() + at, text.size() - at);
    Marks(tail, ends, tabs, high);
}
}  // namespace

void TabSheetReader::Window(size_t at) {
    m_WindowAt = at;
    MarksAt(m_Text, at, m_Ends, m_Tabs, m_High);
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

bool TabSheetReader::Next(TabSheetRowView& row) {
    const std::string_view text = m_Text;
    const size_t n = text.size();
    size_t i = m_Pos;
    if (i >= n) return false;
    row.line = m_Line;
    row.cells.clear();
    row.quotedCells.clear();
    for (;;) {
        // The usual cells, taken straight from the marks while none is
        // quoted and no issues are looked for: each cell ends at the next
        // mark left in the window, a tab mark going on to the next cell (the
        // marks kept in locals meanwhile; a row mostly starts in the window
        // the row before ended in).
        if (m_Issues == nullptr && i < n && text[i] != '"') {
            const char* const p = text.data();
            size_t windowAt = m_WindowAt;
            uint64_t ends = m_Ends;
            uint64_t tabs = m_Tabs;
            uint64_t high = m_High;
            if (i < windowAt || i - windowAt >= 64) {
                windowAt = i;
                MarksAt(text, windowAt, ends, tabs, high);
            }
            uint64_t left = ends & (~uint64_t{0} << (i - windowAt));  // the marks from i on
            bool rowEnded = false;
            for (;;) {
                size_t end = n;
                bool tab = false;
                if (left != 0) {
                    const int bit = std::countr_zero(left);
                    end = windowAt + static_cast<size_t>(bit);
                    tab = ((tabs >> bit) & 1) != 0;
                    left &= left - 1;
                } else {
                    // The cell runs past the window: the marks of the next
                    // 64 bytes, up to the text's end (a mark is a byte of
                    // the text: the padding after its end holds none).
                    while (n - windowAt > 64) {
                        windowAt += 64;
                        MarksAt(text, windowAt, ends, tabs, high);
                        if (ends != 0) {
                            const int bit = std::countr_zero(ends);
                            end = windowAt + static_cast<size_t>(bit);
                            tab = ((tabs >> bit) & 1) != 0;
                            left = ends & (ends - 1);
                            break;
                        }
                    }
                }
                row.cells.emplace_back(p + i, end - i);
                i = end;
                if (i == n) {
                    rowEnded = true;  // the text's end ends the row
                    break;
                }
                if (tab) {
                    ++i;
                    if (i < n) {
                        if (p[i] == '"') break;  // a quoted cell follows
                        continue;
                    }
                    // A tab ends the text: one empty cell follows.
                    row.cells.emplace_back();
                    rowEnded = true;
                    break;
                }
                if (p[i] == '\r') ++i;
                if (i < n && p[i] == '\n') ++i;
                ++m_Line;
                rowEnded = true;
                break;
            }
            m_WindowAt = windowAt;
            m_Ends = ends;
            m_Tabs = tabs;
            m_High = high;
            if (rowEnded) break;
        }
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
