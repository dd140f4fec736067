#pragma once
// TzUI::UIText: the texts of the text table as the common windows show them.
#include <string>
#include <string_view>

#include "data/tables/ETextIndex.h"

namespace TzUI {

class UIText {
public:
    // The text of that row; empty when the text table is not loaded.
    static std::string Get(ETextIndex index);
    static std::string Get(int index) { return Get(static_cast<ETextIndex>(index)); }
    // Whether the static tables are loaded.
    static bool TablesReady();
    // Another player's words (a name, a chat line, a mail) made safe to show
    // in a rich text: every "<" is followed by a zero-width space, so no tag
    // of theirs can change the text's colour, size or style. It looks the same.
    static std::string Plain(std::string_view text);
};

}  // namespace TzUI
