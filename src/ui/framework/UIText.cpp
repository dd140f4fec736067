#include "ui/framework/UIText.h"

#include "ui/framework/UISeams.h"

namespace TzUI {

std::string UIText::Get(ETextIndex index) {
    if (auto& seam = UISeams::GetTextIndex()) return seam(static_cast<int>(index));
    return {};
}

bool UIText::TablesReady() {
    auto& seam = UISeams::TablesReady();
    return seam && seam();
}

}  // namespace TzUI
