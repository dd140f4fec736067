#pragma once
// The number reading of the battle record: any JSON value whose text is an
// integer (a number or a string holding one) reads as that integer, anything
// else (another text, an array, null, a value beyond 32 bits) as 0.
#include <cstddef>

#include <nlohmann/json_fwd.hpp>

namespace TzTurnBattle::BattleRecordJson {

int Int(const nlohmann::json& node);
// Int(node[index]); 0 when node is no array or too short.
int IntAt(const nlohmann::json& node, std::size_t index);

}  // namespace TzTurnBattle::BattleRecordJson
