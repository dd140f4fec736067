#include "data/tables/TabSheet.h"

#include "engine/text/TextUtil.h"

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
            if (issues != nullptr && !engine::IsUtf8(cell)) issues->push_back({cellLine, cellIndex, "bytes that are not UTF-8"});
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
