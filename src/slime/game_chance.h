/*
 * Wraps the engine's random ranges in the Chance that PieceSpots draws its jitter from.
 */
#pragma once

#include "engine/math/random.h"
#include "slime/sheet/chance.h"

namespace quelmora {

/// The platform's dice.
inline Chance GameChance() {
    return {[](float min, float max) { return Random::Range(min, max); },
            [](int min, int end) { return Random::Range(min, end); }};
}

}  // namespace quelmora
