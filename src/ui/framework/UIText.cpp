#include "ui/framework/UIText.h"

#include "core/UtilText.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "ui/framework/UISeams.h"

namespace TzUI {

std::string UIText::Get(ETextIndex index) {
    if (auto& seam = UISeams::GetTextIndex()) return seam(static_cast<int>(index));
    return Util::GetTextIndex(index);
}

bool UIText::TablesReady() {
    if (auto& seam = UISeams::TablesReady()) return seam();
    return QueryDB::IsValid() && QueryDB::Text() != nullptr;
}

}  // namespace TzUI
