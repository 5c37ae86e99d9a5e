/*
 * Seeds the inherited generator from the system's random device, and fills byte buffers from
 * OpenSSL.
 */
#include "platform/desktop/system/system_random.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace quelmora {

SystemRandom::SystemRandom() : SeededRandom(std::random_device()()) {}

void SystemRandom::Fill(std::span<std::uint8_t> bytes) {
    // Only 1 means success; throwing keeps callers from using bytes that weren't filled.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("The system has no random bytes to give");
    }
}

}  // namespace quelmora
