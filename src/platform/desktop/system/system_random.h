#pragma once

#include "platform/common/seeded_random.h"

namespace quelmora {

/// Dice that are seeded anew in each run, and identifiers from OpenSSL's generator.
class SystemRandom : public SeededRandom {
public:
    SystemRandom();

    void Fill(std::span<std::uint8_t> bytes) override;
};

}  // namespace quelmora
