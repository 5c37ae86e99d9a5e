#pragma once

#include <cstdint>
#include <span>

#include "platform/service.h"

namespace quelmora {

class RandomSource : public Service {
public:
    /// Fast bits for the game's dice.
    virtual std::uint64_t Next() = 0;

    /// Bytes for identifiers, which must differ between devices.
    virtual void Fill(std::span<std::uint8_t> bytes) = 0;
};

}  // namespace quelmora
