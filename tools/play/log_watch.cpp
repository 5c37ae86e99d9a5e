/*
 * Collects log lines from construction on, each with the `place` set when it arrived. Expected
 * texts are matched against errors only when `UnexpectedErrors` is called, so an error may come
 * before or after its expectation.
 */
#include "play/log_watch.h"

#include <algorithm>

namespace quelmora {

namespace {

bool Holds(const LogWatch::Entry& entry, const std::string& text) {
    return entry.message.find(text) != std::string::npos;
}

}  // namespace

LogWatch::LogWatch() {
    // Both callbacks hold `this`, so the object must stay where it was made.
    written = Log::Written().Subscribe([this](LogLevel level, std::string_view message) {
        entries.push_back({level, std::string(message), place});
    });
    escaped = Log::Escaped().Subscribe([this](const std::exception& error) {
        if (!exception) exception = error.what();
    });
}

bool LogWatch::Expect(const std::string& text) {
    expected.push_back(text);
    return std::ranges::any_of(entries, [&](const Entry& entry) { return Holds(entry, text); });
}

std::vector<LogWatch::Entry> LogWatch::UnexpectedErrors() const {
    std::vector<Entry> errors;
    std::ranges::copy_if(entries, std::back_inserter(errors), [this](const Entry& entry) {
        // One expected text excuses every error that holds it.
        return entry.level == LogLevel::Error &&
               std::ranges::none_of(expected, [&](const std::string& text) { return Holds(entry, text); });
    });
    return errors;
}

}  // namespace quelmora
