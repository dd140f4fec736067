/*
 * Reads integers and array elements out of parsed JSON, reporting a wrong type, a missing position
 * or a value beyond 32 bits as false or null. The output value is written only on success, so a
 * caller's default survives a failed read.
 */
#include "battle/engine/record/PrePareJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace TzTurnBattle::PrePareJson {

bool ReadInt(const nlohmann::json& node, int& value) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    if (node.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so they are compared unsigned; a
        // huge one read as signed could turn negative.
        if (node.is_number_unsigned()) {
            const std::uint64_t u = node.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(kMax)) return false;
            value = static_cast<int>(u);
            return true;
        }
        const std::int64_t v = node.get<std::int64_t>();
        if (v < kMin || v > kMax) return false;
        value = static_cast<int>(v);
        return true;
    }
    if (node.is_number_float()) {
        const double d = node.get<double>();
        // 4.0 is accepted and 4.5 refused. The range is tested before the cast because converting
        // an out-of-range double to int is undefined.
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(kMin) || d > static_cast<double>(kMax))
            return false;
        value = static_cast<int>(d);
        return true;
    }
    return false;
}

const nlohmann::json* At(const nlohmann::json& node, std::size_t index) {
    // The library's const operator[] does not check the index, so the bound has to be tested
    // first.
    if (!node.is_array() || index >= node.size()) return nullptr;
    return &node[index];
}

const nlohmann::json* ArrayAt(const nlohmann::json& node, std::size_t index) {
    const nlohmann::json* element = At(node, index);
    return element != nullptr && element->is_array() ? element : nullptr;
}

bool IntAt(const nlohmann::json& node, std::size_t index, int& value) {
    const nlohmann::json* element = At(node, index);
    return element != nullptr && ReadInt(*element, value);
}

}  // namespace TzTurnBattle::PrePareJson
