#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/support/log.h"

namespace quelmora {

/// Remembers what the game logs, and where the script stood at the time.
class LogWatch {
public:
    struct Entry {
        LogLevel level;
        std::string message;
        std::string place;
    };

    LogWatch();

    /// Whether a line so far holds the text. Errors that hold it, also later ones, count as expected.
    bool Expect(const std::string& text);

    std::vector<Entry> UnexpectedErrors() const;

    /// The first exception that reached the main loop since the last call.
    std::optional<std::string> TakeException() { return std::exchange(exception, std::nullopt); }

    std::string place;

private:
    std::vector<Entry> entries;
    std::vector<std::string> expected;
    std::optional<std::string> exception;
    Subscription written;
    Subscription escaped;
};

}  // namespace quelmora
