#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "platform/support/signal.h"

namespace quelmora {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    /// The lowest level that is printed to standard error; listeners hear every level.
    static void SetConsoleLevel(LogLevel level);

    static Signal<LogLevel, std::string_view>& Written();

    /// Exceptions that `Guarded` caught, for the tools that treat one as a failure.
    static Signal<const std::exception&>& Escaped();
};

/// A failure ends the handler, not the game: runs `work`, and logs an exception that leaves it.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Log::Escaped().Emit(error);
    }
}

}  // namespace quelmora
