#pragma once
// One line collected by the on-screen debug log window, with its tag.
#include <cstdint>
#include <string>

enum EDebugLogTag : std::int32_t {
    eBattleTag = 1,
    eAll = 2,
};

class LogText {
public:
    LogText() = default;
    LogText(EDebugLogTag tag, std::string text) : m_DebugLogTag(tag), m_Text(std::move(text)) {}

    EDebugLogTag m_DebugLogTag = eAll;
    std::string m_Text;
};
