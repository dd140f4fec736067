#pragma once
// A combat-power change to show: the power before and after it.
#include <cstdint>

class PowerHintData {
public:
    PowerHintData(std::int32_t initValue, std::int32_t finalValue) : m_InitValue(initValue), m_FinalValue(finalValue) {}

    std::int32_t m_InitValue;
    std::int32_t m_FinalValue;
};
