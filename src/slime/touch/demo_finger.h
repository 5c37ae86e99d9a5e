#pragma once

#include <optional>

#include "engine/input/finger.h"

namespace quelmora {

/// The hint hand as a finger: it goes down where the hand appears, and lifts in the frame after the hand stops.
class DemoFinger {
public:
    static constexpr int INDEX = 99;

    /// Call it once a frame, with the hand's place on the screen while it plays.
    const std::optional<Finger>& Follow(std::optional<Vec2> handPoint, float seconds);

private:
    std::optional<Finger> finger;
};

}  // namespace quelmora
