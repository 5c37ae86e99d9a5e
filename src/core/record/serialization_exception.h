#pragma once

#include <stdexcept>

namespace quelmora {

/// Stored data that is damaged, of an unsupported version, or unsafe to use.
struct SerializationException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace quelmora
