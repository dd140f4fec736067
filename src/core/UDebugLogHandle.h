#pragma once
// A log handler that forwards everything to the engine's logger unchanged.
#include <exception>
#include <span>
#include <string_view>

#include "engine/Log.h"
#include "engine/text/Format.h"

namespace engine {
class Object;
}

class UDebugLogHandle {
public:
    // The format filled with the arguments, written with its log type. The engine
    // logger keeps no context object, so `context` is not written.
    void LogFormat(engine::LogType logType, const engine::Object* context, std::string_view format,
                   std::span<const engine::FormatArg> args);
    // The exception's message through the engine logger's exception entry.
    void LogException(const std::exception& exception, const engine::Object* context);
};
