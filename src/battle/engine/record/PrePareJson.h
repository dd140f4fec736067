#pragma once
// Reading the battle preparation JSON: every element is taken by position and
// every number as a 32-bit integer; anything else is a malformed record.
#include <nlohmann/json.hpp>

namespace TzTurnBattle::PrePareJson {

// An integer (or integral number) within 32 bits.
bool ReadInt(const nlohmann::json& node, int& value);
// node[index] when node is an array long enough, else null.
const nlohmann::json* At(const nlohmann::json& node, std::size_t index);
// node[index] as an array, else null.
const nlohmann::json* ArrayAt(const nlohmann::json& node, std::size_t index);
bool IntAt(const nlohmann::json& node, std::size_t index, int& value);

}  // namespace TzTurnBattle::PrePareJson
