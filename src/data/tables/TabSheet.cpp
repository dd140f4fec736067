#include "data/tables/TabSheet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/text/TextUtil.h"

namespace {
bool IsCellEnd(char c) { return c == '\t' || c == '\n' || c == '\r'; }

// Bytes of `w` equal to `c`: the high bit set in the lowest such byte (bytes
// above it may be marked too).
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;
uint64_t BytesEqual(uint64_t w, unsigned char c) {
    const uint64_t x = w ^ (kOnes * c);
    return (x - kOnes) & ~x & kHighs;
}

// The end of the cell text that starts at `i` (the next tab or line end, or
// the text's end), eight bytes at a time; ORs the bytes before it into `high`.
size_t CellEnd(std::string_view text, size_t i, unsigned char& high) {
    const size_t n = text.size();
    uint64_t seen = 0;
    while (n - i >= 8) {
        uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        const uint64_t ends = BytesEqual(w, '\t') | BytesEqual(w, '\n') | BytesEqual(w, '\r');
        if (ends != 0) {
            const int bytes = std::countr_zero(ends) / 8;  // before the first end
            if (bytes > 0) seen |= w & (~0ull >> (64 - 8 * bytes));
            i += static_cast<size_t>(bytes);
            high |= (seen & kHighs) != 0 ? 0x80 : 0;
            return i;
        }
        seen |= w;
        i += 8;
    }
    high |= (seen & kHighs) != 0 ? 0x80 : 0;
    while (i < n && !IsCellEnd(text[i])) high |= static_cast<unsigned char>(text[i++]);
    return i;
}
}  // namespace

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
    bool rowEnd = false;
    while (!rowEnd) {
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
            const size_t end = CellEnd(text, i, high);
            q.append(text.data() + i, end - i);
            i = end;
            row.quotedCells.push_back(row.cells.size());
            cell = q;
        } else {
            const size_t end = CellEnd(text, i, high);
            cell = text.substr(i, end - i);
            i = end;
        }
        if (m_Issues != nullptr && (high & 0x80) != 0 && !engine::IsUtf8(cell))
            m_Issues->push_back({cellLine, cellIndex, "bytes that are not UTF-8"});
        row.cells.push_back(cell);
        if (i >= n) {
            rowEnd = true;
        } else if (text[i] == '\t') {
            ++i;
        } else {
            if (text[i] == '\r') ++i;
            if (i < n && text[i] == '\n') ++i;
            ++m_Line;
            rowEnd = true;
        }
    }
    // A quoted text may have moved while the row grew: its cell views it now.
    for (size_t k = 0; k < row.quotedCells.size(); ++k) row.cells[row.quotedCells[k]] = row.quoted[k];
    m_Pos = i;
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
