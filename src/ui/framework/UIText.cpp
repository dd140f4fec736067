/*
 * Reads texts and table readiness from the static tables, and defuses tags in foreign text.
 */
#include "ui/framework/UIText.h"

#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"

namespace TzUI {

std::string UIText::Get(ETextIndex index) { return Util::GetTextIndex(index); }

std::string UIText::Plain(std::string_view text) {
    static constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        // "<b>" grows from 3 to 6 bytes. Bytewise scanning works because '<' never occurs inside a
        // multi-byte UTF-8 character.
        if (c == '<') out += kZeroWidthSpace;
    }
    return out;
}

bool UIText::TablesReady() { return QueryDB::IsValid() && QueryDB::Text() != nullptr; }

}  // namespace TzUI
