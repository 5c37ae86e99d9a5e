/*
 * Keeps one gesture for each finger that went down on the interface and tells the handlers about
 * it until the finger lifts. Dispatch finds what lies under a finger, then begins, follows and
 * ends its gesture in that order. The targets for pressing and dragging are chosen once, in Begin,
 * and stay the same wherever the finger goes, except that a drag may take the press away.
 */
#include "engine/ui/pointer_events.h"

#include <utility>

#include "engine/ui/raycast.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace quelmora {

namespace {

/// How far a finger may wander and still be tapping, in pixels.
float DragThreshold() {
    // In a window 2400 pixels high, a finger may stray 24.
    constexpr float SHARE_OF_HEIGHT = 0.01f;
    return static_cast<float>(Device().window->Size().y) * SHARE_OF_HEIGHT;
}

}  // namespace

// By index and by copy, because a handler may change the list.
void PointerEvents::Dispatch(std::vector<Finger>& fingers) {
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        Object* hit = RaycastInterface(fingers[i].screenPosition);
        fingers[i].isOverGui = hit != nullptr;
        if (fingers[i].IsDown()) fingers[i].startedOverGui = hit != nullptr;

        const Finger finger = fingers[i];
        if (finger.IsDown() && hit) Begin(finger, hit);
        // Passes over fingers that went down beside the interface, and those whose gesture
        // CancelAll has ended, until they go down again.
        if (!gestures.contains(finger.index)) continue;
        Follow(gestures.at(finger.index), finger.screenPosition, hit);
        // Taken out of the map before End calls any handler, so a CancelAll from there doesn't end
        // it twice.
        if (finger.IsUp()) End(gestures.extract(finger.index).mapped(), hit);
    }
}

void PointerEvents::CancelAll() {
    for (const auto& [index, gesture] : std::exchange(gestures, {})) End(gesture, nullptr);
}

void PointerEvents::Begin(const Finger& finger, Object* hit) {
    // Both targets are looked up before either hears of the touch. They can be different objects,
    // such as a button and the list that scrolls it.
    const Gesture& gesture = gestures[finger.index] = {.event = {finger.index, finger.screenPosition},
                                                       .start = finger.screenPosition,
                                                       .pressed = FindPointerTarget<PressHandler>(hit),
                                                       .dragged = FindPointerTarget<DragHandler>(hit)};
    SendPointerEvent(gesture.dragged.Get(), &DragHandler::OnDragPossible, gesture.event);
    SendPointerEvent(gesture.pressed.Get(), &PressHandler::OnPointerDown, gesture.event);
}

void PointerEvents::Follow(Gesture& gesture, Vec2 position, Object* hit) {
    PointerEvent& event = gesture.event;
    event.delta = position - std::exchange(event.position, position);
    // A resting finger sends nothing, not even an exit when the object moves away from under it.
    if (event.delta == Vec2(0)) return;

    // The exit is told once per gesture. Coming back doesn't undo it, but lifting there still
    // counts as a click.
    if (FindPointerTarget<PressHandler>(hit) != gesture.pressed.Get() && !std::exchange(gesture.hasExited, true)) {
        SendPointerEvent(gesture.pressed.Get(), &PressHandler::OnPointerExit, event);
    }
    if (gesture.dragged && !gesture.isDragging && glm::distance(position, gesture.start) > DragThreshold()) {
        BeginDrag(gesture);
    }
    // In the step that begins the drag, this follows OnBeginDrag with the same delta, the whole
    // way from the start.
    if (gesture.isDragging) SendPointerEvent(gesture.dragged.Get(), &DragHandler::OnDrag, event);
}

void PointerEvents::BeginDrag(Gesture& gesture) {
    gesture.isDragging = true;
    gesture.event.delta = gesture.event.position - gesture.start;  // so that what is dragged catches up
    // When another object takes the drag, the pressed one is released early and forgotten, so End
    // sends it neither a second release nor a click. An object that handles both stays pressed
    // until the finger lifts.
    if (gesture.pressed != gesture.dragged) {
        SendPointerEvent(std::exchange(gesture.pressed, {}).Get(), &PressHandler::OnPointerUp, gesture.event);
    }
    SendPointerEvent(gesture.dragged.Get(), &DragHandler::OnBeginDrag, gesture.event);
}

// The release comes before the click. With null for `liftedOver`, only an empty press can match,
// and sending to null does nothing.
void PointerEvents::End(const Gesture& gesture, Object* liftedOver) {
    Object* pressed = gesture.pressed.Get();
    SendPointerEvent(pressed, &PressHandler::OnPointerUp, gesture.event);
    if (gesture.isDragging) {
        SendPointerEvent(gesture.dragged.Get(), &DragHandler::OnEndDrag, gesture.event);
    } else if (FindPointerTarget<PressHandler>(liftedOver) == pressed) {
        SendPointerEvent(pressed, &PressHandler::OnPointerClick, gesture.event);
    }
}

}  // namespace quelmora
