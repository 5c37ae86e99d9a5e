/*
 * Sends each message first to a console on standard error, then to the listeners of `Written`. The
 * level filters the console alone, which starts at warnings. The console and both signals are
 * built on first use, so logging also works while other globals are being initialised.
 */
#include "platform/support/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace quelmora {

namespace {

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("quelmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T %^%l%$ %v");
        logger.set_level(spdlog::level::warn);
        return logger;
    }();
    return console;
}

spdlog::level::level_enum ToConsoleLevel(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // The message goes in as finished text, so braces in it aren't taken for format fields.
    Console().log(ToConsoleLevel(level), message);
    Written().Emit(level, message);
}

void Log::SetConsoleLevel(LogLevel level) { Console().set_level(ToConsoleLevel(level)); }

Signal<LogLevel, std::string_view>& Log::Written() {
    static Signal<LogLevel, std::string_view> signal;
    return signal;
}

Signal<const std::exception&>& Log::Escaped() {
    static Signal<const std::exception&> signal;
    return signal;
}

}  // namespace quelmora
