#pragma once
// One line of a guild log. What the numbers and texts hold depends on the
// type (a name in Str1, a technology group in Para1 and its level in Para2,
// ...); the log view formats them.
#include <string>

class GuildLogMessage {
public:
    bool operator==(const GuildLogMessage&) const = default;

    int m_Date = 0;  // time stamp, server seconds
    int m_Type = 0;  // an EGuildLogType value
    int m_LogID = 0;
    int m_Para1 = 0;
    int m_Para2 = 0;
    std::string m_Str1;
    std::string m_Str2;
};
