#pragma once
// TzUI::UIText: the texts of the text table as the common windows show them.
#include <string>

#include "data/tables/ETextIndex.h"

namespace TzUI {

class UIText {
public:
    // The text of that row; empty when the text table is not loaded.
    static std::string Get(ETextIndex index);
    static std::string Get(int index) { return Get(static_cast<ETextIndex>(index)); }
    // Whether the static tables are loaded.
    static bool TablesReady();
};

}  // namespace TzUI
