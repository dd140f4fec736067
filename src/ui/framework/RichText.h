#pragma once
// Text that comes from other players (names, guild names) shown in labels
// that read rich-text tags: every '<' is followed by a zero-width space, so
// no part of the text is taken as a tag and the label shows it as typed.
#include <string>
#include <string_view>

namespace TzUI {

inline std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        if (c == '<') out += "\xE2\x80\x8B";
    }
    return out;
}

}  // namespace TzUI
