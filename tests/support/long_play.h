#pragma once

#include <cstddef>

#include "play/player.h"

namespace quelmora {

/// What the game holds at one moment.
struct Census {
    std::size_t heapBytes = 0;  ///< 0 under the address sanitizer, which has a heap of its own
    int textures = 0;           ///< on the graphics device
    int objects = 0;
};

/// Chooses the first few packaged slimes in turn and plays with each. Counts at the end, on the selection.
Census PlayRound(Player& player, int slimeCount, double secondsEach);

}  // namespace quelmora
