#pragma once

#include "engine/math/vectors.h"

namespace quelmora {

struct PointerEvent {
    int fingerIndex = 0;
    Vec2 position{};  ///< screen pixels
    Vec2 delta{};
};

// A component takes part by deriving from one of these. Events go to the nearest object, from the one that was hit
// upwards, that has a running handler of that kind; all such handlers of that object hear them.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    /// Lifted over the same object, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace quelmora
