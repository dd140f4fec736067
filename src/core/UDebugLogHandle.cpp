/*
 * Fills the format with its arguments before the engine logger sees it, and reduces an exception
 * to its what() text.
 */
#include "core/UDebugLogHandle.h"

void UDebugLogHandle::LogFormat(engine::LogType logType, const engine::Object*, std::string_view format,
                                std::span<const engine::FormatArg> args) {
    engine::Log::Write(logType, engine::FormatArgs(format, args));
}

void UDebugLogHandle::LogException(const std::exception& exception, const engine::Object*) {
    engine::Log::Exception(exception.what());
}
