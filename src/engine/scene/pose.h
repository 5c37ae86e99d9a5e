#pragma once

#include "engine/math/vectors.h"

namespace quelmora {

/// What an animation adds to an object's own placement, which thereby stays free for layout and game code.
struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float degrees = 0;  ///< counter-clockwise

    bool operator==(const Pose&) const = default;
};

}  // namespace quelmora
