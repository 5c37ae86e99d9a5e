/*
 * Throws or logs the message, depending on whether an `Enabled` object is alive.
 */
#include "core/record/missing_slime_element_exception.h"

#include "platform/support/log.h"

namespace quelmora {

void MissingSlimeElementException::ThrowIfEnabled(const std::string& message) {
    if (isEnabled) throw MissingSlimeElementException(message);
    Log::Warning("{}", message);
}

}  // namespace quelmora
