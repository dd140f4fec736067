#pragma once
// The battle's debug facade. Every operation discards what it is given.
#include <string_view>

class UDebug {
public:
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
    template <class... Args>
    static void LogFormat(std::string_view, const Args&...) {}
    template <class... Args>
    static void LogWarningFormat(std::string_view, const Args&...) {}
    template <class... Args>
    static void LogErrorFormat(std::string_view, const Args&...) {}
};
