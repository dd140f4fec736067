#include "data/tables/TabSheet.h"

std::vector<TabSheetRow> TabSheet::Parse(std::string_view text) {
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
            if (i < n && text[i] == '"') {
                ++i;
                while (i < n) {
                    char c = text[i];
                    if (c == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            cell.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (c == '\n') ++line;
                    cell.push_back(c);
                    ++i;
                }
                // Anything between the closing quote and the next separator
                // belongs to the cell as written.
                while (i < n && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') cell.push_back(text[i++]);
            } else {
                while (i < n && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') cell.push_back(text[i++]);
            }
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
