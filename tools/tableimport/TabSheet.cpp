#include "tools/tableimport/TabSheet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "data/tables/TableKernels.h"
#include "engine/text/TextUtil.h"

namespace {
// The bytes of text a block of marks covers (a multiple of 64).
constexpr size_t kBlock = 8192;
constexpr size_t kBlockWindows = kBlock / 64;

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
    const auto marks = TableKernels::Active().windowMarks;
    MarksAt(m_Text, at, [this, marks](const char* p) __attribute__((always_inline)) { marks(p, m_Ends, m_High); });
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

void TabSheetReader::Block(size_t at) {
    const size_t n = m_Text.size();
    const size_t bytes = std::min(kBlock, n - at);
    if (!m_BlockMarks) m_BlockMarks.reset(new uint64_t[2 * kBlockWindows]);
    // The windows the byte after which is in the text are read in place;
    // the last of the text (a block shorter than whole windows ends it) from
    // a copy padded with zeros (no separator, no quote).
    const size_t windows = (bytes + 63) / 64;
    const size_t inPlace = n - at > 64 ? std::min(windows, (n - at - 1) / 64) : 0;
    const auto marks = TableKernels::Active().blockMarks;
    marks(m_Text.data() + at, inPlace, m_BlockMarks.get());
    if (inPlace < windows) {
        char tail[65] = {};
        std::memcpy(tail, m_Text.data() + at + 64 * inPlace, n - at - 64 * inPlace);
        marks(tail, 1, m_BlockMarks.get() + 2 * inPlace);
    }
    m_BlockAt = at;
    m_BlockEnd = at + bytes;
}

[[gnu::always_inline]] inline bool TabSheetReader::PlainCells(TabSheetRowView& row, size_t& i) {
    const char* const p = m_Text.data();
    const size_t n = m_Text.size();
    if (i >= m_BlockEnd) Block(i);
    size_t w = (i - m_BlockAt) / 64;
    const char* window = p + m_BlockAt + 64 * w;
    const char* start = p + i;
    // The separators from `i` on in its window.
    uint64_t ends = m_BlockMarks[2 * w] & (~uint64_t{0} << ((i - m_BlockAt) % 64));
    const char* stop;  // the separator that ends the run
    for (;;) {
        // Each cell ends at the next separator, up to the first that stops
        // the run (room for every separator of the window).
        const uint64_t stops = m_BlockMarks[2 * w + 1] & ends;
        std::string_view* out = row.cells.Room(64);
        for (uint64_t run = stops != 0 ? ends & (stops ^ (stops - 1)) : ends; run != 0; run &= run - 1) {
            const char* const end = window + std::countr_zero(run);
            *out++ = std::string_view(start, static_cast<size_t>(end - start));
            start = end + 1;
        }
        row.cells.Keep(out);
        if (stops != 0) {
            stop = window + std::countr_zero(stops);
            break;
        }
        // The cell runs past the window.
        if (window + 64 >= p + m_BlockEnd) {
            if (m_BlockEnd == n) {
                // The block held the text's end: the cell runs to it, and
                // so does the row.
                row.cells.push_back(std::string_view(start, static_cast<size_t>(p + n - start)));
                i = n;
                return true;
            }
            Block(m_BlockEnd);
            w = 0;
            window = p + m_BlockAt;
        } else {
            ++w;
            window += 64;
        }
        ends = m_BlockMarks[2 * w];
    }
    i = static_cast<size_t>(stop - p);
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
    size_t i = m_Pos;
    if (i >= m_Text.size()) return false;
    row.line = m_Line;
    row.cells.clear();
    row.quotedCells.clear();
    // The usual cells are taken straight from their marks, up to a quoted
    // cell; a row without one ends here.
    if (m_Issues == nullptr && m_Text[i] != '"' && PlainCells(row, i)) [[likely]] {
        row.bytes = i - m_Pos;
        m_Pos = i;
        return true;
    }
    return RestOfRow(row, i);
}

// (Kept out of Next, which then saves and restores fewer registers.)
[[gnu::noinline]] bool TabSheetReader::RestOfRow(TabSheetRowView& row, size_t i) {
    const std::string_view text = m_Text;
    const size_t n = text.size();
    for (;;) {
        // Cell reads a quoted cell, and every cell while issues are looked
        // for; the usual cells after it are taken from their marks again.
        // (The position goes through a copy: `i` itself stays in a register.)
        size_t at = i;
        const bool last = Cell(row, at);
        i = at;
        if (last) break;
        if (m_Issues == nullptr && i < n && text[i] != '"' && PlainCells(row, i)) break;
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
