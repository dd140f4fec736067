/*
 * Assembles and edits look codes as plain strings. One function builds a whole code from numeric
 * choices and reads the item table only when a costume is given; the other swaps the body part of
 * a finished code and needs no table.
 */
#include "data/tables/UtilCharacterStyle.h"

#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"

namespace Util {

std::string CharacterStyle(int gender, int faceStyle, int eyesColor, int hairStyle, int hairColor, int bodyCostume) {
    const std::string L = gender == 0 ? "g" : "b";
    std::string body = engine::Format("{0}200{1}s0{2}", L, 2, 1);
    if (bodyCostume >= 1) {
        const ItemQueryTable* items = QueryDB::Item();
        // A missing table and an unknown id both end as a null row, which keeps the default body.
        if (const ItemQueryRow* row = items != nullptr ? items->GetDataByID(bodyCostume) : nullptr)
            body = row->m_LookIcon + "s01";
    }
    return L + "|2|" + body + "|f|" + engine::Format("{0}f00{1}s0{2}", L, faceStyle, eyesColor) + "|h|" +
           engine::Format("{0}h00{1}s0{2}", L, hairStyle, hairColor);
}

std::string CharacterClothing(std::string_view characterConfig, std::string_view name) {
    if (name.empty()) return std::string(characterConfig);
    // In "g|2|g2002s01|f|gf003s02" the marker is at index 2, so from is 4 and to is 12.
    const std::size_t start = characterConfig.find("2|");
    if (start == std::string_view::npos) return std::string(characterConfig);
    const std::size_t from = start + 2;
    const std::size_t to = characterConfig.find('|', from);
    std::string clothes(name);
    if (clothes.find('s') == std::string::npos) clothes += "s01";
    std::string out(characterConfig.substr(0, from));
    out += clothes;
    if (to != std::string_view::npos) out += characterConfig.substr(to);
    return out;
}

}  // namespace Util
