#pragma once

#include "engine/math/vectors.h"

namespace quelmora {

/// One touch, from the frame in which it goes down to the frame in which it is lifted.
struct Finger {
    int index = 0;
    bool isSet = false;
    bool wasSet = false;
    bool isTap = false;  ///< lifted in this frame, soon after it went down and close to that place
    bool startedOverGui = false;
    bool isOverGui = false;
    Vec2 screenPosition{};
    Vec2 lastScreenPosition{};
    Vec2 startScreenPosition{};
    float age = 0;
    float totalMovement = 0;

    bool IsDown() const { return isSet && !wasSet; }
    bool IsUp() const { return !isSet && wasSet; }
    Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

}  // namespace quelmora
