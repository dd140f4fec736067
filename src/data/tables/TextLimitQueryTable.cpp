/*
 * Reads the name-only mark of a banned-word row, and tests or masks a text against the rows held.
 * CheckTextLimit tries every non-empty word, while FixTextLimit passes over name-only ones and
 * carries its changed text from row to row. Both match words exactly, so letter case counts.
 */
#include "data/tables/TextLimitQueryTable.h"

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/QueryDataTool.h"
#include "engine/Random.h"
#include "engine/text/TextUtil.h"

namespace {
// Folds ASCII letters only; the bytes of other UTF-8 characters must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool Contains(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }
}  // namespace

void TextLimitQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position == 2) {
        const std::string_view cell =
            static_cast<size_t>(position) < cells.size() ? QueryDataTool::Trim(cells[static_cast<size_t>(position)])
                                                         : std::string_view();
        // A row too short to have this cell gives an empty one and so leaves the word unmarked;
        // "TRUE" marks it, while "yes" is logged and leaves it unmarked.
        if (cell.empty() || cell == "0" || EqualsNoCase(cell, "false")) {
            m_IsNamyOnly = false;
        } else if (cell == "1" || EqualsNoCase(cell, "true")) {
            m_IsNamyOnly = true;
        } else {
            m_IsNamyOnly = false;
            ExcelParserDebugTool::LogError(" 欄位字串錯誤(bool)");
        }
    }
    ++position;
}

bool TextLimitQueryTable::CheckTextLimit(std::string_view text) const {
    if (text.empty()) return false;
    const int textLength = engine::Utf16Length(text);
    for (const TextLimitQueryRow& row : m_TableData) {
        // An empty word is found in any text and would ban them all.
        if (row.m_Text.empty()) continue;
        if (engine::Utf16Length(row.m_Text) > textLength) continue;
        if (text.find(row.m_Text) != std::string_view::npos) return true;
    }
    return false;
}

std::string TextLimitQueryTable::FixTextLimit(std::string_view input) const {
    std::string text(input);
    if (text.empty() || m_TableData.empty()) return text;
    const int textLength = engine::Utf16Length(text);
    for (const TextLimitQueryRow& row : m_TableData) {
        if (row.m_IsNamyOnly || row.m_Text.empty()) continue;
        const std::string& word = row.m_Text;
        const int wordLength = engine::Utf16Length(word);
        // Masks keep the UTF-16 length, so the count taken before the loop holds for every row.
        if (wordLength > textLength) continue;
        // A mask drawn at random may form the word again (with itself or its
        // neighbours); after a few such rounds the word is masked with one
        // character it does not hold, which can never form it again.
        int rounds = 0;
        while (Contains(text, word)) {
            std::string mask;
            if (rounds < kMaxRandomMaskRounds) {
                // One ASCII character per UTF-16 unit: a word of two three-byte characters gets a
                // two-byte mask.
                for (int i = 0; i < wordLength; ++i)
                    mask.push_back(ReplaceText[static_cast<size_t>(engine::Random::Range(0, 22))]);
            } else {
                char fill = ReplaceText[0];
                for (char c : ReplaceText) {
                    if (word.find(c) == std::string::npos) {
                        fill = c;
                        break;
                    }
                }
                mask.assign(static_cast<size_t>(wordLength), fill);
            }
            text = engine::Replace(text, word, mask);
            ++rounds;
            // Rounds 0 to 7 draw at random and round 8 uses the fill; this break then ends the
            // loop even when the word holds every mask character and the fill stayed
            // ReplaceText[0].
            if (rounds > kMaxRandomMaskRounds) break;
        }
    }
    return text;
}
