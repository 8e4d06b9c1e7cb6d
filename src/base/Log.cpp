/*
 * Sends each line to a spdlog logger on standard error, then to an optional listener. Both sit in
 * one LogState, reached through state(). logLine holds its mutex across the two, so lines from
 * several threads reach them one at a time and in the same order.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <mutex>

#include "base/Singleton.h"

namespace grumbleton {
namespace {

spdlog::level::level_enum toLibraryLevel(LogLevel level) {
    // Indexed by the value of LogLevel, so the order must follow that enum: Warning is 2 and gives
    // warn.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                     spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

struct LogState {
    LogState() {
        const char* wanted = std::getenv("GRUMBLETON_LOG");
        logger.set_level(wanted != nullptr ? spdlog::level::from_str(wanted) : spdlog::level::warn);
        logger.set_pattern("%T.%e %l: %v");
    }

    std::mutex mutex;
    spdlog::logger logger{"grumbleton", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(LogLevel, std::string_view)> listener;
};

LogState& state() {
    return *Singleton<LogState>::getInstance();
}

} // namespace

void logLine(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(state().mutex);
    state().logger.log(toLibraryLevel(level), spdlog::string_view_t(text.data(), text.size()));
    if (state().listener) {
        // Runs with the mutex held, which is not recursive, so a listener must not call logLine or
        // setLogListener.
        state().listener(level, text);
    }
}

void setLogLevel(LogLevel level) {
    state().logger.set_level(toLibraryLevel(level));
}

void setLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    const std::scoped_lock lock(state().mutex);
    state().listener = std::move(listener);
}

} // namespace grumbleton
