#include "data/tables/TabSheet.h"

bool TabSheet::IsUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned min = 0;
        unsigned cp = 0;
        if (c >= 0xC2 && c <= 0xDF) more = 1, min = 0x80, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) more = 2, min = 0x800, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) more = 3, min = 0x10000, cp = c & 0x07;
        else return false;
        if (end - p <= more) return false;
        for (int k = 1; k <= more; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += more + 1;
    }
    return true;
}

std::vector<TabSheetRow> TabSheet::Parse(std::string_view text, std::vector<TabSheetIssue>* issues) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    std::vector<TabSheetRow> rows;
    size_t i = 0;
    int line = 1;
    const size_t n = text.size();
    while (i < n) {
        TabSheetRow row;
        row.line = line;
        bool rowEnd = false;
        while (!rowEnd) {
            std::string cell;
            const int cellLine = line;
            const int cellIndex = static_cast<int>(row.cells.size()) + 1;
            if (i < n && text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < n) {
                    char c = text[i];
                    if (c == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            cell.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (c == '\n') ++line;
                    cell.push_back(c);
                    ++i;
                }
                if (!closed && issues != nullptr)
                    issues->push_back({cellLine, cellIndex, "the quote opened here is never closed"});
                // Anything between the closing quote and the next separator
                // belongs to the cell as written.
                while (i < n && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') cell.push_back(text[i++]);
            } else {
                while (i < n && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') cell.push_back(text[i++]);
            }
            if (issues != nullptr && !IsUtf8(cell)) issues->push_back({cellLine, cellIndex, "bytes that are not UTF-8"});
            row.cells.push_back(std::move(cell));
            if (i >= n) {
                rowEnd = true;
            } else if (text[i] == '\t') {
                ++i;
            } else {
                if (text[i] == '\r') ++i;
                if (i < n && text[i] == '\n') ++i;
                ++line;
                rowEnd = true;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool TabSheet::IsBlank(const TabSheetRow& row) {
    for (const std::string& c : row.cells)
        if (!c.empty()) return false;
    return true;
}
