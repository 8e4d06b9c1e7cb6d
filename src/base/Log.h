#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace grumbleton {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes one line to standard error. Any thread may log.
void logLine(LogLevel level, std::string_view text);

/// Lines below the level are dropped. It starts as Warning, or as the GRUMBLETON_LOG variable
/// says ("debug" or "info").
void setLogLevel(LogLevel level);

/// Also hands every line, of any level, to the listener; an empty one ends that.
void setLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <typename... Arguments>
void logDebug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

template <typename... Arguments>
void logInfo(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

template <typename... Arguments>
void logWarning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

template <typename... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

} // namespace grumbleton
