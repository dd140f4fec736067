#include "ui/framework/UIText.h"

#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"

namespace TzUI {

std::string UIText::Get(ETextIndex index) { return Util::GetTextIndex(index); }

bool UIText::TablesReady() { return QueryDB::IsValid() && QueryDB::Text() != nullptr; }

}  // namespace TzUI
