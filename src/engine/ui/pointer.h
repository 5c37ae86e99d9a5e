#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/object.h"
#include "platform/support/log.h"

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
    /// A finger went down, and may or may not start a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Tells every running handler of that object, if there is one: `SendPointerEvent(list, &DragHandler::OnDrag, event)`.
template <class Handler>
void SendPointerEvent(const Object* object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsRunning()) Guarded([&] { (handler->*hook)(event); });
    }
}

}  // namespace quelmora
