/*
 * Turns the loosely typed values of a battle record into integers, folding failures into 0, so a
 * caller cannot tell a bad value from a real 0.
 */
#include "battle/engine/record/BattleRecordJson.h"

#include <string>

#include <nlohmann/json.hpp>

#include "battle/engine/record/PrePareJson.h"
#include "engine/text/Numbers.h"

namespace TzTurnBattle::BattleRecordJson {

int Int(const nlohmann::json& node) {
    int value = 0;
    // 3.0 reads as 3, while 3.5 is refused by ReadInt and gives 0.
    if (node.is_number()) return PrePareJson::ReadInt(node, value) ? value : 0;
    if (node.is_string()) return engine::TryParseInt(node.get_ref<const std::string&>(), value) ? value : 0;
    return 0;
}

int IntAt(const nlohmann::json& node, std::size_t index) {
    const nlohmann::json* element = PrePareJson::At(node, index);
    return element != nullptr ? Int(*element) : 0;
}

}  // namespace TzTurnBattle::BattleRecordJson
