/*
 * Turns an optional point, given once a frame, into the life of one finger. Points A, B, none,
 * none give a finger that goes down, moves from A to B, lifts, and is gone.
 */
#include "slime/touch/demo_finger.h"

#include <utility>

namespace quelmora {

const std::optional<Finger>& DemoFinger::Follow(std::optional<Vec2> handPoint, float seconds) {
    // The lifted finger has been handed out for its one frame. Clearing it first lets a hand that
    // is back already start a new one.
    if (finger && !finger->isSet) finger.reset();

    if (finger) {
        finger->wasSet = true;
        finger->isSet = handPoint.has_value();
        finger->age += seconds;
        if (handPoint) finger->lastScreenPosition = std::exchange(finger->screenPosition, *handPoint);
    } else if (handPoint) {
        finger = Finger{.index = INDEX,
                        .isSet = true,
                        .screenPosition = *handPoint,
                        .lastScreenPosition = *handPoint,
                        .startScreenPosition = *handPoint};
    }
    return finger;
}

}  // namespace quelmora
