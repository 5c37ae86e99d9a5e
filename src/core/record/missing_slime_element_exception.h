#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace quelmora {

/// A record names a sound, mesh, material or texture that this app doesn't have.
class MissingSlimeElementException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// While one of these lives, a missing element is an error instead of a warning.
    class Enabled {
    public:
        Enabled() : wasEnabled(std::exchange(isEnabled, true)) {}
        ~Enabled() { isEnabled = wasEnabled; }
        Enabled(const Enabled&) = delete;
        Enabled& operator=(const Enabled&) = delete;

    private:
        bool wasEnabled;
    };

    /// Logs the message as a warning when not enabled.
    static void ThrowIfEnabled(const std::string& message);

private:
    static inline bool isEnabled = false;
};

}  // namespace quelmora
