#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace quelmora {

/// A command was malformed or did not hold.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw ScriptError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace quelmora
