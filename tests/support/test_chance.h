#pragma once

#include <memory>
#include <random>

#include "slime/sheet/chance.h"

namespace quelmora {

/// Dice that need no platform, and always fall the same way.
inline Chance SeededChance() {
    const auto bits = std::make_shared<std::mt19937>();
    return {[bits](float min, float max) { return std::uniform_real_distribution(min, max)(*bits); },
            [bits](int min, int end) { return std::uniform_int_distribution(min, end - 1)(*bits); }};
}

}  // namespace quelmora
